#pragma once
// The program's settings key: a per-user QSettings store under the organisation "Korvash" and
// the application (kProductTitle). Every call opens the key afresh, so another process's
// changes are seen and nothing is cached between operations.

#include "ProductTitle.h"

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <memory>

class QSettings;

namespace vantrel {

inline constexpr const char* kOrganisationName = "Korvash";
inline constexpr const char* kApplicationName = kProductTitle;
// Group that keeps the windows' positions, sizes and states.
inline constexpr const char* kPlacementGroup = "Placement";

namespace registry {

// A freshly opened settings key (the program's own, never the process-wide default).
std::unique_ptr<QSettings> openKey();
// The file behind the key, for messages and the README.
QString keyLocation();

bool contains(const QString& name);
QVariant value(const QString& name);
void setValue(const QString& name, const QVariant& value);
void remove(const QString& name);

// Values of the Placement group, one per window.
QByteArray placement(const QString& windowName);
void setPlacement(const QString& windowName, const QByteArray& state);

} // namespace registry
} // namespace vantrel
