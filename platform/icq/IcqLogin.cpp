/*
 * Builds the byte blocks of the sign-on exchange and reads the server's answers. The password goes
 * out either roasted in one step, or hashed with the key that parseMd5Key takes from the answer to
 * buildMd5KeyRequest. Both ways end in parseAuthReply, whose cookie buildCookieLogin then presents
 * to the host named there. No state is kept here between calls, so the caller carries key, cookie
 * and address from one step to the next.
 */
#include "IcqLogin.h"

#include <QCryptographicHash>

namespace vantrel::icq {

static const char kMd5Salt[] = "AOL Instant Messenger (SM)";

// Client identification sent at sign-on: an old desktop client build.
static void appendClientInfo(ByteWriter& w) {
    w.tlv(0x0003, QByteArrayLiteral("ICQ Inc. - Product of ICQ (TM).2003a.5.45.1.3777.85"));
    w.tlvU16(0x0016, 0x010A);
    w.tlvU16(0x0017, 0x0005);
    w.tlvU16(0x0018, 0x002D);
    w.tlvU16(0x0019, 0x0001);
    w.tlvU16(0x001A, 0x0EC1);
    w.tlvU32(0x0014, 0x00000055);
    w.tlv(0x000F, QByteArrayLiteral("en"));
    w.tlv(0x000E, QByteArrayLiteral("us"));
}

QByteArray roastPassword(const QByteArray& password) {
    static const quint8 table[16] = {0xF3, 0x26, 0x81, 0xC4, 0x39, 0x86, 0xDB, 0x92,
                                     0x71, 0xA3, 0xB9, 0xE6, 0x53, 0x7A, 0x95, 0x7C};
    QByteArray out = password;
    // The table repeats after 16 bytes, so byte 16 meets table[0] again. XOR keeps the length, and
    // roasting the result once more gives the password back.
    for (qsizetype i = 0; i < out.size(); ++i)
        out[i] = static_cast<char>(static_cast<quint8>(out[i]) ^ table[i % 16]);
    return out;
}

QByteArray md5LoginHash(const QByteArray& key, const QByteArray& password) {
    QCryptographicHash md5(QCryptographicHash::Md5);
    md5.addData(key);
    md5.addData(password);
    // One is taken off the array size to leave out its terminating zero, which would change the
    // hash.
    md5.addData(QByteArrayView(kMd5Salt, sizeof(kMd5Salt) - 1));
    return md5.result();
}

QByteArray buildFlapHello() {
    ByteWriter w;
    w.u32(1);
    return w.data();
}

QByteArray buildRoastedLogin(quint32 uin, const QByteArray& password) {
    ByteWriter w;
    w.u32(1);
    w.tlv(0x0001, QByteArray::number(uin));
    w.tlv(0x0002, roastPassword(password));
    appendClientInfo(w);
    return w.data();
}

QByteArray buildMd5KeyRequest(quint32 uin) {
    ByteWriter w;
    w.tlv(0x0001, QByteArray::number(uin));
    return w.data();
}

std::optional<QByteArray> parseMd5Key(const QByteArray& body) {
    ByteReader r(body);
    const quint16 length = r.u16();
    QByteArray key = r.bytes(length);
    if (!r.ok() || key.isEmpty())
        return std::nullopt;
    return key;
}

QByteArray buildMd5Login(quint32 uin, const QByteArray& key, const QByteArray& password) {
    ByteWriter w;
    w.tlv(0x0001, QByteArray::number(uin));
    w.tlv(0x0025, md5LoginHash(key, password));
    appendClientInfo(w);
    return w.data();
}

QByteArray buildCookieLogin(const QByteArray& cookie) {
    ByteWriter w;
    w.u32(1);
    w.tlv(0x0006, cookie);
    return w.data();
}

std::optional<AuthReply> parseAuthReply(const QByteArray& tlvData) {
    const auto tlvs = TlvList::parse(tlvData);
    if (!tlvs)
        return std::nullopt;
    AuthReply reply;
    // An error TLV decides the reply before address and cookie are looked at, so a refusal needs
    // neither of them.
    if (tlvs->has(0x0008)) {
        reply.errorCode = tlvs->u16(0x0008, 0xFFFF);
        // Zero stands for success in AuthReply, so an error TLV holding zero becomes 0xFFFF and
        // stays an error for the caller.
        if (reply.errorCode == 0)
            reply.errorCode = 0xFFFF;
        return reply;
    }
    const QByteArray address = tlvs->value(0x0005);
    reply.cookie = tlvs->value(0x0006);
    if (address.isEmpty() || reply.cookie.isEmpty())
        return std::nullopt;
    // The last colon separates host and port: "bos:443" gives host "bos" and port 443, while "bos"
    // alone keeps the default 5190 set below.
    const qsizetype colon = address.lastIndexOf(':');
    reply.host = QString::fromLatin1(colon >= 0 ? address.left(colon) : address);
    reply.port = 5190;
    if (colon >= 0) {
        bool ok = false;
        const uint port = address.mid(colon + 1).toUInt(&ok);
        // The number is checked while still wider than 16 bits, because the cast below would turn
        // 65536 into 0. Nothing after the colon also fails the conversion.
        if (!ok || port == 0 || port > 0xFFFF)
            return std::nullopt;
        reply.port = static_cast<quint16>(port);
    }
    if (reply.host.isEmpty())
        return std::nullopt;
    return reply;
}

QString authErrorText(quint16 code) {
    switch (code) {
    case 0x0001:
    case 0x0004:
    case 0x0005:
    case 0x0006:
        return QStringLiteral("Incorrect UIN or password.");
    case 0x0007:
    case 0x0008:
        return QStringLiteral("This UIN is not registered.");
    case 0x0011:
        return QStringLiteral("This account is suspended.");
    case 0x0018:
    case 0x001D:
        return QStringLiteral("Connecting too often; wait a few minutes and try again.");
    case 0x001C:
        return QStringLiteral("The server asks for a newer client.");
    default:
        return QStringLiteral("The server refused the login (code %1).").arg(code);
    }
}

QByteArray buildSetStatus(quint32 status) {
    ByteWriter dc; // direct connections are never offered: zero address and port
    // These fields carry no tags, so their order and widths are the format. parseUserOnline reads
    // the start of such a block: address, port, one byte, version.
    dc.u32(0)
        .u32(0)
        .u8(0x04)
        .u16(0x0008)
        .u32(0)
        .u32(0x00000050)
        .u32(0x00000003)
        .u32(0)
        .u32(0)
        .u32(0)
        .u16(0);
    ByteWriter w;
    w.tlvU32(0x0006, status);
    w.tlv(0x000C, dc.data());
    return w.data();
}

} // namespace vantrel::icq
