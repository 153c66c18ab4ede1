#include "WebAddress.h"

#include <QRegularExpression>

namespace vantrel::icq {

std::optional<QUrl> webAddressOf(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    QString address = trimmed;
    // No scheme: only a host name (letters, digits, "-" and at least one dot) may start it,
    // so a path, a drive letter or "name:" never reaches the browser.
    static const QRegularExpression schemePrefix(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*:"));
    if (!schemePrefix.match(address).hasMatch()) {
        static const QRegularExpression hostStart(
            QStringLiteral("^[A-Za-z0-9-]+(\\.[A-Za-z0-9-]+)+([:/?#]|$)"));
        if (!hostStart.match(address).hasMatch())
            return std::nullopt;
        address.prepend(QStringLiteral("http://"));
    }
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid())
        return std::nullopt;
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        return std::nullopt;
    if (url.host().isEmpty())
        return std::nullopt;
    return url;
}

} // namespace vantrel::icq
