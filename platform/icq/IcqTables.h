#pragma once
// The ICQ directory's code tables: countries, languages, occupations, past backgrounds,
// organisations (affiliations) and interests, each a protocol code with its English name.
// The white-pages search takes names and sends codes; the information replies carry codes
// and are reported as names.

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace vantrel::icq {

struct CodeName {
    quint16 code;
    const char* name;
};

enum class CodeTable { Country, Language, Occupation, Past, Organisation, Interest };

const QList<CodeName>& codeTable(CodeTable table);
// The names of a table in table order.
QStringList codeNames(CodeTable table);
// The name of a code; empty for 0 and for a code the table does not know.
QString nameOfCode(CodeTable table, quint16 code);
// The code of a name (exact, case-insensitive); nullopt for an empty or unknown name.
std::optional<quint16> codeOfName(CodeTable table, const QString& name);

} // namespace vantrel::icq
