/*
 * Turns a character set name given by the user into an encoder for report pages, and converts text
 * with it. open() takes the name through a chain of checks: printable characters, known to ICU, on
 * the browsers' list, and last a trial run of encode() over the ASCII characters. Copies of a
 * ReportCharset share one converter, which carries state between calls, so encode() must not run
 * on two of them at the same time.
 */
#include "ReportCharset.h"

#include "MessageTexts.h"

#include <QSet>

#include <unicode/ucnv.h>
#include <unicode/ucnv_cb.h>

namespace vantrel {

namespace {

Status refused(const MessageText& why, const QString& name) {
    return Status::failure(Phrase::joined(QStringLiteral("%1 \"%2\""), {Phrase(why), name}));
}

Status unknown(const QString& name) {
    return refused(msg::UnknownCharset, name);
}

// The character sets of the encoding standard browsers follow, by any of ICU's names for them;
// a page in another one (SCSU, LMBCS, most EBCDIC pages) shows as garbage in a browser.
bool browsersRead(const char* icuName) {
    // Both sides of the lookup are ICU's canonical names, so an alias such as "latin1" matches the
    // entry opened here as "ISO-8859-1". The set is built on the first call, and a label ICU has
    // no converter for is left out.
    static const QSet<QByteArray> names = [] {
        QSet<QByteArray> set;
        for (const char* label :
             {"UTF-8",        "IBM866",       "ISO-8859-1",   "ISO-8859-2",     "ISO-8859-3",
              "ISO-8859-4",   "ISO-8859-5",   "ISO-8859-6",   "ISO-8859-7",     "ISO-8859-8",
              "ISO-8859-10",  "ISO-8859-13",  "ISO-8859-14",  "ISO-8859-15",    "ISO-8859-16",
              "KOI8-R",       "KOI8-U",       "macintosh",    "windows-874",    "windows-1250",
              "windows-1251", "windows-1252", "windows-1253", "windows-1254",   "windows-1255",
              "windows-1256", "windows-1257", "windows-1258", "x-mac-cyrillic", "GBK",
              "gb18030",      "Big5",         "EUC-JP",       "ISO-2022-JP",    "Shift_JIS",
              "EUC-KR",       "UTF-16",       "UTF-16BE",     "UTF-16LE",       "US-ASCII",
              "TIS-620"}) {
            UErrorCode error = U_ZERO_ERROR;
            if (UConverter* c = ucnv_open(label, &error); c && U_SUCCESS(error)) {
                set.insert(QByteArray(ucnv_getName(c, &error)));
                ucnv_close(c);
            }
        }
        return set;
    }();
    return names.contains(QByteArray(icuName));
}

} // namespace

Result<ReportCharset> ReportCharset::open(const QString& name) {
    // ICU reads an empty name as the system's default: a name must be given.
    if (name.trimmed().isEmpty() || name.size() > 64)
        return unknown(name);
    // Past this loop the name is pure ASCII, so toLatin1() below loses nothing.
    for (const QChar c : name)
        if (c.unicode() < 0x21 || c.unicode() > 0x7E)
            return unknown(name);
    UErrorCode error = U_ZERO_ERROR;
    UConverter* raw = ucnv_open(name.toLatin1().constData(), &error);
    if (U_FAILURE(error) || !raw)
        return unknown(name);
    // Takes ownership at once, so that the refusals below close the converter too.
    std::shared_ptr<UConverter> converter(raw, ucnv_close);
    if (!browsersRead(ucnv_getName(raw, &error)))
        return refused(msg::CharsetNotForBrowsers, name);
    ucnv_setFromUCallBack(raw, UCNV_FROM_U_CALLBACK_ESCAPE, UCNV_ESCAPE_XML_DEC, nullptr, nullptr,
                          &error);
    if (U_FAILURE(error))
        return unknown(name);
    ReportCharset charset(converter);
    QString ascii;
    for (char16_t c = 0x20; c < 0x7F; ++c)
        ascii += QChar(c);
    ascii += QLatin1String("\r\n");
    // UTF-16 is on the browsers' list but stops here, as "A" becomes two bytes. A failed
    // conversion gives an empty result, which differs from the ASCII text as well.
    if (charset.encode(ascii) != ascii.toLatin1())
        return refused(msg::CharsetNotAscii, name);
    return charset;
}

// Markup characters such as "<" and "&" pass through unescaped, so text meant as content must be
// escaped before it comes here. An empty result means either empty text or a failed conversion.
QByteArray ReportCharset::encode(QStringView text) const {
    if (text.isEmpty())
        return {};
    UConverter* converter = m_converter.get();
    ucnv_resetFromUnicode(converter);
    const auto* source = reinterpret_cast<const UChar*>(text.utf16());
    // Counted in UTF-16 units: a character stored as a surrogate pair counts twice and gets 20
    // bytes of room for its reference.
    const int32_t length = int32_t(text.size());
    // A referenced character takes at most 10 bytes ("&#1114111;"), any other at most 4.
    QByteArray out(qsizetype(length) * 10 + 16, Qt::Uninitialized);
    UErrorCode error = U_ZERO_ERROR;
    const int32_t written =
        ucnv_fromUChars(converter, out.data(), int32_t(out.size()), source, length, &error);
    if (U_FAILURE(error))
        return {};
    out.truncate(written);
    return out;
}

} // namespace vantrel
