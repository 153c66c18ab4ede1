#include "ProfileTable.h"

#include "AtomicSave.h"
#include "DatasetTable.h"
#include "ProfileNames.h"
#include "WholeFile.h"

#include <QFileInfo>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>

namespace vantrel {

namespace {

enum Field { FirstLast, Day, Month, Year, MaleField };

uint64_t keyPrefix(const std::vector<uint8_t>& key) {
    return sortKeyPrefixOf(key.data(), key.size());
}

int compareKeys(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    return compareSortKeys(a.data(), uint32_t(a.size()), b.data(), uint32_t(b.size()));
}

uint64_t newLineage() {
    static std::atomic<uint64_t> last{0};
    return ++last;
}

} // namespace

const DatasetSchema& ProfileTable::schema() {
    static const DatasetSchema fields{
        {QStringLiteral("FirstLast"), FieldKind::String, kNameCharacters},
        {QStringLiteral("Day"), FieldKind::Int16, 0},
        {QStringLiteral("Month"), FieldKind::Int16, 0},
        {QStringLiteral("Year"), FieldKind::Int32, 0},
        {QStringLiteral("Male"), FieldKind::Boolean, 0},
    };
    return fields;
}

ProfileTable::ProfileTable(CodePage codePage, std::shared_ptr<const NameCollator> collator)
    : m_codePage(std::move(codePage)), m_collator(std::move(collator)), m_lineage(newLineage()) {}

QString ProfileTable::nameOf(const Slot& s) const {
    return (s.flags & NameNull) ? QString()
                                : m_codePage.decode(m_names.data() + s.nameOffset, s.nameLength);
}

ProfileRecord ProfileTable::recordOf(uint32_t slot) const {
    const Slot& s = m_slots[slot];
    ProfileRecord r;
    r.firstLast = nameOf(s);
    if (!(s.flags & DayNull))
        r.day = s.day;
    if (!(s.flags & MonthNull))
        r.month = s.month;
    if (!(s.flags & YearNull))
        r.year = s.year;
    if (!(s.flags & MaleNull))
        r.male = (s.flags & Male) != 0;
    r.recId = recIdOf(slot);
    return r;
}

ProfileRecord ProfileTable::at(int index) const {
    if (index < 0 || index >= count())
        return {};
    return recordOf(slotAt(size_t(index)));
}

QString ProfileTable::nameAt(int index) const {
    if (index < 0 || index >= count())
        return {};
    return nameOf(m_slots[slotAt(size_t(index))]);
}

void ProfileTable::birthAt(int index, Date& birth, bool& male) const {
    if (index < 0 || index >= count()) {
        birth = {};
        male = false;
        return;
    }
    birthOf(m_slots[slotAt(size_t(index))], birth, male);
}

void ProfileTable::setCurrentIndex(int index) {
    m_current = isEmpty() ? -1 : std::clamp(index, 0, count() - 1);
}

bool ProfileTable::first() {
    m_current = isEmpty() ? -1 : 0;
    return !isEmpty();
}

bool ProfileTable::next() {
    if (m_current + 1 >= count())
        return false;
    ++m_current;
    return true;
}

Phrase ProfileTable::nameProblem(const QString& name) const {
    if (Phrase problem = profileNameProblem(name); !problem.isEmpty())
        return problem;
    return textFieldProblem(name, kNameCharacters, m_codePage, QStringLiteral("name"));
}

Status ProfileTable::fillSlot(Slot& s, const ProfileRecord& r) {
    std::optional<QByteArray> bytes;
    if (!r.firstLast.isNull()) {
        bytes = m_codePage.encode(r.firstLast);
        if (!bytes || bytes->size() > kNameCharacters || !profileNameProblem(r.firstLast).isEmpty())
            return Status::failure(nameProblem(r.firstLast));
    }
    s.flags = bytes ? 0 : NameNull;
    s.nameOffset = uint32_t(m_names.size());
    s.nameLength = bytes ? uint8_t(bytes->size()) : 0;
    if (bytes)
        m_names.insert(m_names.end(), bytes->cbegin(), bytes->cend());
    s.day = r.day.value_or(0);
    s.month = r.month.value_or(0);
    s.year = r.year.value_or(0);
    s.flags |= (r.day ? 0 : DayNull) | (r.month ? 0 : MonthNull) | (r.year ? 0 : YearNull) |
               (r.male ? (*r.male ? Male : 0) : MaleNull);
    return Status::success();
}

void ProfileTable::keyOf(const Slot& s, const NameCollator& collator,
                         std::vector<uint8_t>& key) const {
    char16_t text[kNameCharacters];
    const char* name = m_names.data() + s.nameOffset;
    for (int i = 0; i < s.nameLength; ++i)
        text[i] = m_codePage.toUnicode(static_cast<unsigned char>(name[i]));
    key.clear();
    collator.appendSortKey(text, s.nameLength, key);
}

int ProfileTable::compareAt(int position, uint64_t prefix, const std::vector<uint8_t>& key) const {
    const uint64_t own = m_prefixes[size_t(position)];
    if (own != prefix)
        return own < prefix ? -1 : 1;
    std::vector<uint8_t> ownKey;
    keyOf(m_slots[slotAt(size_t(position))], *m_collator, ownKey);
    return compareKeys(ownKey, key);
}

int ProfileTable::lowerBound(uint64_t prefix, const std::vector<uint8_t>& key,
                             uint32_t slot) const {
    int lo = 0;
    int hi = count();
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        const int c = compareAt(mid, prefix, key);
        if (c < 0 || (c == 0 && slotAt(size_t(mid)) < slot))
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo;
}

int ProfileTable::insertOrdered(uint32_t slotIndex, const std::vector<uint8_t>& key) {
    const uint64_t prefix = keyPrefix(key);
    const int position = lowerBound(prefix, key, slotIndex);
    m_order.insert(m_order.begin() + position, slotIndex);
    m_prefixes.insert(m_prefixes.begin() + position, prefix);
    return position;
}

// The load's sort, column by column: the first eight key bytes of each record become the
// table's prefixes and its slots the table's order, without a copy.
struct ProfileTable::SortColumns {
    UnsetVector<uint64_t> prefix; // key bytes 0 to 7
    UnsetVector<uint32_t> next;   // key bytes 8 to 11
    UnsetVector<uint32_t> slot;

