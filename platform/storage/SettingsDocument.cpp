/*
 * Reads a settings file in the INI form of QSettings into a list of lines, answers lookups from
 * them and writes them back. Parsing keeps the text of each line beside its kind, group, key and
 * value, so comments, blanks and unreadable lines survive, and a change encodes only the lines it
 * touches. The helpers come in pairs, one decoding keys or values and one encoding them, and a
 * change to one side needs its match on the other. Lookups split a full key at its first slash
 * into group and name, then search the lines in file order.
 */
#include "SettingsDocument.h"

#include <optional>

namespace vantrel {

namespace {

// The heading of the top-level values: parse turns it into the empty group, and sectionText turns
// the empty group back into it.
const QString kGeneral = QStringLiteral("General");

bool isHexDigit(uint c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Only for characters that isHexDigit accepts: whatever is not a digit or a lower-case letter is
// taken as 'A' to 'F'.
int hexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return c - 'A' + 10;
}

// Only the first slash separates the group: "a/b/c" gives group "a" and key "b/c", whose remaining
// slash escapeKey writes as a backslash. A key without a slash belongs to the top level, the empty
// group.
std::pair<QString, QString> splitKey(const QString& key) {
    const qsizetype slash = key.indexOf(QLatin1Char('/'));
    if (slash < 0)
        return {QString(), key};
    return {key.left(slash), key.mid(slash + 1)};
}

QString joinKey(const QString& group, const QString& key) {
    return group.isEmpty() ? key : group + QLatin1Char('/') + key;
}

// "%XX" and "%UXXXX" stand for other characters, "\" for "/" of a subkey.
std::optional<QString> unescapeKey(QByteArrayView bytes) {
    QString key;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == '\\') {
            key += QLatin1Char('/');
        } else if (c == '%') {
            // 'U' is no hex digit, so it cannot be mistaken for the start of a two-digit escape.
            // "%20" reads two digits and gives a space, "%U20AC" reads four and gives U+20AC.
            const bool wide = i + 1 < bytes.size() && bytes[i + 1] == 'U';
            const qsizetype digits = wide ? 4 : 2;
            const qsizetype from = wide ? i + 2 : i + 1;
            // An escape cut off by the end of the key makes the whole key unreadable instead of
            // giving a shorter code.
            if (from + digits > bytes.size())
                return std::nullopt;
            uint code = 0;
            for (qsizetype d = from; d < from + digits; ++d) {
                if (!isHexDigit(uchar(bytes[d])))
                    return std::nullopt;
                code = code * 16 + uint(hexValue(bytes[d]));
            }
            key += QChar(char16_t(code));
            // Left on the last digit, since the loop's own step moves on to the byte after the
            // escape.
            i = from + digits - 1;
        } else if (uchar(c) >= 0x20 && uchar(c) < 0x7F && c != '=') {
            key += QLatin1Char(c);
        } else {
            return std::nullopt;
        }
    }
    // An empty name is refused, so neither "[]" nor "=value" is read as a heading or an entry.
    if (key.isEmpty())
        return std::nullopt;
    return key;
}

// The reverse of unescapeKey. Everything but ASCII letters, digits, '_', '-', '.' and the slash is
// written as hex: a space becomes "%20", U+00E9 "%E9" and U+20AC "%U20AC". The result is plain
// ASCII without '=', so the first '=' of an entry line is always the one that ends its key.
QByteArray escapeKey(const QString& key) {
    static const char hex[] = "0123456789ABCDEF";
    QByteArray out;
    for (const QChar qc : key) {
        const char16_t c = qc.unicode();
        if (c == '/') {
            out += '\\';
        } else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                   c == '_' || c == '-' || c == '.') {
            out += char(c);
        } else if (c <= 0xFF) {
            out += '%';
            out += hex[c / 16];
            out += hex[c % 16];
        } else {
            out += "%U";
            for (int shift = 12; shift >= 0; shift -= 4)
                out += hex[(c >> shift) & 0xF];
        }
    }
    return out;
}

