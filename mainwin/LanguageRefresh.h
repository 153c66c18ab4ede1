#pragma once
// What the main window shows in the current language beyond its fixed captions: the caption
// with the profile's name, set again after a change of language.

#include <QString>

namespace vantrel {

// "Vantrel 5.07 - Profile: NAME" in the current language.
QString mainWindowCaption(const QString& profileName);

} // namespace vantrel
