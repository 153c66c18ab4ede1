#pragma once
// An advisory lock beside a data file ("Family.VTX" -> "Family.VTX.lock"), held around every
// read-modify-write of the file so that two programs changing it take turns and neither
// change is lost. Only programs that take the lock are held back; a lock left behind by a
// program that died is taken over.

#include "Result.h"

#include <QLockFile>
#include <QString>

namespace vantrel {

class FileLock {
public:
    static constexpr int kDefaultWaitMs = 15'000;

    explicit FileLock(const QString& dataFilePath);
    ~FileLock() = default; // unlocks

    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // Waits up to waitMs for the lock. Messages: "Cannot lock PATH: another program is
    // changing it" or "Cannot lock PATH: <why the lock file cannot be made>".
    Status lock(int waitMs = kDefaultWaitMs);

    static QString lockFilePath(const QString& dataFilePath) {
        return dataFilePath + QStringLiteral(".lock");
    }

private:
    QString m_path;
    QLockFile m_lock;
};

} // namespace vantrel
