/*
 * Creates folders and opens files meant for their owner alone. Both functions open the target
 * without following a link in its last part, then check and repair its mode through that
 * descriptor, so a path swapped in the meantime cannot redirect the change.
 */
#include "PrivateFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vantrel {

namespace {

// Non-zero after masking means others have some access: 0750 gives 050, 0700 gives 0.
constexpr mode_t kGroupAndOthers = S_IRWXG | S_IRWXO;

QString systemError(int code) {
    return QString::fromLocal8Bit(std::strerror(code));
}

} // namespace

bool makePrivateFolder(const QString& path, QString* error) {
    const QString absolute = QDir::cleanPath(QDir(path).absolutePath());
    // Every missing part from the top down, each created owner-only.
    QStringList missing;
    QString part = absolute;
    struct stat st {};
    // Climbs to the nearest existing ancestor. If only /a exists, /a/b/c leaves /a/b and /a/b/c in
    // missing, parents first as mkdir needs. lstat also counts a dangling link as existing.
    while (!part.isEmpty() && ::lstat(QFile::encodeName(part).constData(), &st) != 0) {
        missing.prepend(part);
        const QString parent = QDir::cleanPath(part + QStringLiteral("/.."));
        if (parent == part)
            break;
        part = parent;
    }
    for (const QString& folder : missing) {
        // EEXIST is accepted because another process may have made the folder since the climb.
        if (::mkdir(QFile::encodeName(folder).constData(), S_IRWXU) != 0 && errno != EEXIST) {
            if (error)
                *error = QStringLiteral("Cannot create the folder %1: %2")
                             .arg(folder, systemError(errno));
            return false;
        }
    }
    // The folder itself, opened without following a link, so the repair cannot reach another.
    const int fd = ::open(QFile::encodeName(absolute).constData(),
                          O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        // A symbolic link to a folder is the user's own arrangement: used, not changed.
        if (errno == ELOOP || errno == ENOTDIR)
            return QFileInfo(absolute).isDir();
        if (error)
            *error =
                QStringLiteral("Cannot open the folder %1: %2").arg(absolute, systemError(errno));
        return false;
    }
    bool ok = ::fstat(fd, &st) == 0;
    // Mode 0755 becomes 0700; a folder of another owner keeps its mode and still counts as
    // success.
    if (ok && (st.st_mode & kGroupAndOthers) && st.st_uid == ::geteuid())
        ok = ::fchmod(fd, S_IRWXU) == 0;
    // Saved before close, which may overwrite errno.
    const int code = errno;
    ::close(fd);
    if (!ok && error)
        *error = QStringLiteral("Cannot make the folder %1 private: %2")
                     .arg(absolute, systemError(code));
    return ok;
}

// On success the caller owns the read-only descriptor; each failure sets errorCode and error, and
// closes whatever was opened.
PrivateFileHandle openPrivateFile(const QString& path, bool create) {
    PrivateFileHandle h;
    int flags = O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
    if (create)
        flags |= O_CREAT;
    // The mode argument applies only to a newly created file, so an existing one needs the check
    // further down.
    const int fd = ::open(QFile::encodeName(path).constData(), flags, S_IRUSR | S_IWUSR);
    if (fd < 0) {
        h.errorCode = errno;
        h.error = h.errorCode == ELOOP
                      ? QStringLiteral("%1 is a symbolic link").arg(path)
                      : QStringLiteral("Cannot open %1: %2").arg(path, systemError(h.errorCode));
        return h;
    }
    struct stat st {};
    // Comes before the mode repair, so a device or FIFO never has its permissions changed.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        h.errorCode = EINVAL;
        h.error = QStringLiteral("%1 is not a regular file").arg(path);
        ::close(fd);
        return h;
    }
    if ((st.st_mode & kGroupAndOthers) && ::fchmod(fd, S_IRUSR | S_IWUSR) != 0) {
        h.errorCode = errno;
        h.error = QStringLiteral("Cannot make %1 private: %2").arg(path, systemError(h.errorCode));
        ::close(fd);
        return h;
    }
    // Back to blocking reads now that a FIFO or device can no longer be the file.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    h.fd = fd;
    return h;
}

} // namespace vantrel
