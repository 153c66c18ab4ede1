#include "WholeFile.h"

#include "SystemReason.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vantrel {

namespace {

// Closes the descriptor when the read is over, whichever way it ends.
class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

// Opens path for reading and checks that it is a regular file of at most maxBytes bytes;
// returns its size.
Result<qint64> openRegularFile(const QString& path, qint64 maxBytes, int& fd) {
    const QByteArray name = QFile::encodeName(path);
    // Non-blocking, so that opening a FIFO does not wait for a writer; it is refused below.
    fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return Result<qint64>::failure(msg::CannotOpenPath, {path, systemReason(errno)});
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        return Result<qint64>::failure(msg::CannotOpenPath, {path, systemReason(errno)});
    if (!S_ISREG(info.st_mode))
        return Result<qint64>::failure(msg::NotARegularFile, {path});
    if (info.st_size > maxBytes)
        return Result<qint64>::failure(
            msg::FileTooLarge,
            {path, QString::number(qint64(info.st_size)), QString::number(maxBytes)});
    return qint64(info.st_size);
}

// Reads up to n bytes at data; the count read (less only at the end of the file) or -1.
qint64 readUpTo(int fd, char* data, qint64 n) {
    qint64 done = 0;
    while (done < n) {
        const ssize_t got = ::read(fd, data + done, size_t(n - done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return -1;
        if (got == 0)
            break; // the file shrank while it was read
        done += got;
    }
    return done;
}

// Whether the descriptor stands at the end of its file.
bool atEnd(int fd) {
    char extra = 0;
    ssize_t more = 0;
    do {
        more = ::read(fd, &extra, 1);
    } while (more < 0 && errno == EINTR);
    return more == 0;
}

Status changedWhileRead(const QString& path) {
    return Status::failure(msg::FileChangedWhileRead, {path});
}

Status cannotRead(const QString& path) {
    return Status::failure(msg::CannotReadPath, {path, systemReason(errno)});
}

} // namespace

Result<QByteArray> readWholeFile(const QString& path, qint64 maxBytes) {
    int raw = -1;
    const Result<qint64> size = openRegularFile(path, maxBytes, raw);
    const Descriptor fd(raw);
    if (!size)
        return size.status();
    QByteArray bytes(qsizetype(*size), Qt::Uninitialized);
    const qint64 done = readUpTo(fd.get(), bytes.data(), bytes.size());
    if (done < 0)
        return cannotRead(path);
    // A file that changed its length under the read is not the file that was measured.
    if (done != bytes.size() || !atEnd(fd.get()))
        return changedWhileRead(path);
    return bytes;
}

Result<bool> readFileInPieces(const QString& path, qint64 maxBytes, qsizetype pieceBytes,
                              const std::function<bool(QByteArrayView piece)>& take) {
    int raw = -1;
    const Result<qint64> size = openRegularFile(path, maxBytes, raw);
    const Descriptor fd(raw);
    if (!size)
        return size.status();
    const qsizetype room = qsizetype(std::min<qint64>(std::max<qsizetype>(pieceBytes, 1), *size));
    const std::unique_ptr<char[]> buffer(new char[size_t(std::max<qsizetype>(room, 1))]);
    qint64 done = 0;
    while (done < *size) {
        const qint64 want = std::min<qint64>(room, *size - done);
        const qint64 got = readUpTo(fd.get(), buffer.get(), want);
        if (got < 0)
            return cannotRead(path);
        if (got != want)
            return changedWhileRead(path);
        done += got;
        if (!take(QByteArrayView(buffer.get(), qsizetype(got))))
            return false;
    }
    if (!atEnd(fd.get()))
        return changedWhileRead(path);
    return true;
}

bool existsAsNonRegularFile(const QString& path) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return errno != ENOENT; // a path that cannot even be looked at is no place to write
    return !S_ISREG(info.st_mode);
}

} // namespace vantrel
