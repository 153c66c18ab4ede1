#pragma once
// The tab-separated text file of the per-account lists (.cmp scores, .lst contacts).
//
//   line 1:   the field names, separated by TAB
//   line 2..: one record each, the values' texts in the same order, separated by TAB
//
// 8-bit text in a code page, lines ended by CR LF. Integers are decimal with a leading "-"
// when negative, booleans "True" or "False", an empty value is null. Reading binds the header
// names to the fields by name (in any order and letter case), ignores values beyond the
// header's names and skips empty lines. The file is damaged, and the whole read fails, when
// the header does not name every field exactly once and nothing else, when a line has fewer
// values than the header has names or the last line has no line end (a cut file), or when a
// value does not convert to its field's type: a file that was not understood is never written
// over with less than it held.

#include "CodePage.h"
#include "Result.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariant>

namespace vantrel::icq {

enum class TextFieldType { Text, Integer, Boolean };

struct TextField {
    QString name;
    TextFieldType type = TextFieldType::Text;
    qint64 minimum = 0; // the range of an integer field
    qint64 maximum = 0;
};
using TextFieldList = QList<TextField>;

// One value per field: a QString, a qint64, a bool, or an invalid QVariant for null.
using TextRecord = QVariantList;

// The records of a file's bytes; "what" names the file in messages.
Result<QList<TextRecord>> parseDatasetText(const QByteArray& bytes, const TextFieldList& fields,
                                           const CodePage& codePage, const QString& what);
// The file's bytes. Fails when a text holds a TAB, CR or LF or a character the code page cannot
// store.
Result<QByteArray> datasetText(const TextFieldList& fields, const QList<TextRecord>& records,
                               const CodePage& codePage);

// Whole-file read (a missing file is an error; callers check for it first) and atomic save.
Result<QList<TextRecord>> loadDatasetTextFile(const QString& path, const TextFieldList& fields,
                                              const CodePage& codePage);
Status saveDatasetTextFile(const QString& path, const TextFieldList& fields,
                           const QList<TextRecord>& records, const CodePage& codePage);

} // namespace vantrel::icq
