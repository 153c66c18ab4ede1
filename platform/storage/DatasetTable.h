#pragma once
// A general in-memory table in the dataset file layout: a schema and rows of QVariant values,
// one per field (an invalid QVariant is a null value). Used for tables that are small or
// rarely written, such as message histories; the profile base has its own compact table.
//
// Values by kind: String and WideString QString; Int16, Int32, UInt16, AutoIncrement int;
// Int64 qint64; Boolean bool; Float and Currency double; Date QDate; Time QTime; DateTime
// QDateTime (local, without time zone); PackedDecimal and the blob kinds QByteArray.

#include "CodePage.h"
#include "DatasetFormat.h"

#include <QVariant>

namespace vantrel {

struct DatasetTable {
    DatasetSchema schema;
    QList<QVariantList> rows;
};

// Replaces table.rows with the records of the file's bytes, bound to table.schema.
DatasetReadResult readDatasetTable(QByteArrayView bytes, const CodePage& codePage,
                                   DatasetTable& table);
// The file's bytes; fails when a text has characters the code page cannot store or is longer
// than its field.
Status writeDatasetTable(const DatasetTable& table, const CodePage& codePage, QByteArray& out);

// Whole-file load (regular files up to kMaxDatasetFileBytes) and atomic save.
Status loadDatasetFile(const QString& path, const CodePage& codePage, DatasetTable& table);
Status saveDatasetFile(const QString& path, const CodePage& codePage, const DatasetTable& table);

// The text fields' message for a text the code page cannot store or that is too long; empty
// when it fits.
Phrase textFieldProblem(const QString& text, int32_t maxCharacters, const CodePage& codePage,
                        const QString& what);

// Conversions of the date-and-time kind: milliseconds counted from day 1 = 1 January of year 1.
double dateTimeToStored(const QDateTime& value);
QDateTime dateTimeFromStored(double stored);

} // namespace vantrel
