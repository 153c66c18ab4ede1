/*
 * Converts between tab-separated text with a header line and lists of typed records. Reading
 * splits the bytes into lines, matches the header's columns to the caller's fields and converts
 * each cell by its field's type; writing goes the opposite way in field order. Either direction
 * stops at the first bad value and returns an error instead of a partial result, so a caller never
 * gets or saves half a list.
 */
#include "DatasetTextFile.h"

#include "AtomicSave.h"
#include "WholeFile.h"

namespace vantrel::icq {

namespace {

// These lists hold a few thousand lines at most.
constexpr qint64 kMaxTextFileBytes = qint64(64) << 20;

// Accepts both CRLF and LF endings. The text "a\r\nb\r\n" splits into three pieces, the last one
// empty; that piece is dropped and a and b remain. Empty input gives no lines at all.
QList<QByteArray> splitLines(const QByteArray& bytes) {
    QList<QByteArray> lines = bytes.split('\n');
    for (QByteArray& line : lines)
        if (line.endsWith('\r'))
            line.chop(1);
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// Turns one non-empty cell into a value, or into a message that the caller extends with the place
// in the file.
Result<QVariant> convert(const QString& text, const TextField& field) {
    switch (field.type) {
    case TextFieldType::Text:
        return QVariant(text);
    case TextFieldType::Integer: {
        bool ok = false;
        const qint64 value = text.toLongLong(&ok, 10);
        // The number parser accepts a leading plus, so that is refused separately. With a range of
        // -32768 to 32767, "-5" passes while "+5" and "40000" fail.
        if (!ok || text.startsWith(QLatin1Char('+')) || value < field.minimum ||
            value > field.maximum)
            return Result<QVariant>::failure(
                QStringLiteral("\"%1\" is not a whole number from %2 to %3")
                    .arg(text)
                    .arg(field.minimum)
                    .arg(field.maximum));
        return QVariant(value);
    }
    case TextFieldType::Boolean:
        if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
            return QVariant(true);
        if (text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
            return QVariant(false);
        return Result<QVariant>::failure(
            QStringLiteral("\"%1\" is neither True nor False").arg(text));
    }
    return QVariant();
}

// The counterpart of convert. A missing value becomes an empty cell, which reading skips, so it
// comes back as missing; an empty text comes back that way too.
QString valueText(const QVariant& value, TextFieldType type) {
    if (!value.isValid() || value.isNull())
        return {};
    switch (type) {
    case TextFieldType::Text:
        return value.toString();
    case TextFieldType::Integer:
        return QString::number(value.toLongLong());
    case TextFieldType::Boolean:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    }
    return {};
}

} // namespace

Result<QList<TextRecord>> parseDatasetText(const QByteArray& bytes, const TextFieldList& fields,
                                           const CodePage& codePage, const QString& what) {
    const QList<QByteArray> lines = splitLines(bytes);
    QList<TextRecord> records;
    if (lines.isEmpty())
        return records;
    // Column -> field index, -1 for a column no field has.
    QList<int> columnField;
    // Columns may stand in any order. With the fields Profile, UIN, Cmp, a header of Cmp, X, UIN
    // gives 2, -1, 1, and the cells under X are ignored.
    for (const QByteArray& name : lines.first().split('\t')) {
        const QString text = codePage.decode(name);
        int index = -1;
        for (int f = 0; f < fields.size() && index < 0; ++f)
            if (fields[f].name.compare(text, Qt::CaseInsensitive) == 0)
                index = f;
        columnField << index;
    }
    for (qsizetype n = 1; n < lines.size(); ++n) {
        // Skips wholly empty lines only; a line of nothing but tabs still gives a record, with no
        // values set.
        if (lines[n].isEmpty())
            continue;
        // Sized by the fields and not by the line, so callers can index each field even when the
        // line is short or a column is absent.
        TextRecord record(fields.size());
        const QList<QByteArray> values = lines[n].split('\t');
        // Cells beyond the header's columns are dropped, and a short line simply leaves its last
        // fields unset.
        for (qsizetype c = 0; c < values.size() && c < columnField.size(); ++c) {
            const int f = columnField[c];
            if (f < 0 || values[c].isEmpty())
                continue;
            const Result<QVariant> value = convert(codePage.decode(values[c]), fields[f]);
            if (!value)
                return Result<QList<TextRecord>>::failure(
                    QStringLiteral("%1, line %2, %3: %4")
                        .arg(what)
                        .arg(n + 1)
                        .arg(fields[f].name, value.message()));
            record[f] = *value;
        }
        records << record;
    }
    return records;
}

Result<QByteArray> datasetText(const TextFieldList& fields, const QList<TextRecord>& records,
                               const CodePage& codePage) {
    QStringList lines;
    QStringList names;
    for (const TextField& field : fields)
        names << field.name;
    // Written even without records, so an empty list still produces a file with its header.
    lines << names.join(QLatin1Char('\t'));
    for (const TextRecord& record : records) {
        QStringList values;
        for (qsizetype f = 0; f < fields.size(); ++f) {
            // A record shorter than the field list gives invalid values for the rest, and these
            // become empty cells.
            const QString text = valueText(record.value(f), fields[f].type);
            // The format has no escaping: a tab would shift the cells after it and a line break
            // would cut the record in two, so such a text is refused.
            if (text.contains(QLatin1Char('\t')) || text.contains(QLatin1Char('\r')) ||
                text.contains(QLatin1Char('\n')))
                return Result<QByteArray>::failure(
                    QStringLiteral("%1 \"%2\" holds a tab or line break")
                        .arg(fields[f].name, text));
            values << text;
        }
        lines << values.join(QLatin1Char('\t'));
    }
    QByteArray out;
    for (const QString& line : lines) {
        // Encoding line by line lets the message quote the line that failed and name its
        // unstorable characters.
        const auto bytes = codePage.encode(line);
        if (!bytes)
            return Result<QByteArray>::failure(
                QStringLiteral("\"%1\" has characters the code page %2 cannot store: %3")
                    .arg(line, codePage.name(),
                         codePage.unstorableCharacters(line).join(QString())));
        // The last line gets an ending too, which is why splitLines drops one empty piece at the
        // end.
        out += *bytes + "\r\n";
    }
    return out;
}

Result<QList<TextRecord>> loadDatasetTextFile(const QString& path, const TextFieldList& fields,
                                              const CodePage& codePage) {
    const Result<QByteArray> bytes = readWholeFile(path, kMaxTextFileBytes);
    if (!bytes)
        return bytes.status();
    // The path is passed as the name that conversion errors begin with.
    return parseDatasetText(*bytes, fields, codePage, path);
}

Status saveDatasetTextFile(const QString& path, const TextFieldList& fields,
                           const QList<TextRecord>& records, const CodePage& codePage) {
    // The whole text is built before the file is touched, so a value that cannot be stored leaves
    // the existing file as it was.
    const Result<QByteArray> bytes = datasetText(fields, records, codePage);
    if (!bytes)
        return Status::failure(QStringLiteral("Cannot save %1: %2").arg(path, bytes.message()));
    return saveWholeFile(path, *bytes);
}

} // namespace vantrel::icq