// The character of a backslash escape; `i` is at the byte after the backslash and is left at
// the escape's last byte. Nothing for an escape that cannot be read.
std::optional<QChar> unescapeSequence(QByteArrayView bytes, qsizetype& i, bool binary) {
    const char e = bytes[i];
    switch (e) {
    case 'a':
        return QLatin1Char('\a');
    case 'b':
        return QLatin1Char('\b');
    case 'f':
        return QLatin1Char('\f');
    case 'n':
        return QLatin1Char('\n');
    case 'r':
        return QLatin1Char('\r');
    case 't':
        return QLatin1Char('\t');
    case 'v':
        return QLatin1Char('\v');
    case '"':
    case '\'':
    case '\\':
    case '?':
        return QLatin1Char(e);
    case 'x': {
        uint code = 0;
        qsizetype digits = 0;
        // At most four digits are taken, so the code fits one UTF-16 unit. The index moves only
        // onto digits that are used, which leaves it at the last byte of the escape.
        while (i + 1 < bytes.size() && isHexDigit(uchar(bytes[i + 1])) && digits < 4) {
            code = code * 16 + uint(hexValue(bytes[++i]));
            ++digits;
        }
        // A binary value is turned back into bytes through Latin-1, which has no character above
        // 0xFF.
        if (digits == 0 || (binary && code > 0xFF))
            return std::nullopt;
        return QChar(char16_t(code));
    }
    default: {
        if (e < '0' || e > '7')
            return std::nullopt;
        // Octal digits are added while the code is below 0x20, so it cannot pass 31 * 8 + 7 = 255.
        // "\101" goes 1, 8, 65 and gives 'A'.
        uint code = uint(e - '0');
        while (i + 1 < bytes.size() && bytes[i + 1] >= '0' && bytes[i + 1] <= '7' && code < 0x20)
            code = code * 8 + uint(bytes[++i] - '0');
        return QChar(char16_t(code));
    }
    }
}

// The parts of a value as they are read: the part so far, its bytes not yet decoded, and the
// unquoted blanks at its end, which are dropped when it ends.
struct ValueParts {
    bool binary = false; // a tagged binary value: plain bytes are Latin-1, not UTF-8
    QStringList parts;
    QString part;
    QByteArray plain; // undecoded bytes of the part
    bool quotedPart = false;
    qsizetype trailingSpaces = 0; // unquoted spaces at the part's end, dropped
    bool bad = false;

    // Bytes are collected and decoded together because a UTF-8 character can span several of them.
    // This has to run before anything is added to the part directly, or the order of the text
    // would change.
    void flushPlain() {
        if (plain.isEmpty())
            return;
        if (binary) {
            part += QString::fromLatin1(plain);
        } else {
            // Bytes that are not UTF-8 come back as replacement characters: not what was read.
            const QString text = QString::fromUtf8(plain);
            bad = bad || text.toUtf8() != plain;
            part += text;
        }
        plain.clear();
    }
    void endPart() {
        flushPlain();
        // The blanks can be counted off after decoding because each is one byte and one character.
        // In "a  , b" the first part is "a  " with two trailing blanks and ends as "a".
        part.chop(trailingSpaces);
        parts << part;
        part.clear();
        quotedPart = false;
        trailingSpaces = 0;
    }
    // An unquoted blank is kept only inside a part; those at its end are dropped when it ends.
    void blank(char c) {
        // An opened quote counts as the start of a part even while the part is empty; blanks
        // before any content are skipped.
        if (!part.isEmpty() || !plain.isEmpty() || quotedPart) {
            plain += c;
            ++trailingSpaces;
        }
    }
};

// The text of a value: quotes, escapes and commas (a list); nothing when it cannot be read.
// Plain bytes are UTF-8, or Latin-1 in a tagged binary value.
std::optional<QStringList> unescapeValue(QByteArrayView bytes) {
    QByteArrayView trimmed = bytes.trimmed();
    ValueParts v;
    // Has to be known before the first byte is decoded, as it decides both the encoding of plain
    // bytes and the range of hex escapes.
    v.binary = trimmed.startsWith("@ByteArray(") || trimmed.startsWith("@Variant(");
    bool inQuotes = false;
    for (qsizetype i = 0; i < trimmed.size() && !v.bad; ++i) {
        const char c = trimmed[i];
        if (c == '"') {
            // Quotes only switch the mode and are not part of the text. Inside them commas and
            // blanks are ordinary characters, so a, "b,c" gives the two parts "a" and "b,c".
            inQuotes = !inQuotes;
            v.quotedPart = true;
            v.trailingSpaces = 0;
        } else if (c == '\\') {
            if (++i >= trimmed.size())
                return std::nullopt;
            // The plain bytes before the escape are decoded first, so that the escaped character
            // lands after them.
            v.flushPlain();
            // An escape ends the run of blanks: those before it are now inside the part and are
            // kept.
            v.trailingSpaces = 0;
            const std::optional<QChar> escaped = unescapeSequence(trimmed, i, v.binary);
            if (!escaped)
                return std::nullopt;
            v.part += *escaped;
        } else if (c == ',' && !inQuotes) {
            v.endPart();
        } else if (uchar(c) < 0x20 && c != '\t') {
            return std::nullopt; // the program writes every control character escaped
        } else if ((c == ' ' || c == '\t') && !inQuotes) {
            v.blank(c);
        } else {
            v.plain += c;
            v.trailingSpaces = 0;
        }
    }
    if (inQuotes)
        return std::nullopt;
    // The last part has no comma to end it. An empty value therefore gives one empty part, and the
    // list returned is never empty.
    v.endPart();
    // Checked again here because the last bytes are decoded only when the last part ends, after
    // the loop has stopped looking.
    if (v.bad)
        return std::nullopt;
    return v.parts;
}

