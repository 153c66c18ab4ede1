#pragma once
// The binary dataset file: the layout of profile bases (*.VTX) and of the message history files.
//
//   file bytes --readDataset--> descriptors bound by name to a schema --> one call a record
//   schema + values --DatasetWriter--> file bytes
//
// Layout, all numbers little-endian: "Ver", the version as a double (1.8 when written), a
// 32-bit count of field descriptors, the descriptors (32-bit data size, 16-bit type code,
// 16-bit name length including a zero byte, the name), then the records up to the end of the
// file with no record count. A record holds one value per descriptor, in descriptor order.
// Files without "Ver" (version 0) start with the count and have no null flags.

#include "MessageTexts.h"
#include "Result.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <cstdint>
#include <cstring>
#include <functional>
#include <span>

namespace vantrel {

// The largest dataset file read: room for a base of ten million profiles with long names.
constexpr qint64 kMaxDatasetFileBytes = qint64(1) << 30;

// Type codes of the descriptors.
enum class FieldKind : uint16_t {
    String = 1,
    Int16 = 2,
    Int32 = 3,
    UInt16 = 4,
    Boolean = 5,
    Float = 6,
    Currency = 7,
    PackedDecimal = 8,
    Date = 9,
    Time = 10,
    DateTime = 11,
    AutoIncrement = 12,
    Blob = 13,
    Memo = 14,
    Graphic = 15,
    FormattedMemo = 16,
    OleObject = 17,
    DbaseOleObject = 18,
    TypedBinary = 19,
    WideString = 20,
    Int64 = 21,
};

// How a kind's values are laid out in a record.
enum class FieldEncoding {
    String,     // 32-bit length n, n bytes: the characters and a zero byte
    Fixed,      // flag byte (1 present, 0 null; not in version 0 files), then the data size's bytes
    Blob,       // 32-bit length n, n bytes
    WideString, // 32-bit character count n; when n > 0 a flag byte and 2n bytes of UTF-16
};
// Any code outside the table counts as a fixed kind, so its values can still be passed over.
FieldEncoding encodingOf(uint16_t code);
// Data size of a fixed kind whose size does not depend on the field (0 for the others).
int32_t fixedSizeOf(FieldKind kind);

struct FieldDef {
    QString name;
    FieldKind kind = FieldKind::String;
    // Characters of a string or wide string; bytes of a packed decimal or blob kind. Unused by
    // the other fixed kinds, whose size the kind gives.
    int32_t size = 0;

    // The data size the descriptor states: characters + 1 for a string, the declared characters
    // of a wide string, the kind's size for the fixed kinds.
    int32_t dataSize() const;
};
using DatasetSchema = QList<FieldDef>;

// A value as read for one field of the schema: its bytes inside the file, up to the field's
// buffer (a string's characters may be followed by its zero byte; a fixed value may be shorter
// than the field's size, the missing bytes counting as zero).
struct FieldValue {
    bool present = false;
    const char* data = nullptr;
    qsizetype size = 0;

    // The little-endian value of a fixed field, zero-extended from the bytes read.
    template <typename T> T fixed() const {
        T value{};
        if (data && size > 0)
            std::memcpy(&value, data, size < qsizetype(sizeof(T)) ? size_t(size) : sizeof(T));
        return value;
    }
    // The characters of a string value: up to its first zero byte, at most maxCharacters.
    QByteArrayView stringBytes(int32_t maxCharacters) const;
};

// What keeps a file from being whole. A file is damaged when its records do not account for
// all of its bytes, whatever its counts say.
enum class DatasetDamage {
    None,
    Empty,     // no bytes at all: not even the header of an empty table
    CutHeader, // the file ends inside its header or before its last descriptor
    CutRecord, // the end of the file cuts the last record
    BadRecord, // a record's bytes are not values: a string whose zero byte is not its last
               // byte (a length that swallows the next records), a null flag other than 0 or 1
};

struct DatasetReadResult {
    Status status = Status::success();
    double version = 0;     // as the reader uses it: 0 without header, at least 1.0 with one
    int descriptors = 0;    // descriptors read
    int boundFields = 0;    // descriptors bound to a field of the schema
    qsizetype records = 0;  // records delivered
    bool cutRecord = false; // the end of the file cut the last record, which was dropped
    DatasetDamage damage = DatasetDamage::None;
    // Bytes after the last record read: a cut or bad record and everything after it, or the
    // rest of a cut descriptor list or header.
    qsizetype unreadBytes = 0;
    bool damaged() const { return damage != DatasetDamage::None; }
};

// Reads the file's bytes against a schema. Descriptors are bound to the schema's fields by
// name without regard to letter case; values of unbound descriptors are passed over. Each
// complete record is handed to onRecord with one value per schema field (a field the file
// lacks is null). Nothing is read outside bytes and nothing is allocated from a stored length.
// Reading stops at the first record that does not fit in the bytes left or whose bytes are not
// values; those bytes are counted as unread and the result says what the damage is.
// Fails only for a descriptor name over 255 bytes or a negative data size ("The data is
// incorrect").
DatasetReadResult readDataset(QByteArrayView bytes, const DatasetSchema& schema,
                              const std::function<void(std::span<const FieldValue>)>& onRecord);

struct DatasetSalvageResult {
    Status status = Status::success();
    qsizetype kept = 0;         // records keep took
    qsizetype dropped = 0;      // whole records keep refused
    qsizetype skippedBytes = 0; // bytes that were part of no whole record
};

// Reads what can be read of a damaged file. Like readDataset, but past a record that is cut
// or whose bytes are not values it looks, byte by byte, for the next place where a whole
// record starts that keep takes, and goes on from there. keep is handed every whole record
// and returns whether it took it; records it refuses in the run of the file count as dropped,
// those it refuses while looking for the next record count as skipped bytes.
DatasetSalvageResult salvageDataset(QByteArrayView bytes, const DatasetSchema& schema,
                                    const std::function<bool(std::span<const FieldValue>)>& keep);

// Appends a dataset file to a byte array: the header once, then each record's values in
// schema order.
class DatasetWriter {
public:
    explicit DatasetWriter(QByteArray& out) : m_out(out) {}

    void writeHeader(const DatasetSchema& schema);
    // A string value of the given characters (null and empty are both written as n = 1).
    void writeString(QByteArrayView characters);
    void writeFixed(bool present, const void* data, int32_t size);
    template <typename T> void writeFixed(bool present, T value) {
        writeFixed(present, &value, int32_t(sizeof(T)));
    }
    void writeBlob(QByteArrayView bytes);
    void writeWideString(bool present, QStringView text);

    void writeInt32(int32_t value) { m_out.append(reinterpret_cast<const char*>(&value), 4); }
    void writeUInt16(uint16_t value) { m_out.append(reinterpret_cast<const char*>(&value), 2); }

private:
    QByteArray& m_out;
};

inline Phrase dataIncorrectMessage() {
    return Phrase(msg::DataIncorrect);
}

} // namespace vantrel
