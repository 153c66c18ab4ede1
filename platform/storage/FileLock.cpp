#include "FileLock.h"

namespace vantrel {

FileLock::FileLock(const QString& dataFilePath)
    : m_path(dataFilePath), m_lock(lockFilePath(dataFilePath)) {
    // A change holds the lock for a read and a save; one that has not let go after this long
    // belongs to a program that hangs or died on another machine.
    m_lock.setStaleLockTime(120'000);
}

Status FileLock::lock(int waitMs) {
    if (m_lock.tryLock(waitMs))
        return Status::success();
    switch (m_lock.error()) {
    case QLockFile::LockFailedError:
        return Status::failure(
            QStringLiteral("Cannot lock %1: another program is changing it").arg(m_path));
    case QLockFile::PermissionError:
        return Status::failure(QStringLiteral("Cannot lock %1: no permission to create %2")
                                   .arg(m_path, lockFilePath(m_path)));
    default:
        return Status::failure(
            QStringLiteral("Cannot lock %1: cannot create %2").arg(m_path, lockFilePath(m_path)));
    }
}

} // namespace vantrel