// A text of the file as the value it stands for; nothing for a damaged tagged value.
std::optional<QVariant> textToValue(const QString& text) {
    if (!text.startsWith(QLatin1Char('@')))
        return QVariant(text);
    // A doubled '@' stands for an ordinary text that begins with one: "@@home" is the text
    // "@home".
    if (text.startsWith(QLatin1String("@@")))
        return QVariant(text.mid(1));
    const auto tagged = [&](QLatin1String tag) {
        return text.startsWith(tag) && text.endsWith(QLatin1Char(')'));
    };
    if (text.startsWith(QLatin1String("@ByteArray("))) {
        if (!tagged(QLatin1String("@ByteArray(")))
            return std::nullopt;
        // The tag is 11 characters long and the closing bracket one more: "@ByteArray(ab)" has 14,
        // so 2 are taken from position 11. Latin-1 then gives one byte per character.
        return QVariant(text.mid(11, text.size() - 12).toLatin1());
    }
    if (text.startsWith(QLatin1String("@String("))) {
        if (!tagged(QLatin1String("@String(")))
            return std::nullopt;
        return QVariant(text.mid(8, text.size() - 9));
    }
    // Gives an empty text, not an invalid value, which value() returns for a key that has no
    // entry.
    if (text == QLatin1String("@Invalid()"))
        return QVariant(QString());
    // Other texts with an '@' in front, such as a "@Variant(" value, are handed on undecoded.
    return QVariant(text);
}

void escapeText(const QString& text, QByteArray& out) {
    // An ordinary text cannot be taken for a tagged one, as encodeValue doubles its leading '@'
    // first.
    const bool binary = text.startsWith(QLatin1String("@ByteArray(")) ||
                        text.startsWith(QLatin1String("@Variant("));
    // The output may already hold earlier items of a list, so the quotes go around this text
    // alone.
    const qsizetype start = out.size();
    bool needsQuotes = false;
    bool escapeNextIfHex = false; // after "\x.." or "\0" a hex digit would join the escape
    for (const QChar qc : text) {
        const char16_t c = qc.unicode();
        if (c == ';' || c == ',' || c == '=')
            needsQuotes = true;
        // The flag stays set here, since the escape just written could swallow the next hex digit
        // too. Character 1 followed by "b2" is written "\x1\x62\x32"; a plain "b2" would be read
        // as part of the first code.
        if (escapeNextIfHex && isHexDigit(c)) {
            out += "\\x" + QByteArray::number(uint(c), 16);
            continue;
        }
        escapeNextIfHex = false;
        switch (c) {
        case '\0':
            out += "\\0";
            escapeNextIfHex = true;
            break;
        case '\a':
            out += "\\a";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\v':
            out += "\\v";
            break;
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        default:
            // The bytes of a binary value from 0x7F up are written as hex escapes, which read back
            // the same whether plain bytes are taken as Latin-1 or as UTF-8.
            if (c <= 0x1F || (c >= 0x7F && binary)) {
                out += "\\x" + QByteArray::number(uint(c), 16);
                escapeNextIfHex = true;
            } else if (c >= 0x7F) {
                out += QString(qc).toUtf8();
            } else {
                out += char(c);
            }
        }
    }
    // Without quotes a comma would split the text into a list, and spaces at either end would be
    // dropped on reading. Tabs need no check because they are written as escapes, and the size
    // test keeps at() off an empty text.
    if (needsQuotes ||
        (start < out.size() && (out.at(start) == ' ' || out.at(out.size() - 1) == ' '))) {
        out.insert(start, '"');
        out += '"';
    }
}