    struct Entry {
        uint64_t prefix;
        uint32_t next;
        uint32_t slot;
        // Byte b of the key's first twelve (0 the first).
        unsigned byteAt(int b) const {
            return b < 8 ? unsigned(prefix >> (8 * (7 - b))) & 0xFF
                         : unsigned(next >> (8 * (11 - b))) & 0xFF;
        }
        bool sameStart(const Entry& o) const { return prefix == o.prefix && next == o.next; }
        bool startsBefore(const Entry& o) const {
            return prefix < o.prefix || (prefix == o.prefix && next < o.next);
        }
    };
    Entry get(size_t i) const { return {prefix[i], next[i], slot[i]}; }
    void set(size_t i, const Entry& e) {
        prefix[i] = e.prefix;
        next[i] = e.next;
        slot[i] = e.slot;
    }
    unsigned byteAt(size_t i, int b) const {
        return b < 8 ? unsigned(prefix[i] >> (8 * (7 - b))) & 0xFF
                     : unsigned(next[i] >> (8 * (11 - b))) & 0xFF;
    }
};

// Whole keys of records whose first twelve key bytes agree, worked out for one run at a time
// and dropped after it: such runs are short, so this costs little room and time.
class ProfileTable::TieOrder {
public:
    using Entry = SortColumns::Entry;

    TieOrder(const ProfileTable& table, const NameCollator& collator, SortColumns& columns)
        : m_table(table), m_collator(collator), m_columns(columns) {}

    // Sorts the n entries from `begin` of one key start by whole key, then record number.
    void sort(size_t begin, size_t n) {
        m_keys.clear();
        m_starts.clear();
        m_run.resize(n);
        std::vector<uint8_t> key;
        for (size_t i = 0; i < n; ++i) {
            m_run[i] = m_columns.get(begin + i);
            m_table.keyOf(m_table.m_slots[m_run[i].slot], m_collator, key);
            m_starts.push_back(uint32_t(m_keys.size()));
            m_keys.insert(m_keys.end(), key.begin(), key.end());
        }
        m_starts.push_back(uint32_t(m_keys.size()));
        m_index.resize(n);
        for (size_t i = 0; i < n; ++i)
            m_index[i] = uint32_t(i);
        std::sort(m_index.begin(), m_index.end(), [&](uint32_t a, uint32_t b) {
            const int c =
                compareSortKeys(m_keys.data() + m_starts[a], m_starts[a + 1] - m_starts[a],
                                m_keys.data() + m_starts[b], m_starts[b + 1] - m_starts[b]);
            return c < 0 || (c == 0 && m_run[a].slot < m_run[b].slot);
        });
        for (size_t i = 0; i < n; ++i)
            m_columns.set(begin + i, m_run[m_index[i]]);
    }

    // Sorts the n entries from `begin` by their key starts, byte by byte from `byte` on (a
    // radix sort in place), and each run of one start by whole key.
    void radixSort(size_t begin, size_t n, int byte) {
        while (n > 1) {
            if (n <= kSmallRun) {
                sortSmall(begin, n);
                return;
            }
            if (byte == kSortedBytes) {
                sort(begin, n);
                return;
            }
            size_t count[256] = {};
            for (size_t i = begin; i < begin + n; ++i)
                ++count[m_columns.byteAt(i, byte)];
            // A byte that is the same in every key orders nothing.
            if (count[m_columns.byteAt(begin, byte)] == n) {
                ++byte;
                continue;
            }
            size_t starts[257];
            distribute(m_columns, begin, byte, count, starts);
            for (int b = 0; b < 256; ++b)
                radixSort(begin + starts[b], starts[b + 1] - starts[b], byte + 1);
            return;
        }
    }

