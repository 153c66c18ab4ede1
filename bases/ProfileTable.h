#pragma once
// ProfileTable: the open profile base in memory, kept sorted by FirstLast without regard to
// letter case under the user's locale; names that compare equal stay in record-number order.
//
//   *.VTX --load--> records (code-page bytes) --sort keys, once per record--> sorted order
//   append / edit / remove --> the record moves to its sorted place at once --save--> *.VTX
//   every change of the records --> the change listener (the profile list follows this way)
//
// Records are held compactly so that a base of a million profiles loads and sorts in well under
// a second and a few dozen megabytes: names as code-page bytes in one store (in table order
// after a load), and of each sort key only its first eight bytes. Where those agree, the two
// whole keys are worked out again to decide, so the order is that of the whole keys.

#include "CodePage.h"
#include "DatasetFormat.h"
#include "Date.h"
#include "FileIdentity.h"
#include "NameCollator.h"
#include "ProfileId.h"
#include "Result.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace vantrel {

// One profile as the table hands it out; std::nullopt and a null name are null values.
struct ProfileRecord {
    QString firstLast;
    std::optional<int16_t> day;
    std::optional<int16_t> month;
    std::optional<int32_t> year;
    std::optional<bool> male;
    int32_t recId = 0; // internal record number: 1, 2, 3 ... in load order; never saved

    friend bool operator==(const ProfileRecord&, const ProfileRecord&) = default;
};

// What a salvage kept and left out.
struct SalvageCounts {
    int kept = 0;
    int dropped = 0;            // whole records that could not be real profiles
    qsizetype skippedBytes = 0; // bytes that were part of no whole record
};

class ProfileTable {
public:
    static constexpr int32_t kNameCharacters = 40;
    // Loads of at least this many records compute sort keys and sort on two threads.
    static constexpr size_t kParallelRecords = 50'000;
    // load(path) reads the file in pieces of this size, so a large base is never held twice.
    static constexpr qsizetype kReadPieceBytes = 1 << 20;
    // FirstLast string 40, Day int16, Month int16, Year int32, Male boolean.
    static const DatasetSchema& schema();

    explicit ProfileTable(
        CodePage codePage = CodePage::defaultCodePage(),
        std::shared_ptr<const NameCollator> collator = NameCollator::forUserLocale());

    const CodePage& codePage() const { return m_codePage; }

