#pragma once
// The program's settings key: a per-user QSettings store under the organisation "Korvash" and
// the application (kProductTitle). Every call opens the key afresh, so another process's
// changes are seen and nothing is cached between operations.

#include "ProductTitle.h"
#include "Result.h"

#include <QByteArray>
#include <QList>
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

// A freshly opened QSettings over the key's file, for the tests that prepare or clear it. The
// program itself reads and writes the file through the functions below.
std::unique_ptr<QSettings> openKey();
// The file behind the key, for messages and the README.
QString keyLocation();

// Reads look at the file as it is now; a file that cannot be read reads as holding nothing.
bool contains(const QString& name);
QVariant value(const QString& name);
// Each change takes the file's lock, reads the file, changes the one line and replaces the
// file atomically (checked writes, on disk before it takes the old file's place); every line
// it could not read stays as it was. Writing the value a key holds already writes nothing.
// Messages: "Cannot save FILE: <the system's reason>", "Cannot open FILE: ...",
// "Cannot lock FILE: ...".
Status setValue(const QString& name, const QVariant& value);
// Several values in one write of the file.
Status setValues(const QList<std::pair<QString, QVariant>>& values);
Status remove(const QString& name);
// Stores value unless the file has a line for the name, readable or not.
Status storeIfMissing(const QString& name, const QVariant& value);
// Success, or what could not be read of the file (its lines, or why the file itself could not
// be read), for the reports at start and on the command line.
Status damage();

// Values of the Placement group, one per window.
QByteArray placement(const QString& windowName);
Status setPlacement(const QString& windowName, const QByteArray& state);

} // namespace registry
} // namespace vantrel
