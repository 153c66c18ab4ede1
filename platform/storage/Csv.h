#pragma once
// Comma-separated values as RFC 4180 has them: fields separated by commas, records by line
// breaks (CRLF, or LF alone), a field in double quotes may hold commas, line breaks and
// doubled quotes.

#include "Result.h"

#include <QList>
#include <QStringList>

namespace vantrel {

struct CsvRecord {
    int line = 0; // the line the record starts on, from 1
    QStringList fields;
};

// Splits text into records; blank lines are skipped. Fails with "line N: ..." for an
// unterminated quoted field or text after a closing quote.
Status parseCsv(QStringView text, QList<CsvRecord>& records);
// One record as a line ending in CRLF, quoting the fields that need it.
QString csvLine(const QStringList& fields);

} // namespace vantrel
