#pragma once
// Home pages published by ICQ users are opened in the web browser only when they are web
// addresses: http or https with a host. A text without a scheme ("www.example.org/me") is
// taken as an http address when it starts with a host name; local files, programs and every
// other scheme give nothing.

#include <QString>
#include <QUrl>

#include <optional>

namespace vantrel::icq {

std::optional<QUrl> webAddressOf(const QString& text);

} // namespace vantrel::icq