    int count() const { return int(m_order.size()); }
    bool isEmpty() const { return count() == 0; }
    // The record at a position of the sorted order, 0 .. count() - 1.
    ProfileRecord at(int index) const;
    QString nameAt(int index) const;
    // The stored bytes of a record's name in the code page (empty for a null name), for passes
    // over a whole base that need no string per name. Valid until the table next changes.
    QByteArrayView nameBytesAt(int index) const {
        if (index < 0 || index >= count())
            return {};
        const Slot& s = m_slots[slotAt(size_t(index))];
        return {m_names.data() + s.nameOffset, qsizetype(s.nameLength)};
    }
    // Asks for the record at a position, and the name of the one kAheadOfName before it, to be
    // fetched early: a pass over the names in table order reads them from all over the table.
    static constexpr int kAheadOfName = 8;
    void prefetchAt(int index) const {
        if (index >= 0 && index < count())
            __builtin_prefetch(&m_slots[m_order[size_t(index)]]);
        if (const int named = index - kAheadOfName; named >= 0 && named < count())
            __builtin_prefetch(m_names.data() + m_slots[m_order[size_t(named)]].nameOffset);
    }
    // The stored bytes of every name in table order, handed to take(index, bytes): from the
    // first byte of the store to the last while the names lie in table order.
    template <typename Take> void forEachNameBytes(Take&& take) const {
        if (m_namesInOrder && m_lengthsInOrder.size() == m_order.size()) {
            size_t offset = 0;
            for (int p = 0; p < count(); ++p) {
                const size_t length = m_lengthsInOrder[size_t(p)];
                take(p, QByteArrayView(m_names.data() + offset, qsizetype(length)));
                offset += length;
            }
            return;
        }
        for (int p = 0; p < count(); ++p) {
            prefetchAt(p + 2 * kAheadOfName);
            take(p, nameBytesAt(p));
        }
    }
    // Whether the stored names of all positions follow each other in table order without gaps
    // (as after a load), so that one pass over nameStore() reads them first to last.
    bool namesInTableOrder() const { return m_namesInOrder; }
    // With namesInTableOrder(): the length of each position's name, one byte each.
    QByteArrayView nameLengthsInOrder() const {
        return {reinterpret_cast<const char*>(m_lengthsInOrder.data()),
                qsizetype(m_lengthsInOrder.size())};
    }
    QByteArrayView nameStore() const { return {m_names.data(), qsizetype(m_names.size())}; }
    // With namesInTableOrder(): the position whose name holds the byte at offset of the store
    // (the position before, for an offset between names), and where that name starts.
    int positionAtStoreOffset(size_t offset) const;
    size_t storeOffsetAt(int index) const { return m_slots[slotAt(size_t(index))].nameOffset; }
    // The identity of the record at a position; invalid outside the table.
    ProfileId idAt(int index) const {
        return index >= 0 && index < count() ? ProfileId{recIdOf(slotAt(size_t(index)))}
                                             : ProfileId{};
    }
    // Which reading of the records the identities belong to. Constructing, loading and clearing
    // start a new one (record numbers start again at 1); a copy and its changes keep it.
    uint64_t lineage() const { return m_lineage; }
    // The changes of the records within this lineage, oldest first, in the positions of the
    // moment of each change: what a list that shows the table replays to follow it. Only the
    // last kMaxChanges are kept; changeCount() counts all of them, so a follower that has
    // seen fewer than changeCount() - changes().size() must fill itself again.
    struct Change {
        enum Kind : uint8_t { Inserted, Moved, Removed } kind;
        int32_t id;
        int from; // -1 for Inserted
        int to;   // -1 for Removed
    };
    static constexpr size_t kMaxChanges = 1024;
    const std::vector<Change>& changes() const { return m_changes; }
    uint64_t changeCount() const { return m_changesDropped + m_changes.size(); }

    // Called after every change of the records: append, edit, remove, clear, load, and being
    // assigned another table (the saves of BaseChange work on a copy and assign it back). One
    // listener; it belongs to this object and is neither copied nor moved with the records.
    void setChangeListener(std::function<void()> listener) {
        m_listener.call = std::move(listener);
    }

    // Birth date and sex of a record without building its name, null values as 0 and false
    // (as LoadProfileByName takes them): for passes over a whole base.
    void birthAt(int index, Date& birth, bool& male) const;
    // The same for every record in table order, handed to take(index, birth, male); the
    // records are fetched a few ahead, as the order takes them from all over the table.
    template <typename Take> void forEachBirth(Take&& take) const {
        constexpr size_t kAhead = 16;
        for (size_t p = 0; p < m_order.size(); ++p) {
            if (p + kAhead < m_order.size())
                __builtin_prefetch(&m_slots[m_order[p + kAhead]]);
            Date birth;
            bool male = false;
            birthOf(m_slots[m_order[p]], birth, male);
            take(int(p), birth, male);
        }
    }

    // The current record, as a dataset's cursor: -1 when the table is empty.
    int currentIndex() const { return m_current; }
    void setCurrentIndex(int index);
    ProfileRecord current() const { return at(m_current); }
    bool first();
    bool next(); // false, staying on the last record, at the end
    bool eof() const { return m_current < 0 || m_current >= count(); }

