/*
 * Finds the first control character in a name and builds the refusal, quoting the name with
 * escapes so that it fits on one line.
 */
#include "ProfileNames.h"

#include "MessageTexts.h"

namespace vantrel {

bool isControlCharacter(char16_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

QString quotedForMessage(QStringView text) {
    QString out;
    out.reserve(text.size() + 2);
    out += u'"';
    for (const QChar ch : text) {
        const char16_t c = ch.unicode();
        switch (c) {
        case u'\n':
            out += QLatin1String("\\n");
            break;
        case u'\r':
            out += QLatin1String("\\r");
            break;
        case u'\t':
            out += QLatin1String("\\t");
            break;
        case u'\0':
            out += QLatin1String("\\0");
            break;
        // Backslashes and quotes are escaped too, so a typed backslash followed by n shows as \\n
        // and cannot be taken for a line feed.
        case u'\\':
            out += QLatin1String("\\\\");
            break;
        case u'"':
            out += QLatin1String("\\\"");
            break;
        default:
            if (c < 0x20 || c == 0x7F)
                out += QStringLiteral("\\x%1").arg(int(c), 2, 16, QLatin1Char('0'));
            else if (isControlCharacter(c))
                out += QStringLiteral("\\u%1").arg(int(c), 4, 16, QLatin1Char('0'));
            else
                out += ch;
        }
    }
    out += u'"';
    return out;
}

Phrase profileNameProblem(QStringView name) {
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t c = name[i].unicode();
        if (isControlCharacter(c)) {
            const QString code =
                QStringLiteral("%1").arg(int(c), 4, 16, QLatin1Char('0')).toUpper();
            // The position counts UTF-16 units from 1: a tab between A and B is reported with code
            // 0009 at position 2.
            return Phrase(msg::ProfileNameControlCharacter,
                          {quotedForMessage(name), code, QString::number(i + 1)});
        }
    }
    return {};
}

} // namespace vantrel
