#pragma once
// The ICQ status values as the windows show them: the image of the status image list and the
// text key. Only the low 16 bits of a value count.

#include <QString>

namespace vantrel::icq {

// The program's own marks for a contact.
constexpr quint32 kStatusWentOffline = 48;
constexpr quint32 kStatusNotYetReceived = 64;

int StatusImageIndex(quint32 status);
QString StatusTextKey(quint32 status);
QString StatusText(quint32 status); // the current language's text

} // namespace vantrel::icq
