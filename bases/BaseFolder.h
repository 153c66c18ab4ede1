#pragma once
// The profile bases of the data folder: listing them, checking a new base's name, and
// deleting a base with its favourites file. The windows and the command line share these
// rules; nothing here shows anything.

#include "Result.h"

#include <QString>
#include <QStringList>

namespace vantrel {

// The kinds of a refused base operation (Status::kind<BaseError>()).
enum class BaseError {
    None,
    BadName,    // the name cannot be a file name (see BaseNames.h)
    NameExists, // "Such Name already exists, choose another one please"
    LastBase,   // "Cannot delete the last Database"
    FileError,  // the file system refused
};

// The base files ("*.VTX", the extension in any letter case) of the folder, sorted by name
// without regard to letter case. A missing folder has none.
QStringList listBases(const QString& dataFolder);

// Position of fileName in listed without regard to letter case, or -1.
int indexOfBase(const QStringList& listed, const QString& fileName);

// A new base typed as name (without extension): refused when the name is unsafe or a listed
// base already has the file name name + ".VTX" without regard to letter case.
Status checkNewBaseName(const QStringList& listed, const QString& name);

// Deletes the base file and its favourites file from the data folder. Refused when listed
// holds only one base or the file name is unsafe. A missing favourites file is not an error.
Status deleteBaseFiles(const QString& dataFolder, const QStringList& listed,
                       const QString& fileName, const QString& favouritesFileName);

} // namespace vantrel
