#pragma once
// A file name typed in a save dialog without an extension gets the one of the kind being saved
// ("report" becomes "report.csv"); a name that has one keeps it.

#include <QString>

namespace vantrel {

QString withDefaultExtension(const QString& path, const QString& extension);

} // namespace vantrel
