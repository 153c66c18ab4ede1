#pragma once
// Which version of a file a program read: its size, modification time and a hash of its
// bytes. Taken when a base is loaded and compared before it is saved, so that a window that
// holds a base open for long notices when another program changed the file in between.

#include "Result.h"

#include <QByteArray>
#include <QString>

#include <cstddef>

namespace vantrel {

struct FileIdentity {
    bool exists = false;
    qint64 size = 0;
    qint64 modifiedNs = 0; // modification time, nanoseconds since the epoch
    // A fast 64-bit hash of the content: with the size and time it tells one version of a file
    // from another; it guards against accidents, not against someone forging a file.
    size_t hash = 0;

    // The identity of the file at path whose content, as read, is bytes.
    static FileIdentity of(const QString& path, const QByteArray& bytes);
    // The same for content that was read in pieces: its size and its ContentHash.
    static FileIdentity of(const QString& path, qint64 size, size_t hash);
    // The identity of the file at path as it is now (a missing file has exists false).
    static Result<FileIdentity> current(const QString& path, qint64 maxBytes);

    // Whether the file at path is still this one; a failure names what could not be checked.
    Result<bool> stillMatches(const QString& path, qint64 maxBytes) const;

    friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

// The hash of FileIdentity over content handed in pieces of any size: the same value for the
// same bytes however they were cut.
class ContentHash {
public:
    ContentHash();
    void add(QByteArrayView bytes);
    size_t value() const;

private:
    static constexpr qsizetype kBlock = 64 * 1024; // hashed a block at a time
    size_t m_hash;
    QByteArray m_block; // the bytes of the block not yet full
};

} // namespace vantrel
