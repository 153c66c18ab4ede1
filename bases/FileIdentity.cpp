/*
 * Tells whether a file is still the one read earlier, by its existence, size, modification time
 * and a hash of its content. An identity is made from the bytes read, and stillMatches later
 * compares the path with it, cheapest test first. The hash can be fed in pieces, so a reader need
 * not hold the whole file at once.
 */
#include "FileIdentity.h"

#include "WholeFile.h"

#include <QFile>
#include <QHashFunctions>

#include <algorithm>
#include <cerrno>

#include <sys/stat.h>

namespace vantrel {

namespace {

constexpr size_t kHashSeed = 0x5641'4e54'5245'4cULL; // fixed, so identities compare

// Size and modification time of path; false when there is no file.
bool statOf(const QString& path, qint64& size, qint64& modifiedNs) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return false;
    size = qint64(info.st_size);
    // Seconds and nanoseconds joined in one number: 2 s and 5 ns give 2000000005.
    modifiedNs = qint64(info.st_mtim.tv_sec) * 1'000'000'000 + qint64(info.st_mtim.tv_nsec);
    return true;
}

} // namespace

ContentHash::ContentHash() : m_hash(kHashSeed) {
    m_block.reserve(kBlock);
}

// The result must not depend on how the bytes are split, so only full blocks are hashed and the
// rest waits in m_block. If a block were 8 bytes, pieces of 5 and 6 would give one full block and
// 3 bytes left over, just as 11 at once would.
void ContentHash::add(QByteArrayView bytes) {
    if (!m_block.isEmpty()) {
        const qsizetype take = std::min(kBlock - m_block.size(), bytes.size());
        m_block.append(bytes.first(take));
        bytes = bytes.sliced(take);
        if (m_block.size() < kBlock)
            return;
        m_hash = qHash(QByteArrayView(m_block), m_hash);
        m_block.clear();
    }
    for (; bytes.size() >= kBlock; bytes = bytes.sliced(kBlock))
        m_hash = qHash(bytes.first(kBlock), m_hash);
    m_block.append(bytes);
}

size_t ContentHash::value() const {
    // Changes nothing in the object, so more bytes can be added afterwards.
    return qHash(QByteArrayView(m_block), m_hash);
}

FileIdentity FileIdentity::of(const QString& path, qint64 size, size_t hash) {
    FileIdentity id;
    id.exists = statOf(path, id.size, id.modifiedNs);
    // The size of what was read: a file that changed since reading it no longer matches.
    id.size = size;
    id.hash = hash;
    return id;
}

FileIdentity FileIdentity::of(const QString& path, const QByteArray& bytes) {
    ContentHash hash;
    hash.add(bytes);
    return of(path, bytes.size(), hash.value());
}

Result<FileIdentity> FileIdentity::current(const QString& path, qint64 maxBytes) {
    FileIdentity id;
    if (!statOf(path, id.size, id.modifiedNs)) {
        // errno still comes from stat here. A missing file is a valid result; after other errors
        // the read below is tried and gives the reason if it fails.
        if (errno == ENOENT)
            return id;
    }
    const Result<QByteArray> bytes = readWholeFile(path, maxBytes);
    if (!bytes)
        return bytes.status();
    return of(path, *bytes);
}

Result<bool> FileIdentity::stillMatches(const QString& path, qint64 maxBytes) const {
    qint64 size = 0;
    qint64 modifiedNs = 0;
    const bool there = statOf(path, size, modifiedNs);
    if (there != exists)
        return false;
    // Missing then and missing now counts as a match.
    if (!there)
        return true;
    if (size != this->size || modifiedNs != this->modifiedNs)
        return false;
    // Same size and time: the bytes decide (a change within the clock's resolution).
    const Result<FileIdentity> now = current(path, maxBytes);
    // A failed read is passed on as an error, since it does not tell whether the content changed.
    if (!now)
        return now.status();
    return now->hash == hash;
}

} // namespace vantrel
