#include "DatasetFormat.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <vector>

static_assert(std::endian::native == std::endian::little,
              "dataset files are little-endian and read by copying bytes");

namespace vantrel {

// Relies on the blob kinds holding the unbroken codes 13 to 19. Int64, code 21, reaches the last
// return together with the codes that have no kind.
FieldEncoding encodingOf(uint16_t code) {
    if (code == uint16_t(FieldKind::String))
        return FieldEncoding::String;
    if (code >= uint16_t(FieldKind::Blob) && code <= uint16_t(FieldKind::TypedBinary))
        return FieldEncoding::Blob;
    if (code == uint16_t(FieldKind::WideString))
        return FieldEncoding::WideString;
    return FieldEncoding::Fixed;
}

int32_t fixedSizeOf(FieldKind kind) {
    switch (kind) {
    case FieldKind::Int16:
    case FieldKind::UInt16:
    case FieldKind::Boolean:
        return 2;
    case FieldKind::Int32:
    case FieldKind::Date:
    case FieldKind::Time:
    case FieldKind::AutoIncrement:
        return 4;
    case FieldKind::Float:
    case FieldKind::Currency:
    case FieldKind::DateTime:
    case FieldKind::Int64:
        return 8;
    default:
        return 0;
    }
}

int32_t FieldDef::dataSize() const {
    switch (encodingOf(uint16_t(kind))) {
    case FieldEncoding::String:
        return size + 1;
    case FieldEncoding::WideString:
    case FieldEncoding::Blob:
        return size;
    case FieldEncoding::Fixed:
        break;
    }
    // Packed decimal is the one fixed kind whose width comes from the field definition;
    // fixedSizeOf would give 0 for it.
    return kind == FieldKind::PackedDecimal ? size : fixedSizeOf(kind);
}

QByteArrayView FieldValue::stringBytes(int32_t maxCharacters) const {
    if (!present || !data)
        return {};
    // The search stays within size, so a value without a zero byte is fine. "Anna" stored as 5
    // bytes gives n = 4, and a maxCharacters of 3 cuts that to "Ann".
    const void* zero = std::memchr(data, 0, size_t(size));
    qsizetype n = zero ? static_cast<const char*>(zero) - data : size;
    if (n > maxCharacters)
        n = maxCharacters;
    return QByteArrayView(data, n);
}

namespace {

// Reads forward through the file's bytes; every read checks the bytes left first.
class ByteCursor {
public:
    explicit ByteCursor(QByteArrayView bytes)
        : m_begin(bytes.data()), m_pos(bytes.data()), m_end(bytes.data() + bytes.size()) {}

    qsizetype left() const { return m_end - m_pos; }
    bool atEnd() const { return m_pos == m_end; }
    const char* position() const { return m_pos; }
    void rewind() { m_pos = m_begin; }
    void seek(const char* pos) { m_pos = pos; }