QByteArray entryText(const QString& key, const QVariant& value) {
    return escapeKey(key) + '=' + SettingsDocument::encodeValue(value);
}

QByteArray sectionText(const QString& group) {
    return '[' + (group.isEmpty() ? QByteArray("General") : escapeKey(group)) + ']';
}

} // namespace

QByteArray SettingsDocument::encodeValue(const QVariant& value) {
    QByteArray out;
    if (!value.isValid()) {
        out = "@Invalid()";
    } else if (value.typeId() == QMetaType::QByteArray) {
        // Latin-1 maps each byte to the character of the same number, so textToValue can turn the
        // text back into the same bytes.
        escapeText(QStringLiteral("@ByteArray(") + QString::fromLatin1(value.toByteArray()) +
                       QLatin1Char(')'),
                   out);
    } else if (value.typeId() == QMetaType::QStringList) {
        const QStringList list = value.toStringList();
        for (qsizetype i = 0; i < list.size(); ++i) {
            if (i > 0)
                out += ", ";
            escapeText(list[i].startsWith(QLatin1Char('@')) ? QLatin1Char('@') + list[i] : list[i],
                       out);
        }
    } else {
        // Values of the remaining types are stored by their text: true is written as "true" and is
        // a string when the file is parsed again.
        const QString text = value.toString();
        escapeText(text.startsWith(QLatin1Char('@')) ? QLatin1Char('@') + text : text, out);
    }
    return out;
}

SettingsDocument SettingsDocument::parse(const QByteArray& bytes) {
    SettingsDocument doc;
    QString group;
    const QList<QByteArray> lines = bytes.split('\n');
    // "a\n" splits into "a" and an empty piece, and that last piece is not a line of the file.
    const qsizetype count =
        bytes.endsWith('\n') ? lines.size() - 1 : lines.size(); // no line after the last end
    for (qsizetype n = 0; n < count; ++n) {
        Line line;
        line.text = lines[n];
        // A carriage return is not kept in the line's text, so a file with CRLF ends is written
        // back with plain line feeds.
        if (line.text.endsWith('\r'))
            line.text.chop(1);
        const QByteArray trimmed = line.text.trimmed();
        line.group = group;
        if (trimmed.isEmpty() || trimmed.startsWith(';') || trimmed.startsWith('#')) {
            line.kind = Kind::Other;
        } else if (trimmed.startsWith('[')) {
            const std::optional<QString> name =
                trimmed.endsWith(']') ? unescapeKey(trimmed.mid(1, trimmed.size() - 2))
                                      : std::nullopt;
            if (name) {
                // The group stays in force for the lines below until the next readable heading.
                group = *name == kGeneral ? QString() : *name;
                line.kind = Kind::Section;
                line.group = group;
            } else {
                line.kind = Kind::Damaged;
            }
        } else {
            // Damaged until proven otherwise: an entry needs a readable key, an equals sign, a
            // readable value and no earlier entry of the same key in its group. Of two entries
            // with the same key the first one counts and the second is listed as damaged.
            line.kind = Kind::Damaged;
            const qsizetype equals = trimmed.indexOf('=');
            const std::optional<QString> key =
                unescapeKey(equals < 0 ? trimmed : trimmed.left(equals).trimmed());
            // A damaged line keeps its key when that can be read, which is how isDamaged and
            // setValue find it.
            if (key)
                line.key = *key;
            if (key && equals >= 0 && doc.findLine(group, *key, Kind::Entry) < 0) {
                if (const auto parts = unescapeValue(QByteArrayView(trimmed).sliced(equals + 1))) {
                    // One part is a single value and may carry a tag; two or more make a list.
                    std::optional<QVariant> value = parts->size() == 1
                                                        ? textToValue(parts->first())
                                                        : std::optional<QVariant>(QVariant(*parts));
                    if (value) {
                        line.kind = Kind::Entry;
                        line.value = std::move(*value);
                    }
                }
            }
        }
        // Line numbers are reported from 1, while n counts from 0.
        if (line.kind == Kind::Damaged)
            doc.m_damaged << DamagedLine{int(n + 1), line.text};
        doc.m_lines << std::move(line);
    }
    return doc;
}

QByteArray SettingsDocument::bytes() const {
    QByteArray out;
    for (const Line& line : m_lines) {
        // The stored text is written, not a fresh encoding of the value, so lines that were not
        // set keep their own spelling and spacing. The last line gets a line feed even when the
        // file read had none there.
        out += line.text;
        out += '\n';
    }
    return out;
}