    // Puts the entries from `begin` in the order of their key byte `byte` (in place, one cycle
    // after another) and gives where each byte value's run starts, from `begin`.
    static void distribute(SortColumns& columns, size_t begin, int byte, const size_t* count,
                           size_t* starts) {
        size_t next[256];
        starts[0] = 0;
        for (int b = 0; b < 256; ++b) {
            starts[b + 1] = starts[b] + count[b];
            next[b] = starts[b];
        }
        for (int b = 0; b < 256; ++b) {
            while (next[b] < starts[b + 1]) {
                Entry e = columns.get(begin + next[b]);
                for (unsigned to = e.byteAt(byte); to != unsigned(b); to = e.byteAt(byte)) {
                    const Entry there = columns.get(begin + next[to]);
                    columns.set(begin + next[to]++, e);
                    e = there;
                }
                columns.set(begin + next[b]++, e);
            }
        }
    }

private:
    static constexpr size_t kSmallRun = 96;

    void sortSmall(size_t begin, size_t n) {
        Entry run[kSmallRun];
        for (size_t i = 0; i < n; ++i)
            run[i] = m_columns.get(begin + i);
        std::sort(run, run + n, [](const Entry& a, const Entry& b) { return a.startsBefore(b); });
        for (size_t i = 0; i < n; ++i)
            m_columns.set(begin + i, run[i]);
        for (size_t i = 0; i < n;) {
            size_t j = i + 1;
            while (j < n && run[j].sameStart(run[i]))
                ++j;
            if (j - i > 1)
                sort(begin + i, j - i);
            i = j;
        }
    }

    const ProfileTable& m_table;
    const NameCollator& m_collator;
    SortColumns& m_columns;
    std::vector<uint8_t> m_keys;
    std::vector<uint32_t> m_starts;
    std::vector<uint32_t> m_index;
    std::vector<Entry> m_run;
};

std::shared_ptr<const NameCollator::CodePageStarts> ProfileTable::keyStartsTable() const {
    std::array<char16_t, 256> toUnicode;
    for (int b = 0; b < 256; ++b)
        toUnicode[size_t(b)] = m_codePage.toUnicode(static_cast<unsigned char>(b));
    return m_collator->startsFor(toUnicode);
}

// While a large base is read, a second thread works out the key starts of the records read so
// far, a block at a time; once the file has ended, both threads take the blocks that are left.
// The slots and names are reserved before the reading starts and must not move while it runs:
// the reading calls canAdd before each piece and stops the work ahead where they might.
class ProfileTable::KeyStartsAhead {
public:
    explicit KeyStartsAhead(ProfileTable& table) : m_table(table) {
        if (table.m_slots.capacity() < kParallelRecords || std::thread::hardware_concurrency() < 2)
            return;
        m_second = table.m_collator->clone();
        if (!m_second)
            return;
        m_starts = table.keyStartsTable();
        m_slots = table.m_slots.data();
        m_names = table.m_names.data();
        m_columns.prefix.resize(table.m_slots.capacity());
        m_columns.next.resize(table.m_slots.capacity());
        m_columns.slot.resize(table.m_slots.capacity());
        m_worker = std::thread([this] { work(*m_second); });
    }
    ~KeyStartsAhead() { stop(); }

    bool running() const { return m_worker.joinable(); }

    // Before a piece of pieceBytes is read into the table: stops the work ahead unless the
    // piece's records fit into the room reserved (a record takes at least 19 bytes).
    void beforePiece(qsizetype pieceBytes) {
        const auto& tableSlots = m_table.m_slots;
        const auto& tableNames = m_table.m_names;
        if (tableSlots.data() != m_slots || tableNames.data() != m_names ||
            tableSlots.capacity() - tableSlots.size() < size_t(pieceBytes / 19 + 1) ||
            tableNames.capacity() - tableNames.size() < size_t(pieceBytes))
            stop();
    }
    // The records read so far may be worked on.
    void afterPiece() {
        if (!running())
            return;
        {
            const std::lock_guard lock(m_mutex);
            m_published = m_table.m_slots.size();
        }
        m_ready.notify_one();
    }
    void stop() {
        if (!running())
            return;
        {
            const std::lock_guard lock(m_mutex);
            m_stopped = true;
        }
        m_ready.notify_one();
        m_worker.join();
    }
    // The file has ended with every record read: works out the rest on this thread too and
    // hands over the key starts of all records.
    SortColumns finish() {
        {
            const std::lock_guard lock(m_mutex);
            m_published = m_table.m_slots.size();
            m_closed = true;
        }
        m_ready.notify_one();
        work(*m_table.m_collator);
        m_worker.join();
        const size_t n = m_table.m_slots.size();
        m_columns.prefix.resize(n);
        m_columns.next.resize(n);
        m_columns.slot.resize(n);
        return std::move(m_columns);
    }

private:
    static constexpr size_t kBlock = 4096;

    void work(const NameCollator& collator) {
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_ready.wait(lock, [this] {
                return m_stopped || m_closed || m_published - m_claimed >= kBlock;
            });
            if (m_stopped || m_claimed == m_published)
                return;
            const size_t begin = m_claimed;
            const size_t end = std::min(m_published, begin + kBlock);
            m_claimed = end;
            lock.unlock();
            for (size_t i = begin; i < end; ++i) {
                const Slot& s = m_slots[i];
                collator.sortKeyStart(*m_starts, m_names + s.nameOffset, s.nameLength,
                                      m_columns.prefix[i], m_columns.next[i]);
                m_columns.slot[i] = uint32_t(i);
            }
            lock.lock();
        }
    }