    // Position of the first record whose FirstLast equals name without regard to letter case,
    // or -1. locate also makes it the current record; a miss leaves the cursor where it was.
    int indexOf(const QString& name) const;
    int locate(const QString& name);
    // Every position whose name equals name without regard to letter case, in table order.
    std::vector<int> indexesOf(const QString& name) const;

    // The message for a name this table cannot store (control characters, too long, or
    // characters outside the code page); empty when it fits.
    Phrase nameProblem(const QString& name) const;

    // Changes. Each one puts the record at its sorted place and makes it current; they fail,
    // changing nothing, for a name the table cannot store.
    Status append(const ProfileRecord& record);
    Status edit(int index, const ProfileRecord& record); // record.recId is ignored
    void remove(int index);                              // the following record becomes current
    void clear();

    // Clears the table, fills it from the file, sorts it and makes the first record current.
    // On failure the table is left as it was and the message names the file and the problem.
    // A damaged file (records that end before the file does) loads the profiles that could be
    // read and marks the table damaged; see isDamaged().
    Status load(const QString& path);
    Status loadFromBytes(QByteArrayView bytes, DatasetReadResult* details = nullptr);
    // Writes the complete file in sorted order, replacing the old one atomically: a failed save
    // leaves the previous file whole. A damaged table is only saved under a new name: it
    // refuses to replace any existing file, so the file it came from keeps the profiles that
    // could not be read.
    Status save(const QString& path) const;

    // Damage found by the last load: the table then holds the readableCount() profiles read
    // before the damage. Open such a base read-only and offer to save the readable profiles
    // under a new name (a salvage); cleared by clear(), another load or acceptDamage().
    bool isDamaged() const { return m_damage.kind != DatasetDamage::None; }
    int readableCount() const { return m_damage.readable; }
    qsizetype unreadBytes() const { return m_damage.unreadBytes; }
    // "The base FILE is damaged: ..." with the count of profiles read; empty when not damaged.
    QString damageReport(const QString& fileName) const;
    // The same report, for a window to say in the user's language.
    Phrase damagePhrase(const QString& fileName) const;
    // Once the readable profiles were saved under a new name, the table is that base's.
    void acceptDamage() { m_damage = {}; }

    // Salvage: fills the table with the records of a damaged file that could be real profiles
    // (a name the table can store and a birth date in years 1 to 9999), reading on past the
    // damage wherever whole records start again. The table is then whole (not damaged).
    Result<SalvageCounts> salvageFromBytes(QByteArrayView bytes);

    // The file as the last load(path) read it, to tell before a save whether another program
    // changed it since (FileIdentity::stillMatches).
    const FileIdentity& loadedIdentity() const { return m_identity; }
    // After a save, the file as this table wrote it.
    void setLoadedIdentity(const FileIdentity& identity) { m_identity = identity; }
    QByteArray toBytes() const;

private:
    // 14 bytes a record; the names live in one shared byte store. Packed to two bytes, so no
    // member's address is ever taken. Slots are never reused: a record's number is its slot's
    // index + 1.
#pragma pack(push, 2)
    struct Slot {
        int32_t year = 0;
        uint32_t nameOffset = 0;
        int16_t day = 0;
        int16_t month = 0;
        uint8_t nameLength = 0;
        uint8_t flags = 0;
    };
#pragma pack(pop)
    enum SlotFlags : uint8_t {
        NameNull = 1,
        DayNull = 2,
        MonthNull = 4,
        YearNull = 8,
        MaleNull = 16,
        Male = 32,
    };
    // The load's sort: of each record the first twelve bytes of its sort key and its slot.
    struct SortColumns;
    static constexpr int kSortedBytes = 12;
    class TieOrder;
    // Works out the key starts of the records already read while the file is still read.
    class KeyStartsAhead;
    // A vector whose resize leaves new elements unset: the load's columns are written whole.
    template <typename T> struct UnsetAllocator : std::allocator<T> {
        template <typename U> struct rebind { using other = UnsetAllocator<U>; };
        UnsetAllocator() = default;
        template <typename U> UnsetAllocator(const UnsetAllocator<U>&) noexcept {}
        template <typename U> void construct(U* p) noexcept { ::new (static_cast<void*>(p)) U; }
        template <typename U, typename... Args> void construct(U* p, Args&&... args) {
            ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
        }
    };
    template <typename T> using UnsetVector = std::vector<T, UnsetAllocator<T>>;

