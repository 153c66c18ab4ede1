#include "ReportCharset.h"

#include "Uconstants.h"

#include <unicode/ucnv.h>
#include <unicode/ucnv_cb.h>

namespace vantrel {

namespace {

Status unknown(const QString& name) {
    return Status::failure(Txt(tx::UnknownCharset) + QStringLiteral(" \"") + name +
                           QLatin1Char('"'));
}

} // namespace

Result<ReportCharset> ReportCharset::open(const QString& name) {
    // ICU reads an empty name as the system's default: a name must be given.
    if (name.trimmed().isEmpty() || name.size() > 64)
        return unknown(name);
    for (const QChar c : name)
        if (c.unicode() < 0x21 || c.unicode() > 0x7E)
            return unknown(name);
    UErrorCode error = U_ZERO_ERROR;
    UConverter* raw = ucnv_open(name.toLatin1().constData(), &error);
    if (U_FAILURE(error) || !raw)
        return unknown(name);
    std::shared_ptr<UConverter> converter(raw, ucnv_close);
    ucnv_setFromUCallBack(raw, UCNV_FROM_U_CALLBACK_ESCAPE, UCNV_ESCAPE_XML_DEC, nullptr, nullptr,
                          &error);
    if (U_FAILURE(error))
        return unknown(name);
    ReportCharset charset(converter);
    QString ascii;
    for (char16_t c = 0x20; c < 0x7F; ++c)
        ascii += QChar(c);
    ascii += QLatin1String("\r\n");
    if (charset.encode(ascii) != ascii.toLatin1())
        return unknown(name);
    return charset;
}

QByteArray ReportCharset::encode(QStringView text) const {
    if (text.isEmpty())
        return {};
    UConverter* converter = m_converter.get();
    ucnv_resetFromUnicode(converter);
    const auto* source = reinterpret_cast<const UChar*>(text.utf16());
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