    ProfileTable& m_table;
    std::unique_ptr<NameCollator> m_second;
    std::shared_ptr<const NameCollator::CodePageStarts> m_starts;
    const Slot* m_slots = nullptr;
    const char* m_names = nullptr;
    SortColumns m_columns;
    std::mutex m_mutex;
    std::condition_variable m_ready;
    size_t m_published = 0; // records read whole
    size_t m_claimed = 0;   // records taken by a thread
    bool m_closed = false;
    bool m_stopped = false;
    std::thread m_worker;
};

// The loaded slots with the first twelve bytes of their keys; large bases share the work
// between two threads, the second with a copy of the collator.
void ProfileTable::sortEntries(SortColumns& columns) {
    const size_t n = m_slots.size();
    columns.prefix.resize(n);
    columns.next.resize(n);
    columns.slot.resize(n);
    const std::shared_ptr<const NameCollator::CodePageStarts> starts = keyStartsTable();
    auto fill = [&](const NameCollator& collator, size_t begin, size_t end) {
        for (size_t i = begin; i < end; ++i) {
            const Slot& s = m_slots[i];
            collator.sortKeyStart(*starts, m_names.data() + s.nameOffset, s.nameLength,
                                  columns.prefix[i], columns.next[i]);
            columns.slot[i] = uint32_t(i);
        }
    };
    std::unique_ptr<NameCollator> second =
        n >= kParallelRecords && std::thread::hardware_concurrency() > 1 ? m_collator->clone()
                                                                         : nullptr;
    if (!second) {
        fill(*m_collator, 0, n);
        return;
    }
    std::thread worker([&] { fill(*second, n / 2, n); });
    fill(*m_collator, 0, n / 2);
    worker.join();
}

// Sorts the entries of a load: by the first twelve key bytes, then by whole key and record
// number. Large bases split the runs of the first distinguishing byte between two threads.
void ProfileTable::sortLoaded(SortColumns& columns) {
    const size_t n = columns.slot.size();
    TieOrder first(*this, *m_collator, columns);
    std::unique_ptr<NameCollator> secondCollator =
        n >= kParallelRecords && std::thread::hardware_concurrency() > 1 ? m_collator->clone()
                                                                         : nullptr;
    if (!secondCollator) {
        first.radixSort(0, n, 0);
        return;
    }
    // The first byte that tells the keys apart, then its runs, half the entries to each thread.
    // The first two bytes are counted in one pass: the first is often the same in every key
    // (the lead byte of a script's letters).
    int byte = 0;
    size_t count[256] = {};
    size_t secondCount[256] = {};
    for (size_t i = 0; i < n; ++i) {
        ++count[columns.byteAt(i, 0)];
        ++secondCount[columns.byteAt(i, 1)];
    }
    if (count[columns.byteAt(0, 0)] == n) {
        std::copy(std::begin(secondCount), std::end(secondCount), count);
        for (byte = 1; byte < kSortedBytes; ++byte) {
            if (byte > 1) {
                std::fill(std::begin(count), std::end(count), 0);
                for (size_t i = 0; i < n; ++i)
                    ++count[columns.byteAt(i, byte)];
            }
            if (count[columns.byteAt(0, byte)] != n)
                break;
        }
    }
    if (byte == kSortedBytes) {
        first.sort(0, n);
        return;
    }
    size_t starts[257];
    TieOrder::distribute(columns, 0, byte, count, starts);
    int split = 0;
    while (split < 256 && starts[split + 1] <= n / 2)
        ++split;
    TieOrder second(*this, *secondCollator, columns);
    std::thread worker([&] {
        for (int b = split; b < 256; ++b)
            second.radixSort(starts[b], starts[b + 1] - starts[b], byte + 1);
    });
    for (int b = 0; b < split; ++b)
        first.radixSort(starts[b], starts[b + 1] - starts[b], byte + 1);
    worker.join();
}

