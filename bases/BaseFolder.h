#pragma once
// The profile bases of the data folder: listing them, checking a new base's name, and
// deleting a base with its favourites file. The windows and the command line share these
// rules; nothing here shows anything.

#include "Status.h"

#include <QString>
#include <QStringList>

namespace vantrel {

enum class BaseError {
    None,
    BadName,    // the name cannot be a file name (see BaseNames.h)
    NameExists, // "Such Name already exists, choose another one please"
    LastBase,   // "Cannot delete the last Database"
    FileError,  // the file system refused
};

struct BaseResult {
    BaseError error = BaseError::None;
    QString message; // English text for the user
    bool ok() const { return error == BaseError::None; }
};

// The base files ("*.VTX", the extension in any letter case) of the folder, sorted by name
// without regard to letter case. A missing folder has none.
QStringList listBases(const QString& dataFolder);

// Position of fileName in listed without regard to letter case, or -1.
int indexOfBase(const QStringList& listed, const QString& fileName);

// A new base typed as name (without extension): refused when the name is unsafe or a listed
// base already has the file name name + ".VTX" without regard to letter case.
BaseResult checkNewBaseName(const QStringList& listed, const QString& name);

// Deletes the base file and its favourites file from the data folder. Refused when listed
// holds only one base or the file name is unsafe. A missing favourites file is not an error.
BaseResult deleteBaseFiles(const QString& dataFolder, const QStringList& listed,
                           const QString& fileName, const QString& favouritesFileName);

} // namespace vantrel
