/*
 * Converts between CSV text and lists of fields. parseCsv walks the text once with a single index,
 * building one record per outer turn and one field per inner turn, while a line counter serves the
 * error messages. csvLine does the reverse for one record.
 */
#include "Csv.h"

namespace vantrel {

// On failure the records parsed before the bad line stay in the list, so the status has to be
// checked before they are used.
Status parseCsv(QStringView text, QList<CsvRecord>& records) {
    records.clear();
    int line = 1;
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n) {
        CsvRecord record;
        record.line = line;
        bool endOfRecord = false;
        while (!endOfRecord) {
            QString field;
            if (i < n && text[i] == QLatin1Char('"')) {
                const int startLine = line;
                ++i;
                for (;;) {
                    if (i >= n)
                        return Status::failure(
                            QStringLiteral("line %1: a quoted field is not closed").arg(startLine));
                    if (text[i] == QLatin1Char('"')) {
                        if (i + 1 < n && text[i + 1] == QLatin1Char('"')) {
                            field += QLatin1Char('"');
                            i += 2;
                            continue;
                        }
                        ++i;
                        break;
                    }
                    // Line breaks inside quotes belong to the field but still count, so the next
                    // record gets its true starting line.
                    if (text[i] == QLatin1Char('\n'))
                        ++line;
                    field += text[i++];
                }
                if (i < n && text[i] != QLatin1Char(',') && text[i] != QLatin1Char('\r') &&
                    text[i] != QLatin1Char('\n'))
                    return Status::failure(
                        QStringLiteral("line %1: text after the closing quote of a field")
                            .arg(line));
            } else {
                while (i < n && text[i] != QLatin1Char(',') && text[i] != QLatin1Char('\r') &&
                       text[i] != QLatin1Char('\n'))
                    field += text[i++];
            }
            record.fields << field;
            // Going round again after a comma, even at the end of the text, keeps a trailing empty
            // field: "a," gives "a" and "".
            if (i < n && text[i] == QLatin1Char(',')) {
                ++i;
                continue;
            }
            // End of the record: CRLF, LF, a lone CR, or the end of the text.
            if (i < n && text[i] == QLatin1Char('\r'))
                ++i;
            if (i < n && text[i] == QLatin1Char('\n'))
                ++i;
            ++line;
            endOfRecord = true;
        }
        // A line holding just a pair of quotes also parses to one empty field and is skipped like
        // an empty line.
        const bool blank = record.fields.size() == 1 && record.fields.first().isEmpty();
        if (!blank)
            records << record;
    }
    return Status::success();
}

QString csvLine(const QStringList& fields) {
    QStringList quoted;
    quoted.reserve(fields.size());
    for (const QString& f : fields) {
        if (f.contains(QLatin1Char(',')) || f.contains(QLatin1Char('"')) ||
            f.contains(QLatin1Char('\n')) || f.contains(QLatin1Char('\r')) ||
            f.startsWith(QLatin1Char(' ')) || f.endsWith(QLatin1Char(' '))) {
            QString q = f;
            // Inner quotes are doubled before the outer ones are added: a"b becomes "a""b".
            q.replace(QLatin1Char('"'), QLatin1String("\"\""));
            quoted << QLatin1Char('"') + q + QLatin1Char('"');
        } else {
            quoted << f;
        }
    }
    return quoted.join(QLatin1Char(',')) + QLatin1String("\r\n");
}

} // namespace vantrel
