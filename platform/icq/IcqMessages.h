#pragma once
// Messages and presence: the ICBM family (0x04) on channels 1, 2 and 4, the buddy family
// (0x03) and the server-side list (0x13). Builders give SNAC bodies; parsers take SNAC
// bodies and return nullopt for anything malformed.

#include "IcqTypes.h"
#include "OscarCodec.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace vantrel::icq {

// Message cookie: the message id in the first four bytes, four bytes of salt after it.
QByteArray makeCookie(quint32 id, quint32 salt);
quint32 cookieId(const QByteArray& cookie);

// A plain message: ASCII as character set 0; other text as 8-bit text (character set 3) in the
// code page, or in UTF-8 when the code page lacks a character of it. Servers keep a plain
// message for a recipient who is offline as a string without its character set, so the text
// goes as bytes every reader can take back (never UCS-2, whose zero bytes end that string).
QByteArray buildChannel1Message(const QByteArray& cookie, quint32 uin, const QString& text,
                                const QString& codePage);
QByteArray buildChannel2Message(const QByteArray& cookie, quint32 uin, const QString& text,
                                quint16 sequence);

// Kinds of message type byte carried by channels 2 and 4 and by offline messages.
enum MessageKind : quint8 {
    MTYPE_PLAIN = 0x01,
    MTYPE_AUTHREQ = 0x06,
    MTYPE_ADDED = 0x0C,
};

struct IncomingMessage {
    QByteArray cookie;
    quint16 channel = 0;
    quint32 uin = 0;
    quint8 kind = MTYPE_PLAIN;
    QString text;
    quint16 sequence = 0;  // channel 2: echoed in the acknowledgement
    bool isRequest = true; // channel 2: a cancel or accept is not a message
    QByteArray extension;  // channel 2: the raw 0x2711 block, echoed in the acknowledgement
};
// 8-bit texts that are not UTF-8 are read in the code page (see decodeText).
std::optional<IncomingMessage> parseIncomingMessage(const QByteArray& body,
                                                    const QString& codePage = {});

// SNAC(04,0B) body acknowledging a channel 2 message with our status as the accept type.
QByteArray buildChannel2Ack(const IncomingMessage& message, quint8 acceptType);

struct MessageAck {
    QByteArray cookie;
    quint32 uin = 0;
    quint8 acceptType = ACC_NORMAL;
    QString acceptMessage;
};
std::optional<MessageAck> parseClientAck(const QByteArray& body); // SNAC(04,0B)
std::optional<MessageAck> parseServerAck(const QByteArray& body); // SNAC(04,0C)

struct UserOnline {
    quint32 uin = 0;
    quint32 status = 0;
    QString externalIp, internalIp;
    quint16 port = 0;
    quint16 protocolVersion = 0;
};
std::optional<UserOnline> parseUserOnline(const QByteArray& body); // SNAC(03,0B)
std::optional<quint32> parseUserOffline(const QByteArray& body);   // SNAC(03,0C)

QByteArray buildUinList(const QStringList& uins); // SNAC(03,04), (03,05), (09,05), (09,07)

std::optional<IcqServerList> parseServerList(const QByteArray& body); // SNAC(13,06)
std::optional<quint32> parseAddedYou(const QByteArray& body);         // SNAC(13,1C)

// Plain text of a rich-text message body; other text is returned unchanged.
QString rtfToPlainText(const QString& text);

} // namespace vantrel::icq
