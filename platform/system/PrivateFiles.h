#pragma once
// Files and folders that only their owner may use, whatever the umask: the settings file and
// its folder (they hold the ICQ number, nick and server) and the secret key file. Repairs of
// the rights act on the file itself, never through a symbolic link to some other file.

#include <QString>

namespace vantrel {

// Creates the folder and any missing parents with rights 0700; an existing folder that group
// or others may use is tightened to 0700. A folder that is a symbolic link is left as it is.
bool makePrivateFolder(const QString& path, QString* error = nullptr);

struct PrivateFileHandle {
    int fd = -1;       // open read-only; the caller closes it
    int errorCode = 0; // errno of the failure: ENOENT missing, ELOOP a symbolic link, ...
    QString error;     // the failure for a message
    bool ok() const { return fd >= 0; }
};

// Opens a regular file without following a symbolic link and tightens its rights to 0600 when
// group or others may use it. With `create`, a missing file is created empty with 0600.
PrivateFileHandle openPrivateFile(const QString& path, bool create);

} // namespace vantrel
