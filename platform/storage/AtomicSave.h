#pragma once
// The one way a data file is written: atomically, every write checked, on disk before it
// replaces the old file.
//
//   open (refused when something other than a regular file is at the path, or the path
//         follows a link another user planted in a shared folder)
//   --write, write, ...--> flush --> fsync --> commit (rename over the old file)
//
// A failure at any step leaves the old file whole and reports the system's reason, such as
// "No space left on device". Pictures are encoded into memory first and saved as bytes.

#include "Result.h"

#include <QByteArrayView>
#include <QSaveFile>
#include <QString>

namespace vantrel {

class AtomicSave {
public:
    // Who may read the file written: as the system's defaults have it, or the owner alone
    // (mode 0600, whatever the old file's mode was) for files of messages and other people.
    enum class Access { Default, OwnerOnly };

    explicit AtomicSave(const QString& path, Access access = Access::Default);
    ~AtomicSave(); // without commit() the old file stays as it was

    AtomicSave(const AtomicSave&) = delete;
    AtomicSave& operator=(const AtomicSave&) = delete;

    Status open();
    // Appends bytes; the first failure is kept and makes commit() fail.
    void write(const char* data, qint64 size);
    void write(QByteArrayView bytes) { write(bytes.data(), bytes.size()); }
    // Flushes, syncs the file to disk and puts it in place of the old one.
    Status commit();

private:
    Status fail(int error);

    QString m_path;
    Access m_access;
    QSaveFile m_file;
    Status m_status = Status::success();
    bool m_open = false;
};

// Replaces the file at path with bytes, atomically. Messages: "Cannot save PATH: <reason>".
Status saveWholeFile(const QString& path, QByteArrayView bytes,
                     AtomicSave::Access access = AtomicSave::Access::Default);

} // namespace vantrel
