/*
 * Reads and writes tab-separated text whose first line names the columns, for a list of typed
 * fields supplied by the caller. Loading splits the bytes into lines, matches the header to the
 * fields and then converts each cell; saving runs the other way and builds all the bytes before it
 * turns to the file. One bad line fails the whole load, so a caller never gets part of a list. An
 * empty cell stands for an unset value in both directions.
 */
#include "DatasetTextFile.h"

#include "AtomicSave.h"
#include "IcqFiles.h"
#include "MessageTexts.h"
#include "WholeFile.h"

namespace vantrel::icq {

namespace {

// These lists hold a few thousand lines at most.
constexpr qint64 kMaxTextFileBytes = qint64(64) << 20;

// The last line end leaves an empty piece after the split, which is dropped: "a\r\nb\r\n" splits
// into "a\r", "b\r" and "" and ends as "a" and "b". Empty input ends as no lines at all. Splitting
// undecoded bytes needs a code page in which tab, CR and LF are single bytes that mean nothing
// else.
QList<QByteArray> splitLines(const QByteArray& bytes) {
    QList<QByteArray> lines = bytes.split('\n');
    for (QByteArray& line : lines)
        if (line.endsWith('\r'))
            line.chop(1);
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

Result<QVariant> convert(const QString& text, const TextField& field) {
    switch (field.type) {
    case TextFieldType::Text:
        return QVariant(text);
    case TextFieldType::Integer: {
        bool ok = false;
        const qint64 value = text.toLongLong(&ok, 10);
        // toLongLong() accepts a leading plus, which valueText() never writes, so it is refused
        // here. Digits too large for 64 bits already clear ok. With limits of -32768 and 32767,
        // "32767" passes and "32768" fails.
        if (!ok || text.startsWith(QLatin1Char('+')) || value < field.minimum ||
            value > field.maximum)
            return Result<QVariant>::failure(
                msg::ValueNotWholeNumber,
                {text, QString::number(field.minimum), QString::number(field.maximum)});
        return QVariant(value);
    }
    case TextFieldType::Boolean:
        if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
            return QVariant(true);
        if (text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
            return QVariant(false);
        return Result<QVariant>::failure(msg::ValueNotTrueOrFalse, {text});
    }
    return QVariant();
}

QString valueText(const QVariant& value, TextFieldType type) {
    // Unset has to be caught first: toLongLong() and toBool() would turn it into "0" or "False",
    // and the next read would take that for a real value.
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
    using Failure = Result<QList<TextRecord>>;
    const QList<QByteArray> lines = splitLines(bytes);
    QList<TextRecord> records;
    if (lines.isEmpty())
        return records;
    // Every line the program writes ends with its line end: a last line without one was cut.
    if (!bytes.endsWith('\n'))
        return Failure::failure(msg::TextFileLastLineCut, {what, QString::number(lines.size())});
    // Column -> field index. The header must name every field once and nothing else: a column
    // that was not understood would be lost at the next write.
    QList<int> columnField;
    QStringList expected;
    for (const TextField& field : fields)
        expected << field.name;
    const QList<QByteArray> names = lines.first().split('\t');
    Phrase problem;
    for (const QByteArray& name : names) {
        const QString text = codePage.decode(name);
        int index = -1;
        for (int f = 0; f < fields.size() && index < 0; ++f)
            if (fields[f].name.compare(text, Qt::CaseInsensitive) == 0)
                index = f;
        if (index < 0 && problem.isEmpty())
            problem = Phrase(msg::ColumnUnknown, {text});
        else if (index >= 0 && columnField.contains(index) && problem.isEmpty())
            problem = Phrase(msg::ColumnTwice, {text});
        // An unknown name adds -1, but problem is set by then and the function returns before a
        // cell is read, so the cell loop meets only valid field indices.
        columnField << index;
    }
    for (int f = 0; f < fields.size() && problem.isEmpty(); ++f)
        if (!columnField.contains(f))
            problem = Phrase(msg::ColumnMissing, {fields[f].name});
    if (!problem.isEmpty())
        return Failure::failure(msg::TextFileColumnsWrong,
                                {what, expected.join(QStringLiteral(", ")), problem});
    // Index 0 is the header, so data starts at 1 and messages give n + 1, the line number counted
    // from 1. Blank lines are skipped but still counted.
    for (qsizetype n = 1; n < lines.size(); ++n) {
        if (lines[n].isEmpty())
            continue;
        TextRecord record(fields.size());
        const QList<QByteArray> values = lines[n].split('\t');
        if (values.size() < columnField.size())
            return Failure::failure(msg::TextFileLineShort,
                                    {what, QString::number(n + 1), QString::number(values.size()),
                                     QString::number(columnField.size())});
        for (qsizetype c = 0; c < values.size() && c < columnField.size(); ++c) {
            // Cells follow the file's own column order: with the fields Profile, UIN, Cmp and a
            // header of UIN, Cmp, Profile, columnField is 1, 2, 0 and the first cell lands in
            // record[1].
            const int f = columnField[c];
            // The field stays an invalid QVariant; convert() would refuse an empty number or
            // boolean.
            if (values[c].isEmpty())
                continue;
            const Result<QVariant> value = convert(codePage.decode(values[c]), fields[f]);
            if (!value)
                return Failure(Status::failure(Phrase::joined(
                    QStringLiteral("%1, line %2, %3: %4"),
                    {what, QString::number(n + 1), fields[f].name, value.phrase()})));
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
    lines << names.join(QLatin1Char('\t'));
    for (const TextRecord& record : records) {
        QStringList values;
        for (qsizetype f = 0; f < fields.size(); ++f) {
            const QString text = valueText(record.value(f), fields[f].type);
            // A tab would shift the cells after it and a line break would split the record at the
            // next read, so such a value fails the whole text.
            if (text.contains(QLatin1Char('\t')) || text.contains(QLatin1Char('\r')) ||
                text.contains(QLatin1Char('\n')))
                return Result<QByteArray>::failure(msg::ValueHoldsLineBreak,
                                                   {fields[f].name, text});
            values << text;
        }
        lines << values.join(QLatin1Char('\t'));
    }
    QByteArray out;
    for (const QString& line : lines) {
        const auto bytes = codePage.encode(line);
        if (!bytes)
            return Result<QByteArray>::failure(
                msg::TextNotInCodePage,
                {line, codePage.name(), codePage.unstorableCharacters(line).join(QString())});
        out += *bytes + "\r\n";
    }
    return out;
}

Result<QList<TextRecord>> loadDatasetTextFile(const QString& path, const TextFieldList& fields,
                                              const CodePage& codePage) {
    const Result<QByteArray> bytes = readWholeFile(path, kMaxTextFileBytes);
    if (!bytes)
        return bytes.status();
    return parseDatasetText(*bytes, fields, codePage, path);
}

Status saveDatasetTextFile(const QString& path, const TextFieldList& fields,
                           const QList<TextRecord>& records, const CodePage& codePage) {
    // saveIcqFile() is reached only with complete bytes, so a value that cannot be written leaves
    // the existing file alone.
    const Result<QByteArray> bytes = datasetText(fields, records, codePage);
    if (!bytes)
        return Status::failure(msg::CannotSavePath, {path, bytes.phrase()});
    return saveIcqFile(path, *bytes);
}

} // namespace vantrel::icq