    uint32_t slotAt(size_t position) const {
        return m_order[position];
    }
    static void birthOf(const Slot& s, Date& birth, bool& male) {
        birth = {s.flags & DayNull ? 0 : s.day, s.flags & MonthNull ? 0 : s.month,
                 s.flags & YearNull ? 0 : s.year};
        male = (s.flags & (MaleNull | Male)) == Male;
    }
    static int32_t recIdOf(uint32_t slot) {
        return int32_t(slot) + 1;
    }
    ProfileRecord recordOf(uint32_t slot) const;
    // Loading: one record as read, then the sort once all are in.
    void appendLoaded(std::span<const FieldValue> values);
    void finishLoad();
    void finishLoad(SortColumns& columns); // with the key starts of every record worked out
    bool couldBeReal(std::span<const FieldValue> values) const;
    QString nameOf(const Slot& slot) const;
    // Fills everything but the record number; the name goes to m_names.
    Status fillSlot(Slot& slot, const ProfileRecord& record);
    // The whole sort key of a slot's name, into key (replacing what it held).
    void keyOf(const Slot& slot, const NameCollator& collator, std::vector<uint8_t>& key) const;
    // Key order of a position's record against a whole key whose first eight bytes are prefix.
    int compareAt(int position, uint64_t prefix, const std::vector<uint8_t>& key) const;
    // Where a record of this key and slot belongs among the positions.
    int lowerBound(uint64_t prefix, const std::vector<uint8_t>& key, uint32_t slot) const;
    int insertOrdered(uint32_t slotIndex, const std::vector<uint8_t>& key);
    void sortEntries(SortColumns& columns);
    std::shared_ptr<const NameCollator::CodePageStarts> keyStartsTable() const;
    void sortLoaded(SortColumns& columns);
    void arrangeLoaded(SortColumns& columns);
    class StandardReader;
    Status readRecords(QByteArrayView bytes, DatasetReadResult& result);
    void compactStores();
    // Hands the file's bytes to sink(const char*, size_t) in pieces.
    template <typename Sink> void writeFile(Sink&& sink) const;

    CodePage m_codePage;
    std::shared_ptr<const NameCollator> m_collator;
    std::vector<Slot> m_slots;
    UnsetVector<uint32_t> m_order;         // slot indexes in sorted order
    UnsetVector<uint64_t> m_prefixes;      // of each position: the first eight bytes of its key
    std::vector<char> m_names;             // names of all slots, code-page bytes
    bool m_namesInOrder = true;            // see namesInTableOrder()
    std::vector<uint8_t> m_lengthsInOrder; // see nameLengthsInOrder()
    void breakNameOrder();
    size_t m_deadBytes = 0; // bytes of the name store no slot uses any more
    int m_current = -1;
    struct Damage {
        DatasetDamage kind = DatasetDamage::None;
        int readable = 0;
        qsizetype unreadBytes = 0;
    } m_damage;
    FileIdentity m_identity;
    uint64_t m_lineage = 0;
    std::vector<Change> m_changes;
    uint64_t m_changesDropped = 0;
    void noteChange(const Change& change);
    // Declared last: an assignment of the table assigns this member after all the others, so
    // the listener is told once the new records are in place.
    struct Listener {
        std::function<void()> call;
        Listener() = default;
        Listener(const Listener&) {}
        Listener& operator=(const Listener&) {
            notify();
            return *this;
        }
        void notify() const {
            if (call)
                call();
        }
    } m_listener;
};

} // namespace vantrel