// Takes the sorted order and its key prefixes as they are, and puts the names in table order,
// so that passes over the names read them first to last. The slots stay where the load put
// them: moving a million of them into order costs more than reading them through the order.
void ProfileTable::arrangeLoaded(SortColumns& columns) {
    m_order = std::move(columns.slot);
    m_prefixes = std::move(columns.prefix);
    UnsetVector<uint32_t>().swap(columns.next);
    const size_t n = m_order.size();
    // After a load the store holds the names and nothing else, so the names in order fill a
    // store of the same size. A large base is gathered by two threads: the first half from the
    // start on, the second from the end back. These reads go all over, so the names of a few
    // records ahead are fetched early, and the slots twice as far ahead: fetching a name needs
    // its slot's offset at hand.
    std::vector<char> names(m_names.size());
    m_lengthsInOrder.resize(n);
    constexpr size_t kAhead = 16;
    auto forwards = [&](size_t end) {
        size_t offset = 0;
        for (size_t p = 0; p < end; ++p) {
            if (p + 2 * kAhead < end)
                __builtin_prefetch(&m_slots[m_order[p + 2 * kAhead]]);
            if (p + kAhead < end)
                __builtin_prefetch(m_names.data() + m_slots[m_order[p + kAhead]].nameOffset);
            Slot& s = m_slots[m_order[p]];
            std::memcpy(names.data() + offset, m_names.data() + s.nameOffset, s.nameLength);
            s.nameOffset = uint32_t(offset);
            offset += s.nameLength;
            m_lengthsInOrder[p] = s.nameLength;
        }
    };
    auto backwards = [&](size_t begin) {
        size_t offset = names.size();
        for (size_t p = n; p-- > begin;) {
            if (p >= begin + 2 * kAhead)
                __builtin_prefetch(&m_slots[m_order[p - 2 * kAhead]]);
            if (p >= begin + kAhead)
                __builtin_prefetch(m_names.data() + m_slots[m_order[p - kAhead]].nameOffset);
            Slot& s = m_slots[m_order[p]];
            offset -= s.nameLength;
            std::memcpy(names.data() + offset, m_names.data() + s.nameOffset, s.nameLength);
            s.nameOffset = uint32_t(offset);
            m_lengthsInOrder[p] = s.nameLength;
        }
    };
    if (n >= kParallelRecords && std::thread::hardware_concurrency() > 1) {
        std::thread worker([&] { backwards(n / 2); });
        forwards(n / 2);
        worker.join();
    } else {
        forwards(n);
    }
    m_names = std::move(names);
    m_namesInOrder = true;
}

void ProfileTable::breakNameOrder() {
    m_namesInOrder = false;
    std::vector<uint8_t>().swap(m_lengthsInOrder);
}

void ProfileTable::compactStores() {
    if (m_deadBytes < (1u << 16) || m_deadBytes < m_names.size() / 2)
        return;
    std::vector<char> names;
    names.reserve(m_names.size() - m_deadBytes);
    m_lengthsInOrder.resize(size_t(count()));
    for (int p = 0; p < count(); ++p) {
        Slot& s = m_slots[slotAt(size_t(p))];
        m_lengthsInOrder[size_t(p)] = s.nameLength;
        const uint32_t nameOffset = uint32_t(names.size());
        names.insert(names.end(), m_names.data() + s.nameOffset,
                     m_names.data() + s.nameOffset + s.nameLength);
        s.nameOffset = nameOffset;
    }
    m_names = std::move(names);
    m_deadBytes = 0;
    m_namesInOrder = true;
}

int ProfileTable::positionAtStoreOffset(size_t offset) const {
    int lo = 0;
    int hi = count();
    while (hi - lo > 1) {
        const int mid = lo + (hi - lo) / 2;
        if (m_slots[slotAt(size_t(mid))].nameOffset <= offset)
            lo = mid;
        else
            hi = mid;
    }
    return lo;
}

int ProfileTable::indexOf(const QString& name) const {
    const std::vector<int> found = indexesOf(name);
    return found.empty() ? -1 : found.front();
}

std::vector<int> ProfileTable::indexesOf(const QString& name) const {
    // Names equal without regard to case have equal sort keys, so they all stand in the run of
    // records whose key equals the name's.
    const QByteArray keyBytes = m_collator->sortKey(name);
    const std::vector<uint8_t> key(keyBytes.cbegin(), keyBytes.cend());
    const uint64_t prefix = keyPrefix(key);
    std::vector<int> found;
    for (int p = lowerBound(prefix, key, 0); p < count(); ++p) {
        if (compareAt(p, prefix, key) != 0)
            break;
        if (nameOf(m_slots[slotAt(size_t(p))]).compare(name, Qt::CaseInsensitive) == 0)
            found.push_back(p);
    }
    return found;
}

int ProfileTable::locate(const QString& name) {
    const int index = indexOf(name);
    if (index >= 0)
        m_current = index;
    return index;
}

void ProfileTable::noteChange(const Change& change) {
    if (m_changes.size() >= kMaxChanges) {
        m_changesDropped += m_changes.size();
        m_changes.clear();
    }
    m_changes.push_back(change);
}

Status ProfileTable::append(const ProfileRecord& record) {
    Slot s;
    if (Status status = fillSlot(s, record); !status)
        return status;
    std::vector<uint8_t> key;
    keyOf(s, *m_collator, key);
    const uint32_t index = uint32_t(m_slots.size());
    m_slots.push_back(s);
    breakNameOrder();
    m_current = insertOrdered(index, key);
    noteChange({Change::Inserted, recIdOf(index), -1, m_current});
    m_listener.notify();
    return Status::success();
}

Status ProfileTable::edit(int index, const ProfileRecord& record) {
    if (index < 0 || index >= count())
        return Status::failure(QStringLiteral("no record at position %1").arg(index));
    const uint32_t slotIndex = m_order[size_t(index)];
    Slot s = m_slots[slotIndex];
    const size_t oldBytes = s.nameLength;
    if (Status status = fillSlot(s, record); !status)
        return status;
    m_deadBytes += oldBytes;
    breakNameOrder();
    std::vector<uint8_t> key;
    keyOf(s, *m_collator, key);
    m_slots[slotIndex] = s;
    m_order.erase(m_order.begin() + index);
    m_prefixes.erase(m_prefixes.begin() + index);
    m_current = insertOrdered(slotIndex, key);
    compactStores();
    noteChange({Change::Moved, recIdOf(slotIndex), index, m_current});
    m_listener.notify();
    return Status::success();
}

