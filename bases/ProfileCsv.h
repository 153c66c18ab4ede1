#pragma once
// Profiles as CSV text (UTF-8, RFC 4180): a header line naming the columns name, birth and sex
// (in any order, other columns ignored), then one profile a line with the birth date as
// YYYY-MM-DD and the sex as M or F.

#include "Csv.h"
#include "ProfileEditing.h"

namespace vantrel {

// The largest CSV file read: room for every profile of a base of ten million.
constexpr qint64 kMaxCsvFileBytes = qint64(1) << 30;

struct ProfileCsvRow {
    int line = 0;
    ProfileInput profile;
};

// The profiles of CSV text; fails with "line N: ..." at the first bad line.
Status readProfileCsv(QByteArrayView utf8, QList<ProfileCsvRow>& rows);
// Adds the rows with the rules of the Add Profile action; fails with "line N: ..." at the
// first refused row, and then the table is left as it was.
Status importProfiles(ProfileTable& table, const QList<ProfileCsvRow>& rows);
// The whole table as CSV in table order; null values are empty fields.
QByteArray writeProfileCsv(const ProfileTable& table);

} // namespace vantrel
