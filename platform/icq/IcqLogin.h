#pragma once
// The sign-on exchange: the authorization server checks the UIN and password (roasted on
// channel 1, or hashed with a server key through family 0x17) and answers with the address
// of the BOS server and a cookie, which the client presents there on channel 1.

#include "OscarCodec.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace vantrel::icq {

QByteArray roastPassword(const QByteArray& password);
// MD5 over the key, the password and the fixed client string.
QByteArray md5LoginHash(const QByteArray& key, const QByteArray& password);

QByteArray buildFlapHello(); // the 00 00 00 01 version word of channel 1
QByteArray buildRoastedLogin(quint32 uin, const QByteArray& password);
QByteArray buildMd5KeyRequest(quint32 uin);                    // SNAC(17,06) body
std::optional<QByteArray> parseMd5Key(const QByteArray& body); // SNAC(17,07) body
QByteArray buildMd5Login(quint32 uin, const QByteArray& key, const QByteArray& password);
QByteArray buildCookieLogin(const QByteArray& cookie);

struct AuthReply {
    QString host;
    quint16 port = 0;
    QByteArray cookie;
    quint16 errorCode = 0; // 0 when the reply carries a BOS address
};
// The TLVs of the channel 4 reply or of SNAC(17,03). nullopt when they are malformed or
// neither an error nor a complete redirect.
std::optional<AuthReply> parseAuthReply(const QByteArray& tlvData);
QString authErrorText(quint16 code);

// SNAC(01,1E) body: the status, and empty direct-connection data when direct connections
// are off.
QByteArray buildSetStatus(quint32 status);

} // namespace vantrel::icq
