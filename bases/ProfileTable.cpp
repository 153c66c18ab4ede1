#include "ProfileTable.h"

#include "AtomicSave.h"
#include "DatasetTable.h"
#include "ProfileNames.h"
#include "WholeFile.h"

#include <QFileInfo>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <thread>

namespace vantrel {

namespace {

enum Field { FirstLast, Day, Month, Year, MaleField };

// The first eight bytes of a sort key as one number, so most comparisons of a sort need no
// trip to the keys themselves.
uint64_t keyPrefix(const uint8_t* key, uint32_t length) {
    uint64_t prefix = 0;
    for (uint32_t i = 0; i < 8; ++i)
        prefix = prefix << 8 | (i < length ? key[i] : 0);
    return prefix;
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

ProfileRecord ProfileTable::recordOf(const Slot& s) const {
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
    r.recId = s.recId;
    return r;
}

ProfileRecord ProfileTable::at(int index) const {
    if (index < 0 || index >= count())
        return {};
    return recordOf(m_slots[m_order[size_t(index)]]);
}

QString ProfileTable::nameAt(int index) const {
    if (index < 0 || index >= count())
        return {};
    return nameOf(m_slots[m_order[size_t(index)]]);
}

void ProfileTable::birthAt(int index, Date& birth, bool& male) const {
    if (index < 0 || index >= count()) {
        birth = {};
        male = false;
        return;
    }
    const Slot& s = m_slots[m_order[size_t(index)]];
    birth = {s.flags & DayNull ? 0 : s.day, s.flags & MonthNull ? 0 : s.month,
             s.flags & YearNull ? 0 : s.year};
    male = (s.flags & (MaleNull | Male)) == Male;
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

QString ProfileTable::nameProblem(const QString& name) const {
    if (QString problem = profileNameProblem(name); !problem.isEmpty())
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

void ProfileTable::computeKey(Slot& s) {
    computeKey(s, *m_collator, m_keys);
}

void ProfileTable::computeKey(Slot& s, const NameCollator& collator,
                              std::vector<uint8_t>& keys) const {
    char16_t text[kNameCharacters];
    const char* name = m_names.data() + s.nameOffset;
    for (int i = 0; i < s.nameLength; ++i)
        text[i] = m_codePage.toUnicode(static_cast<unsigned char>(name[i]));
    s.keyOffset = uint32_t(keys.size());
    s.keyLength = uint16_t(collator.appendSortKey(text, s.nameLength, keys));
}

// Large bases share the work between two threads: the second half of the records gets its
// keys from a copy of the collator into a store of its own, appended afterwards.
void ProfileTable::computeAllKeys() {
    const size_t n = m_slots.size();
    std::unique_ptr<NameCollator> second =
        n >= kParallelRecords && std::thread::hardware_concurrency() > 1 ? m_collator->clone()
                                                                         : nullptr;
    const size_t half = second ? n / 2 : n;
    std::vector<uint8_t> secondKeys;
    std::thread worker;
    if (second) {
        secondKeys.reserve(m_keys.capacity() / 2);
        worker = std::thread([&] {
            for (size_t i = half; i < n; ++i)
                computeKey(m_slots[i], *second, secondKeys);
        });
    }
    for (size_t i = 0; i < half; ++i)
        computeKey(m_slots[i]);
    if (!second)
        return;
    worker.join();
    const uint32_t base = uint32_t(m_keys.size());
    m_keys.insert(m_keys.end(), secondKeys.begin(), secondKeys.end());
    for (size_t i = half; i < n; ++i)
        m_slots[i].keyOffset += base;
}

bool ProfileTable::slotLess(uint32_t a, uint32_t b) const {
    const Slot& x = m_slots[a];
    const Slot& y = m_slots[b];
    const int c = compareSortKeys(keyOf(x), x.keyLength, keyOf(y), y.keyLength);
    return c < 0 || (c == 0 && x.recId < y.recId);
}

int ProfileTable::insertOrdered(uint32_t slotIndex) {
    const auto it = std::lower_bound(m_order.begin(), m_order.end(), slotIndex,
                                     [this](uint32_t a, uint32_t b) { return slotLess(a, b); });
    const int position = int(it - m_order.begin());
    m_order.insert(it, slotIndex);
    return position;
}

// Sorts m_order, which holds the slots in record-number order: a stable radix sort on the
// keys' first eight bytes, then each run of equal first bytes by whole key and record number.
void ProfileTable::sortAll() {
#pragma pack(push, 4)
    struct Entry { // 12 bytes: two of these per record are the sort's room
        uint64_t prefix;
        uint32_t slot;
    };
#pragma pack(pop)
    const size_t n = m_order.size();
    std::vector<Entry> entries(n);
    std::vector<Entry> scratch(n);
    // One count of each byte value for each of the eight bytes, in one pass.
    std::vector<std::array<uint32_t, 256>> counts(8, std::array<uint32_t, 256>{});
    for (size_t i = 0; i < n; ++i) {
        const Slot& s = m_slots[m_order[i]];
        const uint64_t prefix = keyPrefix(keyOf(s), s.keyLength);
        entries[i] = {prefix, m_order[i]};
        for (int b = 0; b < 8; ++b)
            ++counts[size_t(b)][(prefix >> (8 * b)) & 0xFF];
    }
    for (int b = 0; b < 8; ++b) {
        std::array<uint32_t, 256>& count = counts[size_t(b)];
        // A byte that is the same in every key orders nothing.
        if (std::find(count.begin(), count.end(), uint32_t(n)) != count.end())
            continue;
        uint32_t start = 0;
        for (uint32_t& c : count)
            start += std::exchange(c, start);
        for (const Entry& e : entries)
            scratch[count[(e.prefix >> (8 * b)) & 0xFF]++] = e;
        entries.swap(scratch);
    }
    auto less = [this](const Entry& a, const Entry& b) { return slotLess(a.slot, b.slot); };
    for (size_t i = 0; i < n;) {
        size_t j = i + 1;
        while (j < n && entries[j].prefix == entries[i].prefix)
            ++j;
        if (j - i > 1)
            std::sort(entries.begin() + qsizetype(i), entries.begin() + qsizetype(j), less);
        i = j;
    }
    for (size_t i = 0; i < n; ++i)
        m_order[i] = entries[i].slot;
}

// Puts the slots and the names themselves in sorted order, so that passes over the table from
// first to last read them one after the other.
void ProfileTable::arrangeSlots() {
    // In place, one cycle of the permutation after another; a position is done once its order
    // entry names itself.
    for (uint32_t start = 0; start < m_order.size(); ++start) {
        if (m_order[start] == start)
            continue;
        const Slot first = m_slots[start];
        uint32_t to = start;
        for (uint32_t from = m_order[to]; from != start; from = m_order[to]) {
            m_slots[to] = m_slots[from];
            m_order[to] = to;
            to = from;
        }
        m_slots[to] = first;
        m_order[to] = to;
    }
    // The names in the same order, so that passes over the names read them one after the other
    // too; the names a few records ahead are fetched early, since these reads go all over.
    std::vector<char> names;
    names.reserve(m_names.size());
    constexpr size_t kAhead = 16;
    for (size_t i = 0; i < m_slots.size(); ++i) {
        if (i + kAhead < m_slots.size())
            __builtin_prefetch(m_names.data() + m_slots[i + kAhead].nameOffset);
        Slot& s = m_slots[i];
        const uint32_t offset = uint32_t(names.size());
        names.insert(names.end(), m_names.data() + s.nameOffset,
                     m_names.data() + s.nameOffset + s.nameLength);
        s.nameOffset = offset;
    }
    m_names = std::move(names);
}

void ProfileTable::compactStores() {
    if (m_deadBytes < (1u << 16) || m_deadBytes < (m_keys.size() + m_names.size()) / 2)
        return;
    std::vector<char> names;
    std::vector<uint8_t> keys;
    for (uint32_t index : m_order) {
        Slot& s = m_slots[index];
        const uint32_t nameOffset = uint32_t(names.size());
        names.insert(names.end(), m_names.data() + s.nameOffset,
                     m_names.data() + s.nameOffset + s.nameLength);
        s.nameOffset = nameOffset;
        const uint32_t keyOffset = uint32_t(keys.size());
        keys.insert(keys.end(), keyOf(s), keyOf(s) + s.keyLength);
        s.keyOffset = keyOffset;
    }
    m_names = std::move(names);
    m_keys = std::move(keys);
    m_deadBytes = 0;
}

int ProfileTable::indexOf(const QString& name) const {
    const std::vector<int> found = indexesOf(name);
    return found.empty() ? -1 : found.front();
}

std::vector<int> ProfileTable::indexesOf(const QString& name) const {
    // Names equal without regard to case have equal sort keys, so they all stand in the run of
    // records whose key equals the name's.
    const QByteArray key = m_collator->sortKey(name);
    const auto* k = reinterpret_cast<const uint8_t*>(key.constData());
    const uint32_t kLength = uint32_t(key.size());
    auto it = std::lower_bound(m_order.begin(), m_order.end(), 0u, [&](uint32_t a, uint32_t) {
        const Slot& s = m_slots[a];
        return compareSortKeys(keyOf(s), s.keyLength, k, kLength) < 0;
    });
    std::vector<int> found;
    for (; it != m_order.end(); ++it) {
        const Slot& s = m_slots[*it];
        if (compareSortKeys(keyOf(s), s.keyLength, k, kLength) != 0)
            break;
        if (nameOf(s).compare(name, Qt::CaseInsensitive) == 0)
            found.push_back(int(it - m_order.begin()));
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
    s.recId = m_nextRecId++;
    computeKey(s);
    uint32_t index;
    if (!m_freeSlots.empty()) {
        index = m_freeSlots.back();
        m_freeSlots.pop_back();
        m_slots[index] = s;
    } else {
        index = uint32_t(m_slots.size());
        m_slots.push_back(s);
    }
    m_current = insertOrdered(index);
    noteChange({Change::Inserted, s.recId, -1, m_current});
    m_listener.notify();
    return Status::success();
}

Status ProfileTable::edit(int index, const ProfileRecord& record) {
    if (index < 0 || index >= count())
        return Status::failure(QStringLiteral("no record at position %1").arg(index));
    const uint32_t slotIndex = m_order[size_t(index)];
    Slot s = m_slots[slotIndex];
    const size_t oldBytes = s.keyLength + s.nameLength;
    if (Status status = fillSlot(s, record); !status)
        return status;
    m_deadBytes += oldBytes;
    computeKey(s);
    m_slots[slotIndex] = s;
    m_order.erase(m_order.begin() + index);
    m_current = insertOrdered(slotIndex);
    compactStores();
    noteChange({Change::Moved, s.recId, index, m_current});
    m_listener.notify();
    return Status::success();
}

void ProfileTable::remove(int index) {
    if (index < 0 || index >= count())
        return;
    const uint32_t slotIndex = m_order[size_t(index)];
    noteChange({Change::Removed, m_slots[slotIndex].recId, index, -1});
    m_deadBytes += m_slots[slotIndex].keyLength + m_slots[slotIndex].nameLength;
    m_freeSlots.push_back(slotIndex);
    m_order.erase(m_order.begin() + index);
    m_current = isEmpty() ? -1 : std::min(index, count() - 1);
    compactStores();
    m_listener.notify();
}

void ProfileTable::clear() {
    m_slots.clear();
    m_freeSlots.clear();
    m_order.clear();
    m_names.clear();
    m_keys.clear();
    m_deadBytes = 0;
    m_nextRecId = 1;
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
    s.recId = m_nextRecId++;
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
    m_keys.reserve(m_names.size() * 4 + m_slots.size() * 8);
    m_order.resize(m_slots.size());
    for (size_t i = 0; i < m_slots.size(); ++i)
        m_order[i] = uint32_t(i);
    computeAllKeys();
    sortAll();
    arrangeSlots();
    first();
}

// The file as this program writes it: the header and descriptors of schema(), then records
// whose every value is well formed, up to the end of the file. Reads the records into the
// slots and names and returns true; returns false, leaving everything as it was, at the first
// byte that differs from that (the general reader then reads the file).
bool ProfileTable::readStandardLayout(QByteArrayView bytes, DatasetReadResult& result) {
    static const QByteArray header = [] {
        QByteArray h;
        DatasetWriter(h).writeHeader(schema());
        return h;
    }();
    if (!bytes.startsWith(header))
        return false;
    const char* p = bytes.data() + header.size();
    const char* const end = bytes.data() + bytes.size();
    const size_t slotsBefore = m_slots.size();
    const size_t namesBefore = m_names.size();
    int32_t recId = m_nextRecId;
    auto fail = [&] {
        m_slots.resize(slotsBefore);
        m_names.resize(namesBefore);
        return false;
    };
    // After the name: day, month, year and sex, each a flag byte and its value.
    constexpr ptrdiff_t kFixedBytes = 3 + 3 + 5 + 3;
    while (p != end) {
        if (end - p < 4)
            return fail();
        int32_t n;
        std::memcpy(&n, p, 4);
        p += 4;
        if (n < 1 || n > kNameCharacters + 1 || end - p < n + kFixedBytes)
            return fail();
        // The zero byte ends the name, and no other byte of it is zero.
        if (p[n - 1] != 0 || std::memchr(p, 0, size_t(n - 1)))
            return fail();
        Slot s;
        s.recId = recId++;
        s.nameOffset = uint32_t(m_names.size());
        s.nameLength = uint8_t(n - 1);
        s.flags = n == 1 ? NameNull : 0;
        m_names.insert(m_names.end(), p, p + n - 1);
        p += n;
        const uint8_t dayFlag = uint8_t(p[0]), monthFlag = uint8_t(p[3]), yearFlag = uint8_t(p[6]),
                      maleFlag = uint8_t(p[11]);
        if ((dayFlag | monthFlag | yearFlag | maleFlag) > 1)
            return fail();
        uint16_t male;
        std::memcpy(&s.day, p + 1, 2);
        std::memcpy(&s.month, p + 4, 2);
        std::memcpy(&s.year, p + 7, 4);
        std::memcpy(&male, p + 12, 2);
        p += kFixedBytes;
        s.flags |= (dayFlag ? 0 : DayNull) | (monthFlag ? 0 : MonthNull) |
                   (yearFlag ? 0 : YearNull) | (maleFlag ? (male ? Male : 0) : MaleNull);
        m_slots.push_back(s);
    }
    m_nextRecId = recId;
    result = {};
    result.version = 1.8;
    result.descriptors = int(schema().size());
    result.boundFields = int(schema().size());
    result.records = qsizetype(m_slots.size() - slotsBefore);
    return true;
}

Status ProfileTable::readRecords(QByteArrayView bytes, DatasetReadResult& result) {
    // A profile record takes at least 19 bytes; reserving by that costs address space only.
    m_slots.reserve(size_t(bytes.size() / 19));
    m_names.reserve(size_t(bytes.size()));
    if (!readStandardLayout(bytes, result))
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
    Result<QByteArray> bytes = readWholeFile(path, kMaxDatasetFileBytes);
    if (!bytes)
        return bytes.status();
    const FileIdentity identity = FileIdentity::of(path, *bytes);
    ProfileTable loaded(m_codePage, m_collator);
    DatasetReadResult result;
    if (Status s = loaded.readRecords(*bytes, result); !s)
        return Status::failure(QStringLiteral("%1: %2").arg(path, s.message()));
    // The file's bytes are no longer needed: a large base sorts in the room they took.
    bytes.value() = QByteArray();
    loaded.finishLoad();
    loaded.m_damage = {result.damage, int(result.records), result.unreadBytes};
    *this = std::move(loaded);
    m_identity = identity;
    return Status::success();
}

QString ProfileTable::damageReport(const QString& fileName) const {
    switch (m_damage.kind) {
    case DatasetDamage::None:
        return {};
    case DatasetDamage::Empty:
        return QStringLiteral("The base %1 is damaged: the file is empty (0 bytes), while even a "
                              "base without profiles has its header")
            .arg(fileName);
    case DatasetDamage::CutHeader:
        return QStringLiteral("The base %1 is damaged: the file ends inside its header, before "
                              "the list of its fields does")
            .arg(fileName);
    case DatasetDamage::CutRecord:
    case DatasetDamage::BadRecord:
        break;
    }
    return QStringLiteral("The base %1 is damaged: %2 profiles could be read, the %3 bytes "
                          "after them could not")
        .arg(fileName, QString::number(m_damage.readable), QString::number(m_damage.unreadBytes));
}

template <typename Sink> void ProfileTable::writeFile(Sink&& sink) const {
    QByteArray header;
    DatasetWriter(header).writeHeader(schema());
    sink(header.constData(), size_t(header.size()));
    // Records go through a buffer of about a megabyte that is filled by plain copies: appending
    // piece by piece costs more than the copying itself for a large base.
    constexpr size_t kBufferSize = 1 << 20;
    constexpr size_t kLargestRecord = 4 + kNameCharacters + 1 + 3 + 3 + 5 + 3;
    const size_t bufferSize = std::min(kBufferSize, m_order.size() * kLargestRecord);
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
    for (uint32_t index : m_order) {
        const Slot& s = m_slots[index];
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
        return Status::failure(
            QStringLiteral("Cannot save %1: the base was damaged when it was read, and saving "
                           "over a file would lose the profiles that could not be read; save "
                           "it under a new name")
                .arg(path));
    AtomicSave file(path);
    if (Status s = file.open(); !s)
        return s;
    writeFile([&](const char* data, size_t n) { file.write(data, qint64(n)); });
    return file.commit();
}

} // namespace vantrel