void ProfileTable::remove(int index) {
    if (index < 0 || index >= count())
        return;
    const uint32_t slotIndex = m_order[size_t(index)];
    noteChange({Change::Removed, recIdOf(slotIndex), index, -1});
    m_deadBytes += m_slots[slotIndex].nameLength;
    breakNameOrder();
    m_order.erase(m_order.begin() + index);
    m_prefixes.erase(m_prefixes.begin() + index);
    m_current = isEmpty() ? -1 : std::min(index, count() - 1);
    compactStores();
    m_listener.notify();
}

void ProfileTable::clear() {
    m_slots.clear();
    m_prefixes.clear();
    m_order.clear();
    m_names.clear();
    m_namesInOrder = true;
    m_lengthsInOrder.clear();
    m_deadBytes = 0;
    m_current = -1;
    m_damage = {};
    m_identity = {};
    m_lineage = newLineage();
    m_changes.clear();
    m_changesDropped = 0;
    m_listener.notify();
}

void ProfileTable::appendLoaded(std::span<const FieldValue> v) {
    Slot s;
    s.flags = 0;
    s.nameOffset = uint32_t(m_names.size());
    if (v[FirstLast].present) {
        const QByteArrayView name = v[FirstLast].stringBytes(kNameCharacters);
        s.nameLength = uint8_t(name.size());
        m_names.insert(m_names.end(), name.begin(), name.end());
    } else {
        s.nameLength = 0;
        s.flags |= NameNull;
    }
    s.day = v[Day].fixed<int16_t>();
    s.month = v[Month].fixed<int16_t>();
    s.year = v[Year].fixed<int32_t>();
    s.flags |= (v[Day].present ? 0 : DayNull) | (v[Month].present ? 0 : MonthNull) |
               (v[Year].present ? 0 : YearNull) |
               (v[MaleField].present ? (v[MaleField].fixed<uint16_t>() ? Male : 0) : MaleNull);
    m_slots.push_back(s);
}

void ProfileTable::finishLoad() {
    SortColumns columns;
    sortEntries(columns);
    finishLoad(columns);
}

void ProfileTable::finishLoad(SortColumns& columns) {
    sortLoaded(columns);
    arrangeLoaded(columns);
    first();
}

// The file as this program writes it: the header and descriptors of schema(), then records
// whose every value is well formed, up to the end of the file. Reads the records into the
// slots and names as the file's pieces come; at the first byte that differs from that layout
// it leaves the table as it was and says no (the general reader then reads the file).
class ProfileTable::StandardReader {
public:
    explicit StandardReader(ProfileTable& table)
        : m_table(table), m_slotsBefore(table.m_slots.size()), m_namesBefore(table.m_names.size()) {
    }

    // The next piece of the file; false once the file is not of this layout.
    bool add(QByteArrayView piece) {
        if (m_failed)
            return false;
        const char* p = piece.data();
        const char* const end = p + piece.size();
        const QByteArray& header = standardHeader();
        if (m_headerSeen < header.size()) {
            const qsizetype n = std::min(header.size() - m_headerSeen, qsizetype(end - p));
            if (std::memcmp(p, header.constData() + m_headerSeen, size_t(n)) != 0)
                return fail();
            m_headerSeen += n;
            p += n;
        }
        if (m_carried > 0) {
            // The record cut by the end of the last piece, completed from this one.
            size_t want = 4;
            if (m_carried >= 4) {
                int32_t n;
                std::memcpy(&n, m_carry, 4);
                if (n < 1 || n > kNameCharacters + 1)
                    return fail();
                want = size_t(4 + n + kFixedBytes);
            }
            const size_t take = std::min(want - m_carried, size_t(end - p));
            std::memcpy(m_carry + m_carried, p, take);
            m_carried += take;
            p += take;
            if (m_carried < want)
                return true;
            if (want == 4)
                return add(QByteArrayView(p, end - p));
            if (takeRecord(m_carry, ptrdiff_t(m_carried)) != ptrdiff_t(m_carried))
                return fail();
            m_carried = 0;
        }
        for (;;) {
            const ptrdiff_t used = takeRecord(p, end - p);
            if (used < 0)
                return fail();
            if (used == 0)
                break;
            p += used;
        }
        std::memcpy(m_carry, p, size_t(end - p));
        m_carried = size_t(end - p);
        return true;
    }

    // The file has ended; false when it does not end with a whole record of this layout.
    bool finish(DatasetReadResult& result) {
        if (m_failed || m_carried > 0 || m_headerSeen < standardHeader().size())
            return fail();
        result = {};
        result.version = 1.8;
        result.descriptors = int(schema().size());
        result.boundFields = int(schema().size());
        result.records = qsizetype(m_table.m_slots.size() - m_slotsBefore);
        return true;
    }

private:
    // After the name: day, month, year and sex, each a flag byte and its value.
    static constexpr ptrdiff_t kFixedBytes = 3 + 3 + 5 + 3;

    static const QByteArray& standardHeader() {
        static const QByteArray header = [] {
            QByteArray h;
            DatasetWriter(h).writeHeader(schema());
            return h;
        }();
        return header;
    }

