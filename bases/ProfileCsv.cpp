/*
 * Turns CSV text into profile rows, adds such rows to a table and writes a table back as CSV.
 * Reading and adding are separate steps: readProfileCsv judges the form of the text, while
 * importProfiles puts each row through addProfile, which judges the names. A row carries its line
 * number from the first step to the second, so that both can report a refusal by line.
 */
#include "ProfileCsv.h"

#include <QStringDecoder>

namespace vantrel {

namespace {

Status lineError(int line, const QString& message) {
    return Status::failure(QStringLiteral("line %1: %2").arg(line).arg(message));
}

// True is male and false is female; an empty or unknown text gives no value, which the caller must
// tell apart from false.
std::optional<bool> parseSex(const QString& text) {
    const QString s = text.trimmed().toLower();
    if (s == QLatin1String("m") || s == QLatin1String("male"))
        return true;
    if (s == QLatin1String("f") || s == QLatin1String("female"))
        return false;
    return std::nullopt;
}

} // namespace

// After a failure in a record, rows holds the profiles read before it, so the list is complete
// only on success.
Status readProfileCsv(QByteArrayView utf8, QList<ProfileCsvRow>& rows) {
    rows.clear();
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString text = decoder(utf8);
    if (decoder.hasError())
        return Status::failure(QStringLiteral("the CSV text is not UTF-8"));
    // Left in place, a byte order mark would be part of the first header name, and that column
    // would not be found.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    QList<CsvRecord> records;
    if (Status s = parseCsv(text, records); !s)
        return s;
    if (records.isEmpty())
        return Status::failure(QStringLiteral("line 1: the header line name,birth,sex is missing"));

    const QStringList header = records.first().fields;
    auto column = [&header](const char* name) {
        for (qsizetype c = 0; c < header.size(); ++c)
            if (header[c].trimmed().compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
                return int(c);
        return -1;
    };
    const int nameColumn = column("name");
    const int birthColumn = column("birth");
    const int sexColumn = column("sex");
    if (nameColumn < 0 || birthColumn < 0 || sexColumn < 0)
        return lineError(records.first().line,
                         QStringLiteral("the header must name the columns name, birth and sex"));
    // A record must reach the rightmost of the three columns: the header sex,note,name,birth gives
    // the indexes 2, 3 and 0, so 4 fields are needed, and columns after them may be missing.
    const int needed = std::max({nameColumn, birthColumn, sexColumn}) + 1;

    for (qsizetype r = 1; r < records.size(); ++r) {
        const CsvRecord& record = records[r];
        if (record.fields.size() < needed)
            return lineError(record.line, QStringLiteral("expected %1 fields, found %2")
                                              .arg(needed)
                                              .arg(record.fields.size()));
        ProfileCsvRow row;
        row.line = record.line;
        // The name is taken as it stands, without trimming; an empty one passes here and is
        // refused by addProfile.
        row.profile.name = record.fields[nameColumn];
        row.profile.birth = Date::fromIso(record.fields[birthColumn]);
        if (!row.profile.birth.isValid())
            return lineError(record.line,
                             QStringLiteral("birth '%1' is not a date of the form YYYY-MM-DD")
                                 .arg(record.fields[birthColumn]));
        const std::optional<bool> male = parseSex(record.fields[sexColumn]);
        if (!male)
            return lineError(
                record.line,
                QStringLiteral("sex '%1' is neither M nor F").arg(record.fields[sexColumn]));
        row.profile.male = *male;
        rows << row;
    }
    return Status::success();
}

Status importProfiles(ProfileTable& table, const QList<ProfileCsvRow>& rows) {
    // The rows go into a copy that replaces the table only once the last is added. Each row is
    // checked against that copy, which already holds the rows before it.
    ProfileTable updated = table;
    for (const ProfileCsvRow& row : rows) {
        const Result<int> added = addProfile(updated, row.profile);
        if (!added)
            return lineError(row.line, added.message());
    }
    table = std::move(updated);
    return Status::success();
}

QByteArray writeProfileCsv(const ProfileTable& table) {
    QString text =
        csvLine({QStringLiteral("name"), QStringLiteral("birth"), QStringLiteral("sex")});
    for (int i = 0; i < table.count(); ++i) {
        const ProfileRecord r = table.at(i);
        // A date lacking any of its three parts becomes an empty field. Zero padding keeps the
        // form fixed: 5 March 1987 gives 1987-03-05.
        const QString birth = (r.day && r.month && r.year)
                                  ? QStringLiteral("%1-%2-%3")
                                        .arg(*r.year, 4, 10, QLatin1Char('0'))
                                        .arg(*r.month, 2, 10, QLatin1Char('0'))
                                        .arg(*r.day, 2, 10, QLatin1Char('0'))
                                  : QString();
        const QString sex =
            r.male ? (*r.male ? QStringLiteral("M") : QStringLiteral("F")) : QString();
        text += csvLine({r.firstLast, birth, sex});
    }
    return text.toUtf8();
}

} // namespace vantrel
