/*
 * Turns bytes into UTF-16 and back through two lookup tables for each single-byte code page. The
 * first request for a name builds its tables with ICU and puts them in a process-wide map guarded
 * by a mutex; later requests for that name share the same read-only tables. Decoding and encoding
 * are then array lookups that need neither ICU nor the lock.
 */
#include "CodePage.h"

#include <unicode/ucnv.h>
#include <unicode/ucnv_err.h>

#include <map>
#include <mutex>

namespace vantrel {

namespace {

// Builds both tables from ICU's converter, or returns an error text.
QString buildTables(const QString& name, std::array<char16_t, 256>& toUnicode,
                    std::vector<int16_t>& fromUnicode) {
    UErrorCode status = U_ZERO_ERROR;
    const QByteArray converterName = name.toLatin1();
    UConverter* converter = ucnv_open(converterName.constData(), &status);
    if (U_FAILURE(status) || !converter)
        return QStringLiteral("unknown code page '%1'").arg(name);
    if (ucnv_getMaxCharSize(converter) != 1 || ucnv_getMinCharSize(converter) != 1) {
        ucnv_close(converter);
        return QStringLiteral("'%1' is not a single-byte code page").arg(name);
    }
    // ICU's default callback would put U+FFFD for an unassigned byte and report success, so the
    // fallback to the byte's own value below would not be reached.
    ucnv_setToUCallBack(converter, UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
    // One entry for each possible UTF-16 unit, so encode can index with any unit without a range
    // check.
    fromUnicode.assign(65536, -1);
    for (int b = 0; b < 256; ++b) {
        const char byte = static_cast<char>(b);
        UChar out[4];
        status = U_ZERO_ERROR;
        // A failed byte can leave the converter in the middle of a sequence; each byte has to
        // start from a clean state.
        ucnv_reset(converter);
        const int32_t n = ucnv_toUChars(converter, out, 4, &byte, 1, &status);
        // A byte the code page leaves unassigned reads as the C1 control of the same value, as
        // Windows reads it, so such a byte survives a load and a save unchanged.
        const char16_t u = (U_SUCCESS(status) && n == 1) ? char16_t(out[0]) : char16_t(b);
        // When two bytes read as the same character, the check below keeps the first, so encoding
        // gives the lower byte.
        toUnicode[b] = u;
        // The zero byte ends a stored text, so U+0000 has no byte.
        if (u != 0 && fromUnicode[u] < 0)
            fromUnicode[u] = static_cast<int16_t>(b);
    }
    ucnv_close(converter);
    return {};
}

} // namespace

Result<CodePage> CodePage::find(const QString& name) {
    static std::mutex mutex;
    static std::map<QString, std::shared_ptr<const Tables>> cache;
    const QString key = name.trimmed().toLower();
    std::lock_guard lock(mutex);
    if (auto it = cache.find(key); it != cache.end())
        return CodePage(it->second);
    auto tables = std::make_shared<Tables>();
    tables->name = key;
    const QString problem = key.isEmpty()
                                ? QStringLiteral("empty code page name")
                                : buildTables(key, tables->toUnicode, tables->fromUnicode);
    // A failed name is not cached, so asking for it again tries ICU again.
    if (!problem.isEmpty())
        return Status::failure(problem);
    cache.emplace(key, tables);
    return CodePage(tables);
}

CodePage CodePage::defaultCodePage() {
    static const CodePage page = *find(QString::fromLatin1(kDefaultName));
    return page;
}

QStringList CodePage::windowsCodePages() {
    QStringList names{QStringLiteral("windows-874")};
    for (int n = 1250; n <= 1258; ++n)
        names << QStringLiteral("windows-%1").arg(n);
    return names;
}

QString CodePage::decode(const char* bytes, qsizetype length) const {
    QString text(length, Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    for (qsizetype i = 0; i < length; ++i)
        out[i] = m_tables->toUnicode[static_cast<unsigned char>(bytes[i])];
    return text;
}

// One unit without a byte fails the whole text, and U+0000 is such a unit. Surrogates have no byte
// either, because buildTables takes a character only when it is a single unit.
std::optional<QByteArray> CodePage::encode(QStringView text) const {
    QByteArray bytes(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int16_t b = m_tables->fromUnicode[text[i].unicode()];
        if (b < 0)
            return std::nullopt;
        bytes[i] = static_cast<char>(b);
    }
    return bytes;
}

QStringList CodePage::unstorableCharacters(QStringView text) const {
    QStringList found;
    for (qsizetype i = 0; i < text.size(); ++i) {
        QString character(text[i]);
        // A surrogate pair is reported as one character without a table lookup, and the index
        // skips its second half. A lone surrogate goes through the table like any other unit.
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            character += text[++i];
        else if (m_tables->fromUnicode[text[i].unicode()] >= 0)
            continue;
        if (!found.contains(character))
            found << character;
    }
    return found;
}

} // namespace vantrel