// The first match in file order, or -1. The kind is part of the search because one key can have
// both an entry and a damaged line.
qsizetype SettingsDocument::findLine(const QString& group, const QString& key, Kind kind) const {
    for (qsizetype i = 0; i < m_lines.size(); ++i)
        if (m_lines[i].kind == kind && m_lines[i].group == group && m_lines[i].key == key)
            return i;
    return -1;
}

QVariant SettingsDocument::value(const QString& key) const {
    const auto [group, name] = splitKey(key);
    const qsizetype i = findLine(group, name, Kind::Entry);
    return i < 0 ? QVariant() : m_lines[i].value;
}

bool SettingsDocument::contains(const QString& key) const {
    const auto [group, name] = splitKey(key);
    return findLine(group, name, Kind::Entry) >= 0;
}

// True also for a key that has a good entry and a repeated one further down.
bool SettingsDocument::isDamaged(const QString& key) const {
    const auto [group, name] = splitKey(key);
    return findLine(group, name, Kind::Damaged) >= 0;
}

QStringList SettingsDocument::keys() const {
    QStringList out;
    for (const Line& line : m_lines)
        if (line.kind == Kind::Entry)
            out << joinKey(line.group, line.key);
    return out;
}

// Groups are listed once each in the order of their first entry; a heading with no readable entry
// under it is not listed.
QStringList SettingsDocument::childGroups() const {
    QStringList out;
    for (const Line& line : m_lines)
        if (line.kind == Kind::Entry && !line.group.isEmpty() && !out.contains(line.group))
            out << line.group;
    return out;
}

void SettingsDocument::setValue(const QString& key, const QVariant& value) {
    const auto [group, name] = splitKey(key);
    Line line;
    line.kind = Kind::Entry;
    line.group = group;
    line.key = name;
    line.value = value;
    line.text = entryText(name, value);
    // A readable entry is preferred to a damaged line of the same key. Either one is replaced
    // where it stands, so the order of the file does not change.
    qsizetype at = findLine(group, name, Kind::Entry);
    if (at < 0)
        at = findLine(group, name, Kind::Damaged);
    if (at >= 0) {
        // The value written anew reads back as what was set: the damaged line goes with it.
        const bool wasEntry = m_lines[at].kind == Kind::Entry;
        m_lines[at] = std::move(line);
        if (!wasEntry) {
            const qsizetype later = findLine(group, name, Kind::Damaged);
            if (later >= 0 && later > at)
                m_lines.removeAt(later);
        }
        return;
    }
    // After the last value read of its group (or its heading), or of the top-level values.
    qsizetype last = -1;
    // Comments, blanks and damaged lines are passed over, so a new entry goes before the blank
    // line that parts its group from the next one: after "[A]", "x=1" and a blank it is inserted
    // at index 2.
    for (qsizetype i = 0; i < m_lines.size(); ++i)
        if ((m_lines[i].kind == Kind::Entry || m_lines[i].kind == Kind::Section) &&
            m_lines[i].group == group)
            last = i;
    if (last >= 0) {
        m_lines.insert(last + 1, std::move(line));
        return;
    }
    Line section;
    section.kind = Kind::Section;
    section.group = group;
    section.text = sectionText(group);
    if (group.isEmpty()) {
        // The top-level values come first, as QSettings writes them.
        m_lines.insert(0, std::move(line));
        m_lines.insert(0, std::move(section));
        // A blank line keeps the new group apart from what follows, unless one is there already or
        // nothing follows.
        if (m_lines.size() > 2 && !m_lines[2].text.trimmed().isEmpty())
            m_lines.insert(2, Line{Kind::Other, {}, group, {}, {}});
        return;
    }
    // A new group goes to the end of the file, with one blank line before it unless the file
    // already ends in one.
    if (!m_lines.isEmpty() && !m_lines.last().text.trimmed().isEmpty())
        m_lines << Line{Kind::Other, {}, group, {}, {}};
    m_lines << std::move(section) << std::move(line);
}

// Takes out only a readable entry and returns false when there is none. Damaged lines of the key
// stay, and so does the heading of a group left without entries.
bool SettingsDocument::remove(const QString& key) {
    const auto [group, name] = splitKey(key);
    const qsizetype i = findLine(group, name, Kind::Entry);
    if (i < 0)
        return false;
    m_lines.removeAt(i);
    return true;
}

} // namespace vantrel
