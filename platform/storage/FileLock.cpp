/*
 * Takes a lock by creating a file that must not exist yet, so the file system decides which
 * program wins. lock() repeats tryToTake; when the lock is held, removeIfStale judges its holder
 * from the record inside, and a live lock is waited for with growing pauses. m_locked is set only
 * after a successful take, and the destructor removes the lock file only then.
 */
#include "FileLock.h"

#include "SystemReason.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vantrel {

namespace {

QByteArray hostName() {
    // One byte is kept back so that a name cut to fit still ends in zero.
    char name[256] = {};
    if (::gethostname(name, sizeof name - 1) != 0)
        return {};
    return QByteArray(name);
}

QByteArray holderRecord() {
    const QString app = QCoreApplication::instance() ? QCoreApplication::applicationName()
                                                     : QStringLiteral("vantrel");
    return QByteArray::number(qint64(::getpid())) + '\n' + app.toUtf8() + '\n' + hostName() + '\n';
}

// Goes on after a short write or an interrupting signal. On a failed write, errno is left for the
// caller.
bool writeAll(int fd, const QByteArray& bytes) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

bool processRuns(qint64 pid) {
    // Signal 0 delivers nothing and only tests for the process; EPERM means it exists but belongs
    // to another user.
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
}

} // namespace

FileLock::FileLock(const QString& dataFilePath)
    : m_path(dataFilePath), m_lockPath(lockFilePath(dataFilePath)) {}

FileLock::~FileLock() {
    if (m_locked)
        ::unlink(QFile::encodeName(m_lockPath).constData());
}

FileLock::Attempt FileLock::tryToTake(Phrase* error) {
    const QByteArray lockName = QFile::encodeName(m_lockPath);
    const QByteArray record = holderRecord();
    // Takes the error code as an argument because the cleanup calls before it may change errno.
    auto failed = [&](int code) {
        *error = Phrase(msg::LockFileNotCreated, {m_lockPath, systemReason(code)});
        return Attempt::Failed;
    };
    // Written whole under a name of its own, then linked to the lock's name in one step.
    const QByteArray own = lockName + '.' + QByteArray::number(qint64(::getpid())) + '.' +
                           QByteArray::number(QRandomGenerator::global()->generate(), 16) + ".tmp";
    // The process id and a random number keep attempts apart, and O_EXCL refuses a name already in
    // use.
    const int fd = ::open(own.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
        return failed(errno);
    const bool written = writeAll(fd, record);
    const int writeError = errno;
    // Closing is checked too, since some file systems report a failed write only then.
    if (::close(fd) != 0 || !written) {
        const int code = written ? errno : writeError;
        ::unlink(own.constData());
        return failed(code);
    }
    // link fails with EEXIST when the lock's name exists and never replaces it. Removing the
    // temporary name afterwards leaves the file reachable under the lock's name.
    const int linked = ::link(own.constData(), lockName.constData());
    const int linkError = errno;
    ::unlink(own.constData());
    if (linked == 0)
        return Attempt::Taken;
    if (linkError == EEXIST)
        return Attempt::Held;
    if (linkError != EPERM && linkError != ENOTSUP && linkError != EOPNOTSUPP)
        return failed(linkError);
    // A file system without hard links: created exclusively, then written.
    const int direct = ::open(lockName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (direct < 0)
        return errno == EEXIST ? Attempt::Held : failed(errno);
    const bool ok = writeAll(direct, record);
    const int code = errno;
    if (::close(direct) != 0 || !ok) {
        ::unlink(lockName.constData());
        return failed(ok ? errno : code);
    }
    return Attempt::Taken;
}

// True tells lock() to try again without a pause, also when the lock vanished or was replaced in
// the meantime.
bool FileLock::removeIfStale() {
    const QByteArray lockName = QFile::encodeName(m_lockPath);
    struct stat before {};
    if (::lstat(lockName.constData(), &before) != 0)
        return errno == ENOENT; // gone already: try again at once
    QByteArray content;
    // The flags keep the open from following a symbolic link or blocking on a pipe put under the
    // lock's name.
    if (const int fd = ::open(lockName.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        fd >= 0) {
        char buffer[1024];
        ssize_t n = 0;
        while ((n = ::read(fd, buffer, sizeof buffer)) > 0 && content.size() < 4096)
            content.append(buffer, n);
        ::close(fd);
    }
    const QList<QByteArray> lines = content.split('\n');
    bool pidOk = false;
    const qint64 pid = lines.value(0).toLongLong(&pidOk);
    // The id must be positive because kill treats 0 and negative numbers as process groups. A
    // record cut to "4711\nvan" has only two lines and names no holder.
    const bool namesHolder = pidOk && pid > 0 && lines.size() >= 3;
    const qint64 ageMs = (qint64(std::time(nullptr)) - qint64(before.st_mtime)) * 1000;
    bool stale = false;
    if (!namesHolder)
        stale = true; // left empty or cut by a program killed while it made the lock
    else if (lines[2] == hostName() && !processRuns(pid))
        stale = true;
    else
        stale = ageMs > kStaleAfterMs;
    if (!stale)
        return false;
    // Only the lock that was judged: another program may have taken a fresh one meanwhile.
    struct stat now {};
    if (::lstat(lockName.constData(), &now) != 0)
        return errno == ENOENT;
    // Device and inode together identify the file; a different pair means the judged lock is gone
    // and the new one must stay.
    if (now.st_dev != before.st_dev || now.st_ino != before.st_ino)
        return true;
    return ::unlink(lockName.constData()) == 0 || errno == ENOENT;
}

// A second call on a held lock succeeds at once. With waitMs 0 a live lock fails without any
// pause.
Status FileLock::lock(int waitMs) {
    if (m_locked)
        return Status::success();
    QElapsedTimer waited;
    waited.start();
    int pauseMs = 5;
    for (;;) {
        Phrase error;
        switch (tryToTake(&error)) {
        case Attempt::Taken:
            m_locked = true;
            return Status::success();
        case Attempt::Failed:
            return Status::failure(msg::CannotLockPath, {m_path, error});
        case Attempt::Held:
            break;
        }
        if (removeIfStale())
            continue;
        // Pauses run 5, 10, 20, 40, 80, then 100 ms. The last is cut to the time left, and one
        // more attempt follows it before giving up.
        const qint64 left = waitMs - waited.elapsed();
        if (left <= 0)
            return Status::failure(msg::LockedByAnotherProgram, {m_path});
        ::usleep(useconds_t(std::min<qint64>(pauseMs, left)) * 1000);
        pauseMs = std::min(pauseMs * 2, 100);
    }
}

} // namespace vantrel
