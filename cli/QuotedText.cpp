/*
 * Makes text fit for a one-line message by replacing control characters with visible escapes;
 * quoted also adds the quotes.
 */
#include "QuotedText.h"

namespace vantrel::cli {

static bool isControl(char16_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029;
}

static void appendEscape(QString& out, char16_t c) {
    switch (c) {
    case '\n':
        out += QLatin1String("\\n");
        return;
    case '\r':
        out += QLatin1String("\\r");
        return;
    case '\t':
        out += QLatin1String("\\t");
        return;
    default:
        if (c <= 0xFF)
            out += QStringLiteral("\\x%1").arg(uint(c), 2, 16, QLatin1Char('0'));
        else
            out += QStringLiteral("\\u%1").arg(uint(c), 4, 16, QLatin1Char('0'));
    }
}

// Backslashes stay as they are and the result holds no control characters, so a second pass, or a
// message with quoted parts, comes out unchanged.
QString escapeControls(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (QChar ch : text) {
        if (isControl(ch.unicode()))
            appendEscape(out, ch.unicode());
        else
            out += ch;
    }
    return out;
}

QString quoted(const QString& text) {
    QString out = QStringLiteral("\"");
    for (QChar ch : text) {
        const char16_t c = ch.unicode();
        // The backslash goes in front and the character itself follows below, as neither is a
        // control character.
        if (c == '\\' || c == '"')
            out += QLatin1Char('\\');
        if (isControl(c))
            appendEscape(out, c);
        else
            out += ch;
    }
    return out + QLatin1Char('"');
}

} // namespace vantrel::cli
