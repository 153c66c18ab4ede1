/*
 * Turns dataset records into rows of QVariant values and back. On reading, readDataset binds the
 * bytes to the table's schema and calls back once a record, where the values are converted by
 * field kind. On writing, the header goes first and the rows follow field by field in schema
 * order. The two switches over the kind mirror each other, so a change to a kind's form in one
 * needs the same change in the other. Rows and bytes are built aside and handed over only on
 * success, so a failure leaves the caller's table or buffer as it was.
 */
#include "DatasetTable.h"

#include "AtomicSave.h"
#include "WholeFile.h"

#include <QDateTime>

#include <cmath>

namespace vantrel {

namespace {

constexpr int64_t kDayMs = 86'400'000;
// Julian day of the day before 1 January of year 1, the origin of the stored day numbers.
constexpr int64_t kJulianDayOffset = 1'721'425;

// Stored day 1 becomes Julian day 1'721'426, which is 1 January of year 1; storedDayOf is the
// exact inverse.
QDate dateFromStoredDay(int64_t day) {
    return QDate::fromJulianDay(day + kJulianDayOffset);
}
int64_t storedDayOf(const QDate& date) {
    return date.toJulianDay() - kJulianDayOffset;
}

// A null field, or one the file lacks, becomes an invalid QVariant. The other results are copies,
// since the value only points into the file's bytes.
QVariant toVariant(const FieldDef& field, const FieldValue& v, const CodePage& codePage) {
    if (!v.present)
        return {};
    switch (field.kind) {
    case FieldKind::String:
        return codePage.decode(v.stringBytes(field.size).toByteArray());
    case FieldKind::Int16:
        return int(v.fixed<int16_t>());
    case FieldKind::Int32:
    case FieldKind::AutoIncrement:
        return int(v.fixed<int32_t>());
    case FieldKind::UInt16:
        return int(v.fixed<uint16_t>());
    // Any nonzero 16-bit value reads as true; writeValue stores true as 1.
    case FieldKind::Boolean:
        return v.fixed<uint16_t>() != 0;
    case FieldKind::Float:
    case FieldKind::Currency:
        return v.fixed<double>();
    case FieldKind::Int64:
        return qint64(v.fixed<int64_t>());
    case FieldKind::Date:
        return dateFromStoredDay(v.fixed<int32_t>());
    case FieldKind::Time:
        return QTime::fromMSecsSinceStartOfDay(v.fixed<int32_t>());
    case FieldKind::DateTime:
        return dateTimeFromStored(v.fixed<double>());
    case FieldKind::WideString: {
        // The file's bytes need not be aligned for 16-bit access.
        QString text(v.size / 2, Qt::Uninitialized);
        // The text length comes from the bytes read, not from the field's size, and an odd last
        // byte is left out.
        std::memcpy(text.data(), v.data, size_t(text.size()) * 2);
        return text;
    }
    default: // packed decimal and the blob kinds
        return QByteArray(v.data, v.size);
    }
}

// Writes one value in the layout of its kind. Where a kind has a null flag, the value bytes of a
// null are still written, so the record keeps its width.
Status writeValue(DatasetWriter& out, const FieldDef& field, const QVariant& value,
                  const CodePage& codePage) {
    const bool present = value.isValid() && !value.isNull();
    switch (field.kind) {
    case FieldKind::String: {
        const QString text = present ? value.toString() : QString();
        const Phrase problem = textFieldProblem(text, field.size, codePage, field.name);
        if (!problem.isEmpty())
            return Status::failure(problem);
        // Strings carry no null flag, so null and empty give the same bytes. The dereference
        // relies on textFieldProblem having refused text the code page cannot store.
        out.writeString(*codePage.encode(text));
        break;
    }
    case FieldKind::Int16:
        // writeFixed takes the number of bytes from the argument's type, so the casts in these
        // cases set the stored width: two bytes here, four for Int32, eight for Int64.
        out.writeFixed(present, int16_t(value.toInt()));
        break;
    case FieldKind::Int32:
    case FieldKind::AutoIncrement:
        out.writeFixed(present, int32_t(value.toInt()));
        break;
    case FieldKind::UInt16:
        out.writeFixed(present, uint16_t(value.toUInt()));
        break;
    case FieldKind::Boolean:
        out.writeFixed(present, uint16_t(value.toBool() ? 1 : 0));
        break;
    case FieldKind::Float:
    case FieldKind::Currency:
        out.writeFixed(present, value.toDouble());
        break;
    case FieldKind::Int64:
        out.writeFixed(present, int64_t(value.toLongLong()));
        break;
    case FieldKind::Date:
        out.writeFixed(present, int32_t(storedDayOf(value.toDate())));
        break;
    case FieldKind::Time:
        out.writeFixed(present, int32_t(value.toTime().msecsSinceStartOfDay()));
        break;
    case FieldKind::DateTime:
        out.writeFixed(present, dateTimeToStored(value.toDateTime()));
        break;
    case FieldKind::WideString:
        out.writeWideString(present, value.toString());
        break;
    case FieldKind::PackedDecimal: {
        QByteArray bytes = present ? value.toByteArray() : QByteArray();
        // The record must hold exactly the bytes the descriptor states, so a short value is padded
        // with zero bytes and a long one is cut. With a data size of 8, a value of 5 bytes gets 3
        // zeros and a null is 8 zeros.
        bytes.resize(field.dataSize(), '\0');
        out.writeFixed(present, bytes.constData(), int32_t(bytes.size()));
        break;
    }
    default:
        out.writeBlob(present ? value.toByteArray() : QByteArray());
    }
    return Status::success();
}

} // namespace

// One second past midnight on day 1 is 1 * 86'400'000 + 1000 = 86'401'000. Present-day values are
// near 6.4e13, well within the whole numbers a double holds exactly.
double dateTimeToStored(const QDateTime& value) {
    return double(storedDayOf(value.date())) * double(kDayMs) +
           double(value.time().msecsSinceStartOfDay());
}

QDateTime dateTimeFromStored(double stored) {
    // Far outside any calendar (or not a number): no date.
    if (!std::isfinite(stored) || std::fabs(stored) > 1e17)
        return {};
    // Rounding down, not toward zero, keeps the time of day from going negative before day 0: a
    // stored -1 gives day -1 and 86'399'999 ms, the last millisecond of that day.
    const double day = std::floor(stored / double(kDayMs));
    const int ms = int(stored - day * double(kDayMs));
    return QDateTime(dateFromStoredDay(int64_t(day)), QTime::fromMSecsSinceStartOfDay(ms));
}

// Characters are checked before length, so a text that fails both is reported for its characters.
// A text of exactly maxCharacters fits.
Phrase textFieldProblem(const QString& text, int32_t maxCharacters, const CodePage& codePage,
                        const QString& what) {
    const QStringList unstorable = codePage.unstorableCharacters(text);
    if (!unstorable.isEmpty())
        return Phrase(msg::FieldNotInCodePage,
                      {what, text, codePage.name(), unstorable.join(QLatin1String("\", \""))});
    if (text.size() > maxCharacters)
        return Phrase(msg::FieldTooLong,
                      {what, text, QString::number(text.size()), QString::number(maxCharacters)});
    return {};
}

// A cut or bad record does not make the status fail: the rows before it are stored, and the caller
// learns of the damage from the result.
DatasetReadResult readDatasetTable(QByteArrayView bytes, const CodePage& codePage,
                                   DatasetTable& table) {
    QList<QVariantList> rows;
    const DatasetSchema& schema = table.schema;
    DatasetReadResult result = readDataset(bytes, schema, [&](std::span<const FieldValue> values) {
        QVariantList row;
        row.reserve(schema.size());
        for (qsizetype f = 0; f < schema.size(); ++f)
            row << toVariant(schema[f], values[size_t(f)], codePage);
        rows << row;
    });
    if (result.status)
        table.rows = std::move(rows);
    return result;
}

Status writeDatasetTable(const DatasetTable& table, const CodePage& codePage, QByteArray& out) {
    QByteArray bytes;
    DatasetWriter writer(bytes);
    writer.writeHeader(table.schema);
    for (const QVariantList& row : table.rows) {
        for (qsizetype f = 0; f < table.schema.size(); ++f) {
            // A row shorter than the schema is filled up with nulls and values past the schema are
            // ignored, because a record must hold one value per descriptor.
            const Status s =
                writeValue(writer, table.schema[f], f < row.size() ? row[f] : QVariant(), codePage);
            if (!s)
                return s;
        }
    }
    out = std::move(bytes);
    return Status::success();
}

Status loadDatasetFile(const QString& path, const CodePage& codePage, DatasetTable& table) {
    const Result<QByteArray> bytes = readWholeFile(path, kMaxDatasetFileBytes);
    if (!bytes)
        return bytes.status();
    const DatasetReadResult result = readDatasetTable(*bytes, codePage, table);
    // The reader knows only bytes, so the path is put before its message here.
    if (!result.status)
        return Status::failure(
            Phrase::joined(QStringLiteral("%1: %2"), {path, result.status.phrase()}));
    return Status::success();
}

// The whole file is encoded in memory first, so a text that cannot be stored fails before anything
// is written to disk.
Status saveDatasetFile(const QString& path, const CodePage& codePage, const DatasetTable& table) {
    QByteArray bytes;
    if (Status s = writeDatasetTable(table, codePage, bytes); !s)
        return s;
    return saveWholeFile(path, bytes);
}

} // namespace vantrel
