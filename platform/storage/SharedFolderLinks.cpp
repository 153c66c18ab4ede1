#include "SharedFolderLinks.h"

#include "MessageTexts.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#endif

namespace vantrel {

#ifdef Q_OS_UNIX
namespace {

// The system's own limit on links followed in one path.
constexpr int kMaxLinks = 40;

// Whether the protected_symlinks rule lets this user follow the link (lstat'ed as link) that
// lies in folder.
bool mayFollow(const struct stat& link, const QString& folder) {
    if (link.st_uid == ::geteuid())
        return true;
    struct stat dir {};
    if (::stat(QFile::encodeName(folder).constData(), &dir) != 0)
        return true; // no folder to judge by: the open itself will fail
    const mode_t shared = S_ISVTX | S_IWOTH;
    if ((dir.st_mode & shared) != shared)
        return true;
    return link.st_uid == dir.st_uid;
}

} // namespace

Phrase sharedFolderLinkProblem(const QString& path) {
    // Components still to walk, first at the back; the folder walked so far.
    QStringList pending =
        QDir::cleanPath(QDir(path).absolutePath()).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    std::reverse(pending.begin(), pending.end());
    QString current = QStringLiteral("/");
    int links = 0;
    while (!pending.isEmpty()) {
        const QString name = pending.takeLast();
        if (name == QLatin1String("."))
            continue;
        if (name == QLatin1String("..")) {
            current = QDir::cleanPath(current + QStringLiteral("/.."));
            continue;
        }
        const QString next = QDir::cleanPath(current + QLatin1Char('/') + name);
        const QByteArray nextBytes = QFile::encodeName(next);
        struct stat st {};
        if (::lstat(nextBytes.constData(), &st) != 0)
            return {}; // nothing there (a new file): no link further on
        if (!S_ISLNK(st.st_mode)) {
            current = next;
            continue;
        }
        if (!mayFollow(st, current))
            return Phrase(msg::SharedFolderLinkRefused,
                          {path, next, current, QString::number(st.st_uid)});
        if (++links > kMaxLinks)
            return {}; // a loop: the open itself fails with the system's reason
        char target[PATH_MAX];
        const ssize_t n = ::readlink(nextBytes.constData(), target, sizeof target);
        if (n <= 0)
            return {};
        const QString to = QFile::decodeName(QByteArray(target, qsizetype(n)));
        QStringList parts = to.split(QLatin1Char('/'), Qt::SkipEmptyParts);
        std::reverse(parts.begin(), parts.end());
        pending += parts;
        if (to.startsWith(QLatin1Char('/')))
            current = QStringLiteral("/");
    }
    return {};
}
#else
Phrase sharedFolderLinkProblem(const QString&) {
    return {};
}
#endif

} // namespace vantrel