    bool fail() {
        m_table.m_slots.resize(m_slotsBefore);
        m_table.m_names.resize(m_namesBefore);
        m_failed = true;
        return false;
    }

    // Reads the record at p into the table: its length, 0 when the bytes end before it does,
    // -1 when it is not a record of this layout.
    ptrdiff_t takeRecord(const char* p, ptrdiff_t available) {
        if (available < 4)
            return 0;
        int32_t n;
        std::memcpy(&n, p, 4);
        if (n < 1 || n > kNameCharacters + 1)
            return -1;
        if (available < 4 + n + kFixedBytes)
            return 0;
        const char* name = p + 4;
        // The zero byte ends the name, and no other byte of it is zero.
        if (name[n - 1] != 0 || std::memchr(name, 0, size_t(n - 1)))
            return -1;
        const char* f = name + n;
        const uint8_t dayFlag = uint8_t(f[0]), monthFlag = uint8_t(f[3]), yearFlag = uint8_t(f[6]),
                      maleFlag = uint8_t(f[11]);
        if ((dayFlag | monthFlag | yearFlag | maleFlag) > 1)
            return -1;
        int16_t day;
        int16_t month;
        int32_t year;
        uint16_t male;
        std::memcpy(&day, f + 1, 2);
        std::memcpy(&month, f + 4, 2);
        std::memcpy(&year, f + 7, 4);
        std::memcpy(&male, f + 12, 2);
        Slot s;
        s.nameOffset = uint32_t(m_table.m_names.size());
        s.nameLength = uint8_t(n - 1);
        s.day = day;
        s.month = month;
        s.year = year;
        s.flags = uint8_t((n == 1 ? NameNull : 0) | (dayFlag ? 0 : DayNull) |
                          (monthFlag ? 0 : MonthNull) | (yearFlag ? 0 : YearNull) |
                          (maleFlag ? (male ? Male : 0) : MaleNull));
        m_table.m_names.insert(m_table.m_names.end(), name, name + n - 1);
        m_table.m_slots.push_back(s);
        return 4 + n + kFixedBytes;
    }

    ProfileTable& m_table;
    const size_t m_slotsBefore;
    const size_t m_namesBefore;
    qsizetype m_headerSeen = 0;
    char m_carry[4 + kNameCharacters + 1 + kFixedBytes];
    size_t m_carried = 0;
    bool m_failed = false;
};

Status ProfileTable::readRecords(QByteArrayView bytes, DatasetReadResult& result) {
    // A profile record takes at least 19 bytes; reserving by that costs address space only.
    m_slots.reserve(size_t(bytes.size() / 19));
    m_names.reserve(size_t(bytes.size()));
    StandardReader standard(*this);
    if (!standard.add(bytes) || !standard.finish(result))
        result = readDataset(bytes, schema(),
                             [this](std::span<const FieldValue> v) { appendLoaded(v); });
    if (!result.status)
        return result.status;
    // Bytes that name no field of a profile are not a profile base; refusing them keeps a later
    // save from overwriting some other file.
    if (!bytes.isEmpty() && result.boundFields == 0)
        return Status::failure(dataIncorrectMessage());
    return Status::success();
}

Status ProfileTable::loadFromBytes(QByteArrayView bytes, DatasetReadResult* details) {
    ProfileTable loaded(m_codePage, m_collator);
    DatasetReadResult result;
    const Status status = loaded.readRecords(bytes, result);
    if (details)
        *details = result;
    if (!status)
        return status;
    loaded.finishLoad();
    loaded.m_damage = {result.damage, int(result.records), result.unreadBytes};
    *this = std::move(loaded);
    return Status::success();
}

bool ProfileTable::couldBeReal(std::span<const FieldValue> v) const {
    if (!v[Day].present || !v[Month].present || !v[Year].present ||
        !Date{v[Day].fixed<int16_t>(), v[Month].fixed<int16_t>(), v[Year].fixed<int32_t>()}
             .isAccepted())
        return false;
    const QByteArrayView bytes = v[FirstLast].stringBytes(kNameCharacters);
    const QString name = m_codePage.decode(bytes.data(), bytes.size());
    return !name.trimmed().isEmpty() && nameProblem(name).isEmpty();
}

Result<SalvageCounts> ProfileTable::salvageFromBytes(QByteArrayView bytes) {
    ProfileTable salvaged(m_codePage, m_collator);
    const DatasetSalvageResult result =
        salvageDataset(bytes, schema(), [&salvaged](std::span<const FieldValue> v) {
            if (!salvaged.couldBeReal(v))
                return false;
            salvaged.appendLoaded(v);
            return true;
        });
    if (!result.status)
        return result.status;
    salvaged.finishLoad();
    *this = std::move(salvaged);
    return SalvageCounts{int(result.kept), int(result.dropped), result.skippedBytes};
}

