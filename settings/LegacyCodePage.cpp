#include "LegacyCodePage.h"

#include <QStringDecoder>

#include <unicode/ucnv.h>

#include <memory>

namespace vantrel {

namespace {

struct ConverterCloser {
    void operator()(UConverter* c) const { ucnv_close(c); }
};
using Converter = std::unique_ptr<UConverter, ConverterCloser>;

Converter openConverter(const QByteArray& codePage) {
    UErrorCode status = U_ZERO_ERROR;
    Converter converter(ucnv_open(codePage.constData(), &status));
    if (U_FAILURE(status))
        return nullptr;
    return converter;
}

} // namespace

std::optional<QString> decodeCodePage(const QByteArray& bytes, const QByteArray& codePage) {
    Converter converter = openConverter(codePage);
    if (!converter)
        return std::nullopt;
    if (bytes.isEmpty())
        return QString();
    // A single-byte page never needs more than two UTF-16 units per byte.
    QString text(bytes.size() * 2, Qt::Uninitialized);
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length = ucnv_toUChars(converter.get(), reinterpret_cast<UChar*>(text.data()),
                                         static_cast<int32_t>(text.size()), bytes.constData(),
                                         static_cast<int32_t>(bytes.size()), &status);
    if (U_FAILURE(status))
        return std::nullopt;
    text.truncate(length);
    return text;
}

bool isValidUtf8(const QByteArray& bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString ignored = decoder.decode(bytes);
    return !decoder.hasError();
}

QString decodeTextFile(const QByteArray& bytes, const QByteArray& codePage) {
    static const QByteArray bom("\xEF\xBB\xBF");
    if (bytes.startsWith(bom))
        return QString::fromUtf8(bytes.mid(bom.size()));
    if (isValidUtf8(bytes))
        return QString::fromUtf8(bytes);
    if (auto text = decodeCodePage(bytes, codePage))
        return *text;
    return QString::fromLatin1(bytes);
}

} // namespace vantrel
