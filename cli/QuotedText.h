#pragma once
// User text inside messages: quoted, on one line, with control characters shown as escapes,
// so a line feed, an escape sequence or a NUL typed or read from a file reaches the terminal
// only as visible characters.

#include <QString>

namespace vantrel::cli {

// The text in double quotes; \ and " are escaped, control characters (C0, DEL, C1 and the
// Unicode line and paragraph separators) appear as \n, \r, \t or \xHH / \uHHHH.
QString quoted(const QString& text);
// Control characters of a whole message shown as escapes, nothing else changed.
QString escapeControls(const QString& text);

} // namespace vantrel::cli