Status ProfileTable::load(const QString& path) {
    ProfileTable loaded(m_codePage, m_collator);
    DatasetReadResult result;
    FileIdentity identity;
    // The layout this program writes is read record by record as the file's pieces come, so a
    // large base is never held twice; any other layout, or a damaged file, is read whole by the
    // general reader.
    bool standard = false;
    std::optional<SortColumns> columns;
    {
        const qint64 expected = QFileInfo(path).size();
        loaded.m_slots.reserve(size_t(expected / 19));
        loaded.m_names.reserve(size_t(expected));
        StandardReader reader(loaded);
        KeyStartsAhead ahead(loaded);
        ContentHash hash;
        qint64 size = 0;
        const Result<bool> read = readFileInPieces(path, kMaxDatasetFileBytes, kReadPieceBytes,
                                                   [&](QByteArrayView piece) {
                                                       hash.add(piece);
                                                       size += piece.size();
                                                       ahead.beforePiece(piece.size());
                                                       const bool ok = reader.add(piece);
                                                       if (ok)
                                                           ahead.afterPiece();
                                                       else
                                                           ahead.stop();
                                                       return ok;
                                                   });
        if (!read)
            return read.status();
        standard = *read && reader.finish(result);
        if (standard) {
            identity = FileIdentity::of(path, size, hash.value());
            if (ahead.running())
                columns = ahead.finish();
        }
    }
    if (!standard) {
        Result<QByteArray> bytes = readWholeFile(path, kMaxDatasetFileBytes);
        if (!bytes)
            return bytes.status();
        identity = FileIdentity::of(path, *bytes);
        if (Status s = loaded.readRecords(*bytes, result); !s)
            return Status::failure(Phrase::joined(QStringLiteral("%1: %2"), {path, s.phrase()}));
        // The file's bytes are no longer needed: a large base sorts in the room they took.
        bytes.value() = QByteArray();
    }
    if (columns)
        loaded.finishLoad(*columns);
    else
        loaded.finishLoad();
    loaded.m_damage = {result.damage, int(result.records), result.unreadBytes};
    *this = std::move(loaded);
    m_identity = identity;
    return Status::success();
}

QString ProfileTable::damageReport(const QString& fileName) const {
    return damagePhrase(fileName).english();
}

Phrase ProfileTable::damagePhrase(const QString& fileName) const {
    switch (m_damage.kind) {
    case DatasetDamage::None:
        return {};
    case DatasetDamage::Empty:
        return Phrase(msg::BaseDamagedEmpty, {fileName});
    case DatasetDamage::CutHeader:
        return Phrase(msg::BaseDamagedInHeader, {fileName});
    case DatasetDamage::CutRecord:
    case DatasetDamage::BadRecord:
        break;
    }
    return Phrase(msg::BaseDamagedAfterRecords, {fileName, QString::number(m_damage.readable),
                                                 QString::number(m_damage.unreadBytes)});
}

template <typename Sink> void ProfileTable::writeFile(Sink&& sink) const {
    QByteArray header;
    DatasetWriter(header).writeHeader(schema());
    sink(header.constData(), size_t(header.size()));
    // Records go through a buffer of about a megabyte that is filled by plain copies: appending
    // piece by piece costs more than the copying itself for a large base.
    constexpr size_t kBufferSize = 1 << 20;
    constexpr size_t kLargestRecord = 4 + kNameCharacters + 1 + 3 + 3 + 5 + 3;
    const size_t bufferSize = std::min(kBufferSize, size_t(count()) * kLargestRecord);
    const std::unique_ptr<char[]> buffer(new char[bufferSize + kLargestRecord]);
    char* out = buffer.get();
    auto put = [&out](const void* data, size_t n) {
        if (n == 0)
            return; // a table of null names only has no name bytes at all (data is null)
        std::memcpy(out, data, n);
        out += n;
    };
    auto putFixed = [&](bool present, const auto& value) {
        *out++ = present ? 1 : 0;
        if (present) {
            put(&value, sizeof value);
        } else {
            std::memset(out, 0, sizeof value);
            out += sizeof value;
        }
    };
    for (int p = 0; p < count(); ++p) {
        const Slot& s = m_slots[slotAt(size_t(p))];
        const int32_t n = s.nameLength + 1;
        put(&n, 4);
        put(m_names.data() + s.nameOffset, s.nameLength);
        *out++ = 0;
        putFixed(!(s.flags & DayNull), s.day);
        putFixed(!(s.flags & MonthNull), s.month);
        putFixed(!(s.flags & YearNull), s.year);
        putFixed(!(s.flags & MaleNull), uint16_t((s.flags & Male) ? 1 : 0));
        if (size_t(out - buffer.get()) >= bufferSize) {
            sink(buffer.get(), size_t(out - buffer.get()));
            out = buffer.get();
        }
    }
    sink(buffer.get(), size_t(out - buffer.get()));
}

QByteArray ProfileTable::toBytes() const {
    QByteArray bytes;
    writeFile([&bytes](const char* data, size_t n) { bytes.append(data, qsizetype(n)); });
    return bytes;
}

Status ProfileTable::save(const QString& path) const {
    if (isDamaged() && (QFileInfo::exists(path) || QFileInfo(path).isSymLink()))
        return Status::failure(msg::DamagedBaseNotSaved, {path});
    AtomicSave file(path);
    if (Status s = file.open(); !s)
        return s;
    writeFile([&](const char* data, size_t n) { file.write(data, qint64(n)); });
    return file.commit();
}

} // namespace vantrel
