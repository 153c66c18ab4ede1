/*
 * Reads one section of an INI-style language file into a key and value table. The file's bytes are
 * decoded first, then the text is walked line by line until the wanted section ends. A file that
 * cannot be read gives a result with both flags false, while a readable file without the section
 * has only fileFound set.
 */
#include "LangIni.h"

#include "LegacyCodePage.h"
#include "WholeFile.h"

#include <QStringView>

namespace vantrel {

namespace {

bool isBlank(QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

// The result is a view into the caller's text and must not outlive it.
QStringView trimBlanks(QStringView s) {
    qsizetype begin = 0;
    qsizetype end = s.size();
    while (begin < end && isBlank(s[begin]))
        ++begin;
    while (end > begin && isBlank(s[end - 1]))
        --end;
    return s.sliced(begin, end - begin);
}

QString cleanValue(QStringView raw) {
    QStringView value = trimBlanks(raw);
    // Two characters at least, so a lone quote is not taken as both ends. Blanks inside the quotes
    // survive, since trimming came first.
    if (value.size() >= 2 && value.front() == QLatin1Char('"') && value.back() == QLatin1Char('"'))
        value = value.sliced(1, value.size() - 2);
    if (value.size() > kMaxIniValueLength) {
        qsizetype cut = kMaxIniValueLength;
        if (value[cut - 1].isHighSurrogate()) // never split a character in two
            --cut;
        value = value.first(cut);
    }
    return value.toString();
}

} // namespace

IniSection parseIniSection(const QString& text, const QString& section) {
    IniSection result;
    result.fileFound = true;
    bool inSection = false;
    bool sectionDone = false;
    qsizetype pos = 0;
    // pos may equal the size: text that ends in a line break gets one last empty line. The step
    // below then moves pos past the size and ends the loop.
    while (pos <= text.size() && !sectionDone) {
        qsizetype end = pos;
        while (end < text.size() && text[end] != QLatin1Char('\n') &&
               text[end] != QLatin1Char('\r'))
            ++end;
        const QStringView line = trimBlanks(QStringView(text).sliced(pos, end - pos));
        // Step over "\r\n", "\n" or "\r".
        pos = end + ((end + 1 < text.size() && text[end] == QLatin1Char('\r') &&
                      text[end + 1] == QLatin1Char('\n'))
                         ? 2
                         : 1);

        if (line.startsWith(QLatin1Char('['))) {
            const qsizetype close = line.indexOf(QLatin1Char(']'));
            // Without a closing bracket the rest of the line is the name, so "[Abc" reads as Abc;
            // text after a bracket is ignored.
            const QStringView name =
                trimBlanks(line.sliced(1, (close < 0 ? line.size() : close) - 1));
            // Only the first section of that name is read.
            if (inSection)
                sectionDone = true;
            inSection = name == section;
            result.sectionFound = result.sectionFound || inSection;
            continue;
        }
        if (!inSection || line.isEmpty() || line.startsWith(QLatin1Char(';')))
            continue;
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        // The first '=' splits the line, so a=b=c gives key a and value b=c. A line that starts
        // with '=' has no key and is skipped.
        if (equals <= 0)
            continue;
        const QString key = trimBlanks(line.first(equals)).toString();
        if (!key.isEmpty() && !result.values.contains(key))
            result.values.insert(key, cleanValue(line.sliced(equals + 1)));
    }
    return result;
}

IniSection readIniSection(const QString& path, const QString& section, const QByteArray& codePage) {
    // A language file is a few hundred texts; anything far larger, or not a regular file, is
    // not one and reads as missing.
    constexpr qint64 kMaxLanguageFileBytes = 16 << 20;
    const Result<QByteArray> bytes = readWholeFile(path, kMaxLanguageFileBytes);
    if (!bytes)
        return {};
    return parseIniSection(decodeTextFile(*bytes, codePage), section);
}

} // namespace vantrel
