#include "ProfileTable.h"

#include "DatasetTable.h"

#include <algorithm>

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
    : m_codePage(std::move(codePage)), m_collator(std::move(collator)) {}

ProfileRecord ProfileTable::recordOf(const Slot& s) const {
    ProfileRecord r;
    if (!(s.flags & NameNull))
        r.firstLast = m_codePage.decode(s.name, s.nameLength);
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
    const Slot& s = m_slots[m_order[size_t(index)]];
    return (s.flags & NameNull) ? QString() : m_codePage.decode(s.name, s.nameLength);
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
    return textFieldProblem(name, kNameCharacters, m_codePage, QStringLiteral("name"));
}

Status ProfileTable::fillSlot(Slot& s, const ProfileRecord& r) const {
    s.flags = 0;
    s.nameLength = 0;
    if (r.firstLast.isNull()) {
        s.flags |= NameNull;
    } else {
        const std::optional<QByteArray> bytes = m_codePage.encode(r.firstLast);
        if (!bytes || bytes->size() > kNameCharacters)
            return Status::failure(nameProblem(r.firstLast));
        s.nameLength = uint8_t(bytes->size());
        std::copy(bytes->cbegin(), bytes->cend(), s.name);
    }
    s.day = r.day.value_or(0);
    s.month = r.month.value_or(0);
    s.year = r.year.value_or(0);
    s.flags |= (r.day ? 0 : DayNull) | (r.month ? 0 : MonthNull) | (r.year ? 0 : YearNull) |
               (r.male ? (*r.male ? Male : 0) : MaleNull);
    return Status::success();
}

