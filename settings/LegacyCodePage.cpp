/*
 * Decodes file bytes by trying UTF-8 first, the named code page second and Latin-1 last.
 */
#include "LegacyCodePage.h"

#include "CodePage.h"

#include <QStringDecoder>

namespace vantrel {

std::optional<QString> decodeCodePage(const QByteArray& bytes, const QByteArray& codePage) {
    const auto page = CodePage::find(QString::fromLatin1(codePage));
    if (!page)
        return std::nullopt;
    return page->decode(bytes);
}

bool isValidUtf8(const QByteArray& bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // Converting to QString is what runs the decoder, so hasError() means something only after
    // this line. Stateless makes a sequence cut off at the end count as an error.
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
