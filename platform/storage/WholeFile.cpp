#include "WholeFile.h"

#include <QFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vantrel {

namespace {

QString systemReason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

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

} // namespace

Result<QByteArray> readWholeFile(const QString& path, qint64 maxBytes) {
    const QByteArray name = QFile::encodeName(path);
    // Non-blocking, so that opening a FIFO does not wait for a writer; it is refused below.
    const Descriptor fd(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd.get() < 0)
        return Result<QByteArray>::failure(
            QStringLiteral("Cannot open %1: %2").arg(path, systemReason(errno)));
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0)
        return Result<QByteArray>::failure(
            QStringLiteral("Cannot open %1: %2").arg(path, systemReason(errno)));
    if (!S_ISREG(info.st_mode))
        return Result<QByteArray>::failure(QStringLiteral("%1 is not a regular file").arg(path));
    if (info.st_size > maxBytes)
        return Result<QByteArray>::failure(
            QStringLiteral("%1 is too large: %2 bytes, more than %3")
                .arg(path, QString::number(qint64(info.st_size)), QString::number(maxBytes)));
    QByteArray bytes(qsizetype(info.st_size), Qt::Uninitialized);
    qint64 done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::read(fd.get(), bytes.data() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return Result<QByteArray>::failure(
                QStringLiteral("Cannot read %1: %2").arg(path, systemReason(errno)));
        if (n == 0)
            break; // the file shrank while it was read
        done += n;
    }
    // A file that changed its length under the read is not the file that was measured.
    char extra = 0;
    ssize_t more = 0;
    do {
        more = ::read(fd.get(), &extra, 1);
    } while (more < 0 && errno == EINTR);
    if (done != bytes.size() || more != 0)
        return Result<QByteArray>::failure(
            QStringLiteral("Cannot read %1: the file changed while it was read").arg(path));
    return bytes;
}

bool existsAsNonRegularFile(const QString& path) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return errno != ENOENT; // a path that cannot even be looked at is no place to write
    return !S_ISREG(info.st_mode);
}

} // namespace vantrel