void ProfileTable::computeKey(Slot& s) {
    char16_t text[kNameCharacters];
    for (int i = 0; i < s.nameLength; ++i)
        text[i] = m_codePage.toUnicode(static_cast<unsigned char>(s.name[i]));
    s.keyOffset = uint32_t(m_keys.size());
    s.keyLength = m_collator->appendSortKey(text, s.nameLength, m_keys);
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

void ProfileTable::sortAll() {
    struct Entry {
        uint64_t prefix;
        uint32_t slot;
    };
    std::vector<Entry> entries(m_order.size());
    for (size_t i = 0; i < m_order.size(); ++i) {
        const Slot& s = m_slots[m_order[i]];
        entries[i] = {keyPrefix(keyOf(s), s.keyLength), m_order[i]};
    }
    std::sort(entries.begin(), entries.end(), [this](const Entry& a, const Entry& b) {
        if (a.prefix != b.prefix)
            return a.prefix < b.prefix;
        return slotLess(a.slot, b.slot);
    });
    for (size_t i = 0; i < entries.size(); ++i)
        m_order[i] = entries[i].slot;
}

void ProfileTable::compactKeys() {
    if (m_deadKeyBytes < (1u << 16) || m_deadKeyBytes < m_keys.size() / 2)
        return;
    std::vector<uint8_t> keys;
    keys.reserve(m_keys.size() - m_deadKeyBytes);
    for (uint32_t index : m_order) {
        Slot& s = m_slots[index];
        const uint32_t offset = uint32_t(keys.size());
        keys.insert(keys.end(), keyOf(s), keyOf(s) + s.keyLength);
        s.keyOffset = offset;
    }
    m_keys = std::move(keys);
    m_deadKeyBytes = 0;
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
        const QString stored =
            (s.flags & NameNull) ? QString() : m_codePage.decode(s.name, s.nameLength);
        if (stored.compare(name, Qt::CaseInsensitive) == 0)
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
    return Status::success();
}

Status ProfileTable::edit(int index, const ProfileRecord& record) {
    if (index < 0 || index >= count())
        return Status::failure(QStringLiteral("no record at position %1").arg(index));
    const uint32_t slotIndex = m_order[size_t(index)];
    Slot s = m_slots[slotIndex];
    if (Status status = fillSlot(s, record); !status)
        return status;
    m_deadKeyBytes += s.keyLength;
    computeKey(s);
    m_slots[slotIndex] = s;
    m_order.erase(m_order.begin() + index);
    m_current = insertOrdered(slotIndex);
    compactKeys();
    return Status::success();
}

void ProfileTable::remove(int index) {
    if (index < 0 || index >= count())
        return;
    const uint32_t slotIndex = m_order[size_t(index)];
    m_deadKeyBytes += m_slots[slotIndex].keyLength;
    m_freeSlots.push_back(slotIndex);
    m_order.erase(m_order.begin() + index);
    m_current = isEmpty() ? -1 : std::min(index, count() - 1);
    compactKeys();
}

void ProfileTable::clear() {
    m_slots.clear();
    m_freeSlots.clear();
    m_order.clear();
    m_keys.clear();
    m_deadKeyBytes = 0;
    m_nextRecId = 1;
    m_current = -1;
}

Status ProfileTable::loadFromBytes(QByteArrayView bytes, DatasetReadResult* details) {
    ProfileTable loaded(m_codePage, m_collator);
    // A profile record takes at least 19 bytes; reserving by that costs address space only.
    loaded.m_slots.reserve(size_t(bytes.size() / 19));
    const DatasetReadResult result =
        readDataset(bytes, schema(), [&loaded](std::span<const FieldValue> v) {
            Slot s;
            s.recId = loaded.m_nextRecId++;
            s.flags = 0;
            if (v[FirstLast].present) {
                const QByteArrayView name = v[FirstLast].stringBytes(kNameCharacters);
                s.nameLength = uint8_t(name.size());
                std::copy(name.begin(), name.end(), s.name);
            } else {
                s.nameLength = 0;
                s.flags |= NameNull;
            }
            s.day = v[Day].fixed<int16_t>();
            s.month = v[Month].fixed<int16_t>();
            s.year = v[Year].fixed<int32_t>();
            s.flags |=
                (v[Day].present ? 0 : DayNull) | (v[Month].present ? 0 : MonthNull) |
                (v[Year].present ? 0 : YearNull) |
                (v[MaleField].present ? (v[MaleField].fixed<uint16_t>() ? Male : 0) : MaleNull);
            loaded.m_slots.push_back(s);
        });
    if (details)
        *details = result;
    if (!result.status)
        return result.status;
    // Bytes that name no field of a profile are not a profile base; refusing them keeps a later
    // save from overwriting some other file.
    if (!bytes.isEmpty() && result.boundFields == 0)
        return Status::failure(dataIncorrectMessage());

    size_t nameBytes = 0;
    for (const Slot& s : loaded.m_slots)
        nameBytes += s.nameLength;
    loaded.m_keys.reserve(nameBytes * 2 + loaded.m_slots.size() * 8);
    loaded.m_order.resize(loaded.m_slots.size());
    for (size_t i = 0; i < loaded.m_slots.size(); ++i) {
        loaded.computeKey(loaded.m_slots[i]);
        loaded.m_order[i] = uint32_t(i);
    }
    loaded.sortAll();
    loaded.first();
    *this = std::move(loaded);
    return Status::success();
}

Status ProfileTable::load(const QString& path) {
    QByteArray bytes;
    if (Status s = readWholeFile(path, bytes); !s)
        return s;
    if (Status s = loadFromBytes(bytes); !s)
        return Status::failure(QStringLiteral("%1: %2").arg(path, s.message()));
    return Status::success();
}

QByteArray ProfileTable::toBytes() const {
    qsizetype size = 100;
    for (uint32_t index : m_order)
        size += 4 + m_slots[index].nameLength + 1 + 3 + 3 + 5 + 3;
    QByteArray bytes;
    bytes.reserve(size);
    DatasetWriter writer(bytes);
    writer.writeHeader(schema());
    for (uint32_t index : m_order) {
        const Slot& s = m_slots[index];
        writer.writeString(QByteArrayView(s.name, s.nameLength));
        writer.writeFixed(!(s.flags & DayNull), s.day);
        writer.writeFixed(!(s.flags & MonthNull), s.month);
        writer.writeFixed(!(s.flags & YearNull), s.year);
        writer.writeFixed(!(s.flags & MaleNull), uint16_t((s.flags & Male) ? 1 : 0));
    }
    return bytes;
}

Status ProfileTable::save(const QString& path) const {
    return writeWholeFile(path, toBytes());
}

} // namespace vantrel
