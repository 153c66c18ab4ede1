#include "AtomicSave.h"

#include "SharedFolderLinks.h"
#include "SystemReason.h"
#include "WholeFile.h"

#include <cerrno>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

namespace vantrel {

AtomicSave::AtomicSave(const QString& path, Access access)
    : m_path(path), m_access(access), m_file(path) {}

AtomicSave::~AtomicSave() {
    if (m_file.isOpen())
        m_file.cancelWriting();
}

Status AtomicSave::fail(int error) {
    // Qt's own text when the system gave no reason; never an empty message.
    Phrase reason = error != 0 ? systemReason(error) : Phrase();
    if (reason.english().isEmpty())
        reason = systemReason(m_file.errorString());
    m_status = Status::failure(msg::CannotSavePath, {m_path, reason});
    if (m_file.isOpen())
        m_file.cancelWriting();
    return m_status;
}

Status AtomicSave::open() {
    // A device, a FIFO or a folder is never replaced by a regular file.
    if (existsAsNonRegularFile(m_path)) {
        m_status = Status::failure(msg::CannotSaveNotAFile, {m_path});
        return m_status;
    }
    // The save replaces a link's target itself, so the system's protection against links
    // planted in shared folders would never apply: the save applies it.
    if (const Phrase problem = sharedFolderLinkProblem(m_path); !problem.isEmpty()) {
        m_status = Status::failure(problem);
        return m_status;
    }
    errno = 0;
    // Unbuffered: every write reaches the system at once and its failure is seen here.
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fail(errno);
    // The new file takes the old one's mode; an owner-only file is made so before any byte.
    if (m_access == Access::OwnerOnly && ::fchmod(m_file.handle(), 0600) != 0)
        return fail(errno);
    m_open = true;
    return m_status;
}

void AtomicSave::write(const char* data, qint64 size) {
    if (!m_open || !m_status)
        return;
    errno = 0;
    if (m_file.write(data, size) != size)
        (void)fail(errno); // kept for commit() to report
}

Status AtomicSave::commit() {
    if (!m_open && m_status)
        m_status = Status::failure(QStringLiteral("Cannot save %1: not opened").arg(m_path));
    if (!m_status)
        return m_status;
    errno = 0;
    if (!m_file.flush())
        return fail(errno);
    // On disk before it replaces the old file, so even a system crash leaves one whole file.
    if (::fsync(m_file.handle()) != 0)
        return fail(errno);
    errno = 0;
    if (!m_file.commit())
        return fail(errno);
    m_open = false;
    return m_status;
}

Status saveWholeFile(const QString& path, QByteArrayView bytes, AtomicSave::Access access) {
    AtomicSave save(path, access);
    if (Status s = save.open(); !s)
        return s;
    save.write(bytes);
    return save.commit();
}

} // namespace vantrel