    // Takes n bytes; false (and nothing taken) when fewer are left.
    bool take(int64_t n, const char** data = nullptr) {
        // The 64-bit n is compared with the bytes left before the pointer moves, so a negative or
        // huge stored length is refused without computing an address outside the data.
        if (n < 0 || n > left())
            return false;
        if (data)
            *data = m_pos;
        m_pos += n;
        return true;
    }
    template <typename T> bool read(T& value) {
        const char* data;
        if (!take(sizeof(T), &data))
            return false;
        // Values lie at arbitrary offsets in the file, so they are copied out rather than read
        // through a cast pointer that might be misaligned.
        std::memcpy(&value, data, sizeof(T));
        return true;
    }

private:
    const char* m_begin;
    const char* m_pos;
    const char* m_end;
};

struct Descriptor {
    int32_t dataSize = 0;
    uint16_t code = 0;
    FieldEncoding encoding = FieldEncoding::Fixed;
    int field = -1;     // bound schema field, or -1
    int64_t buffer = 0; // larger of the stored and the field's data size
};

constexpr uint16_t kMaxNameLength = 255;

// The header and descriptors of a file, as read.
struct Layout {
    bool hasFlags = false;
    std::vector<Descriptor> descriptors;
};

// Reads the header and the descriptors into layout; result gets the version, the counts and
// the damage of a cut header. The cursor is left after the descriptors.
void readLayout(ByteCursor& in, const DatasetSchema& schema, Layout& layout,
                DatasetReadResult& result) {
    if (in.atEnd()) {
        result.damage = DatasetDamage::Empty;
        return;
    }
    // Header: "Ver" and the version, or nothing at all (version 0).
    const char* magic;
    if (in.take(3, &magic) && std::memcmp(magic, "Ver", 3) == 0) {
        double version = 0;
        if (!in.read(version)) {
            result.damage = DatasetDamage::CutHeader;
            return;
        }
        result.version = version >= 1.0 ? version : 1.0; // NaN included
    } else {
        in.rewind();
        result.version = 0;
    }
    layout.hasFlags = result.version > 0;

    // Descriptors; a short read ends the list early, and the file is damaged.
    int32_t count = 0;
    if (!in.read(count)) {
        result.damage = DatasetDamage::CutHeader;
        return;
    }
    std::vector<bool> fieldBound(size_t(schema.size()), false);
    for (int32_t i = 0; i < count; ++i) {
        Descriptor d;
        uint16_t nameLength = 0;
        const char* name = nullptr;
        if (!in.read(d.dataSize) || !in.read(d.code) || !in.read(nameLength)) {
            result.damage = DatasetDamage::CutHeader;
            break;
        }
        if (nameLength > kMaxNameLength || d.dataSize < 0) {
            result.status = Status::failure(dataIncorrectMessage());
            return;
        }
        if (!in.take(nameLength, &name)) {
            result.damage = DatasetDamage::CutHeader;
            break;
        }
        d.encoding = encodingOf(d.code);
        const qsizetype end = qsizetype(std::find(name, name + nameLength, '\0') - name);
        const QString fieldName = QString::fromLatin1(name, end);
        for (int f = 0; f < schema.size(); ++f) {
            if (!fieldBound[size_t(f)] &&
                schema[f].name.compare(fieldName, Qt::CaseInsensitive) == 0) {
                fieldBound[size_t(f)] = true;
                d.field = f;
                d.buffer = std::max<int64_t>(d.dataSize, schema[f].dataSize());
                ++result.boundFields;
                break;
            }
        }
        layout.descriptors.push_back(d);
    }
    result.descriptors = int(layout.descriptors.size());
}

enum class RecordRead { Whole, Cut, Bad };

// A string value is its characters followed by one zero byte: a zero byte before the last
// byte means the length took in bytes that are not this value's (the next records).
bool isStringValue(const char* data, int32_t n) {
    return n >= 1 && data[n - 1] == '\0' && std::memchr(data, 0, size_t(n - 1)) == nullptr;
}

// Reads one record from the cursor into values (one per schema field, cleared first).
RecordRead readRecord(ByteCursor& in, const Layout& layout, std::vector<FieldValue>& values) {
    std::fill(values.begin(), values.end(), FieldValue{});
    for (const Descriptor& d : layout.descriptors) {
        FieldValue v;
        switch (d.encoding) {
        case FieldEncoding::String:
        case FieldEncoding::Blob: {
            int32_t n = 0;
            const char* data;
            if (!in.read(n) || !in.take(n, &data))
                return RecordRead::Cut;
            if (d.encoding == FieldEncoding::String) {
                if (!isStringValue(data, n))
                    return RecordRead::Bad;
                // Longer than the buffer: the buffer's bytes are kept, the rest passed.
                v = {n >= 2, data, std::min<qsizetype>(n, d.buffer)};
            } else {
                v = {n > 0, data, n};
            }
            break;
        }
        case FieldEncoding::WideString: {
            // Passed over by its own layout: the count, then a flag and 2n bytes.
            int32_t n = 0;
            unsigned char flag = 0;
            const char* data = nullptr;
            if (!in.read(n) || n < 0 ||
                (n > 0 && (!in.read(flag) || !in.take(2 * int64_t(n), &data))))
                return RecordRead::Cut;
            if (flag > 1)
                return RecordRead::Bad;
            v = {n > 0 && flag != 0, data, 2 * qsizetype(n)};
            break;
        }
        case FieldEncoding::Fixed: {
            unsigned char flag = 1;
            const char* data;
            if ((layout.hasFlags && !in.read(flag)) || !in.take(d.dataSize, &data))
                return RecordRead::Cut;
            if (flag > 1)
                return RecordRead::Bad;
            v = {flag != 0, data, d.dataSize};
            break;
        }
        }
        if (d.field >= 0)
            values[size_t(d.field)] = v;
    }
    return RecordRead::Whole;
}

} // namespace

DatasetReadResult readDataset(QByteArrayView bytes, const DatasetSchema& schema,
                              const std::function<void(std::span<const FieldValue>)>& onRecord) {
    DatasetReadResult result;
    ByteCursor in(bytes);
    Layout layout;
    readLayout(in, schema, layout, result);
    if (!result.status)
        return result;
    const auto unread = [&result, &bytes](const char* from, DatasetDamage damage) {
        result.unreadBytes = qsizetype(bytes.data() + bytes.size() - from);
        if (result.unreadBytes > 0 && result.damage == DatasetDamage::None)
            result.damage = damage;
        return result;
    };
    // A cut descriptor list is followed by no records: the file ended inside it.
    if (result.damaged() || result.boundFields == 0)
        return unread(in.position(), DatasetDamage::BadRecord);

    // Records, until the end of the file or the first record that is cut or not values.
    std::vector<FieldValue> values(size_t(schema.size()));
    while (!in.atEnd()) {
        const char* recordStart = in.position();
        switch (readRecord(in, layout, values)) {
        case RecordRead::Cut:
            result.cutRecord = true;
            return unread(recordStart, DatasetDamage::CutRecord);
        case RecordRead::Bad:
            return unread(recordStart, DatasetDamage::BadRecord);
        case RecordRead::Whole:
            break;
        }
        if (in.position() == recordStart)
            break; // records of no bytes: nothing more to read
        onRecord(values);
        ++result.records;
    }
    return unread(in.position(), DatasetDamage::BadRecord);
}

DatasetSalvageResult salvageDataset(QByteArrayView bytes, const DatasetSchema& schema,
                                    const std::function<bool(std::span<const FieldValue>)>& keep) {
    DatasetSalvageResult result;
    DatasetReadResult header;
    ByteCursor in(bytes);
    Layout layout;
    readLayout(in, schema, layout, header);
    result.status = header.status;
    if (!header.status || header.damaged() || header.boundFields == 0) {
        result.skippedBytes = in.left();
        return result;
    }
    std::vector<FieldValue> values(size_t(schema.size()));
    bool inStep = true; // the last record read was whole, so this one starts where it ended
    while (!in.atEnd()) {
        const char* recordStart = in.position();
        if (readRecord(in, layout, values) == RecordRead::Whole && in.position() != recordStart) {
            if (keep(values)) {
                ++result.kept;
                inStep = true;
                continue;
            }
            if (inStep) {
                ++result.dropped;
                continue;
            }
        }
        // Out of step: try the next byte as the start of a record.
        inStep = false;
        ++result.skippedBytes;
        in.seek(recordStart + 1);
    }
    return result;
}

void DatasetWriter::writeHeader(const DatasetSchema& schema) {
    static constexpr double kVersion = 1.8;
    m_out.append("Ver", 3);
    m_out.append(reinterpret_cast<const char*>(&kVersion), 8);
    writeInt32(int32_t(schema.size()));
    for (const FieldDef& f : schema) {
        const QByteArray name = f.name.toLatin1();
        // The reader steps over fixed values by this size, so it must equal what writeFixed later
        // writes for the field.
        writeInt32(f.dataSize());
        writeUInt16(uint16_t(f.kind));
        // The stored length counts the zero byte: "Name" is written as 5, followed by 5 bytes.
        writeUInt16(uint16_t(name.size() + 1));
        m_out.append(name.constData(), name.size() + 1); // with its zero byte
    }
}

// "Anna" becomes the length 5, four characters and a zero byte, 9 bytes in all.
void DatasetWriter::writeString(QByteArrayView characters) {
    writeInt32(int32_t(characters.size() + 1));
    m_out.append(characters.data(), characters.size());
    m_out.append('\0');
}

// A null value still fills its full width with zeros, because the reader takes the descriptor's
// size whatever the flag says.
void DatasetWriter::writeFixed(bool present, const void* data, int32_t size) {
    m_out.append(present ? '\1' : '\0');
    if (present)
        m_out.append(static_cast<const char*>(data), size);
    else
        m_out.append(size, '\0');
}

void DatasetWriter::writeBlob(QByteArrayView bytes) {
    writeInt32(int32_t(bytes.size()));
    m_out.append(bytes.data(), bytes.size());
}

void DatasetWriter::writeWideString(bool present, QStringView text) {
    // Null and empty text both become a bare zero count without a flag byte, so they read back
    // alike, as null.
    if (!present || text.isEmpty()) {
        writeInt32(0);
        return;
    }
    writeInt32(int32_t(text.size()));
    m_out.append('\1');
    m_out.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
}

} // namespace vantrel
