#pragma once
// Text of the program's older files: UTF-8 when the bytes say so (a byte-order mark, or valid
// UTF-8 throughout), otherwise the single-byte legacy code page named by sCodePage
// ("windows-1252", "windows-1251", ...), converted by the code pages of the base files.

#include <QByteArray>
#include <QString>

#include <optional>

namespace vantrel {

// Decodes bytes in the named code page; nothing when ICU does not know the code page.
std::optional<QString> decodeCodePage(const QByteArray& bytes, const QByteArray& codePage);

bool isValidUtf8(const QByteArray& bytes);

// The whole-file rule: a UTF-8 byte-order mark (dropped) or valid UTF-8 -> UTF-8; otherwise
// the code page. An unknown code page falls back to Latin-1 so no byte is lost.
QString decodeTextFile(const QByteArray& bytes, const QByteArray& codePage);

} // namespace vantrel
