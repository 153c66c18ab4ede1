#pragma once
// An advisory lock beside a data file ("Family.VTX" -> "Family.VTX.lock"), held around every
// read-modify-write of the file so that two programs changing it take turns and neither
// change is lost. Only programs that take the lock are held back.
//
// The lock file records its holder in the layout QLockFile uses ("pid\napp\nhost\n") and comes
// into being whole: it is written under a name of its own and then linked to the lock's name,
// so this program never leaves a lock file without its holder. A lock whose holder is gone (a
// process of this machine that no longer runs) or that names no holder (left empty by a
// program killed while making it) is taken over at once; a lock whose holder still runs, or
// runs on another machine, only after two minutes (a program that hangs or died elsewhere).

#include "Result.h"

#include <QString>

namespace vantrel {

class FileLock {
public:
    static constexpr int kDefaultWaitMs = 15'000;
    static constexpr int kStaleAfterMs = 120'000;

    explicit FileLock(const QString& dataFilePath);
    ~FileLock(); // unlocks

    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // Waits up to waitMs for the lock. Messages: "Cannot lock PATH: another program is
    // changing it" or "Cannot lock PATH: cannot create LOCK: <the system's reason>".
    Status lock(int waitMs = kDefaultWaitMs);

    static QString lockFilePath(const QString& dataFilePath) {
        return dataFilePath + QStringLiteral(".lock");
    }

private:
    enum class Attempt { Taken, Held, Failed };
    Attempt tryToTake(Phrase* error);
    // Removes the lock file when its holder is gone; true when it was removed.
    bool removeIfStale();

    QString m_path;
    QString m_lockPath;
    bool m_locked = false;
};

} // namespace vantrel
