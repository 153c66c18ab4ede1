#include "IcqProxy.h"

#include "OscarCodec.h"

#include <QHostAddress>

namespace vantrel::icq {

using R = ConnectionFailure::Reason;

QByteArray SocksNegotiator::fail(ConnectionFailure::Reason reason, const QString& why, int code) {
    m_state = State::Failed;
    m_error = why;
    m_reason = reason;
    m_code = code;
    return {};
}

QByteArray SocksNegotiator::start(const QString& resolvedAddress) {
    m_buffer.clear();
    m_address = resolvedAddress.isEmpty() ? m_settings.targetHost : resolvedAddress;
    const QHostAddress literal(m_address);
    const bool isIpv4 = literal.protocol() == QHostAddress::IPv4Protocol;
    if (m_settings.version == 4) {
        if (!isIpv4 && !m_settings.remoteResolve)
            return fail(R::ProxyNeedsAddress,
                        QStringLiteral("SOCKS4 needs an IPv4 address for %1").arg(m_address));
        ByteWriter w;
        w.u8(0x04).u8(0x01).u16(m_settings.targetPort);
        w.u32(isIpv4 ? literal.toIPv4Address() : 0x00000001); // 0.0.0.x: the 4a form
        w.bytes(m_settings.user.toUtf8()).u8(0);
        if (!isIpv4)
            w.bytes(m_address.toUtf8()).u8(0);
        m_state = State::Connecting;
        return w.data();
    }
    if (!isIpv4 && literal.isNull() && m_address.toUtf8().size() > 255)
        return fail(R::Other, QStringLiteral("Server name too long for the proxy"));
    ByteWriter w;
    if (m_settings.authenticate)
        w.u8(0x05).u8(0x02).u8(0x00).u8(0x02);
    else
        w.u8(0x05).u8(0x01).u8(0x00);
    m_state = State::Greeting;
    return w.data();
}

// Sent either right after the greeting or after a successful login. The form of m_address selects
// the address type: 0x01 for IPv4, 0x04 for IPv6, and 0x03 for a name that the proxy resolves.
QByteArray SocksNegotiator::connectRequest5() const {
    ByteWriter w;
    w.u8(0x05).u8(0x01).u8(0x00);
    const QHostAddress literal(m_address);
    if (literal.protocol() == QHostAddress::IPv4Protocol) {
        w.u8(0x01).u32(literal.toIPv4Address());
    } else if (literal.protocol() == QHostAddress::IPv6Protocol) {
        const Q_IPV6ADDR a = literal.toIPv6Address();
        w.u8(0x04).bytes(QByteArray(reinterpret_cast<const char*>(a.c), 16));
    } else {
        w.u8(0x03).bstring(m_address.toUtf8());
    }
    w.u16(m_settings.targetPort);
    return w.data();
}

static QString socks5ErrorText(quint8 code) {
    switch (code) {
    case 1:
        return QStringLiteral("general proxy failure");
    case 2:
        return QStringLiteral("connection not allowed by the proxy's rules");
    case 3:
        return QStringLiteral("network unreachable");
    case 4:
        return QStringLiteral("host unreachable");
    case 5:
        return QStringLiteral("connection refused");
    case 6:
        return QStringLiteral("TTL expired");
    case 7:
        return QStringLiteral("command not supported");
    case 8:
        return QStringLiteral("address type not supported");
    default:
        return QStringLiteral("error %1").arg(code);
    }
}

QByteArray SocksNegotiator::feed(const QByteArray& bytes) {
    m_buffer.append(bytes);
    switch (m_state) {
    case State::Idle:
    case State::Open:
    case State::Failed:
        return {};
    case State::Greeting:
        return readGreeting5();
    case State::Authenticating:
        return readAuthentication5();
    case State::Connecting:
        return m_settings.version == 4 ? readConnectReply4() : readConnectReply5();
    }
    return {};
}

// The SOCKS5 method the proxy chose: none, or user name and password.
QByteArray SocksNegotiator::readGreeting5() {
    if (m_buffer.size() < 2)
        return {};
    const quint8 version = static_cast<quint8>(m_buffer[0]);
    const quint8 method = static_cast<quint8>(m_buffer[1]);
    m_buffer.remove(0, 2);
    if (version != 0x05)
        return fail(R::ProxyBadReply, QStringLiteral("The proxy does not speak SOCKS5"));
    if (method == 0x00) {
        m_state = State::Connecting;
        return connectRequest5();
    }
    if (method == 0x02 && m_settings.authenticate) {
        const QByteArray user = m_settings.user.toUtf8().left(255);
        const QByteArray pass = m_settings.password.toUtf8().left(255);
        ByteWriter w;
        w.u8(0x01).bstring(user).bstring(pass);
        m_state = State::Authenticating;
        return w.data();
    }
    return m_settings.authenticate
               ? fail(R::ProxyNoAuthMethod,
                      QStringLiteral("The proxy accepts none of our authentication methods"))
               : fail(R::ProxyWantsPassword,
                      QStringLiteral("The proxy asks for a user name and password"));
}

QByteArray SocksNegotiator::readAuthentication5() {
    if (m_buffer.size() < 2)
        return {};
    const quint8 status = static_cast<quint8>(m_buffer[1]);
    m_buffer.remove(0, 2);
    if (status != 0x00)
        return fail(R::ProxyPasswordRefused,
                    QStringLiteral("The proxy refused the user name or password"));
    m_state = State::Connecting;
    return connectRequest5();
}

QByteArray SocksNegotiator::readConnectReply4() {
    if (m_buffer.size() < 8)
        return {};
    const quint8 code = static_cast<quint8>(m_buffer[1]);
    m_buffer.remove(0, 8);
    if (code != 0x5A)
        return fail(R::ProxyRefused,
                    QStringLiteral("The SOCKS4 proxy refused the connection (code %1)").arg(code),
                    code);
    m_state = State::Open;
    return {};
}

// The reply ends with the bound address, of a length its type gives.
QByteArray SocksNegotiator::readConnectReply5() {
    if (m_buffer.size() < 5)
        return {};
    const quint8 version = static_cast<quint8>(m_buffer[0]);
    const quint8 code = static_cast<quint8>(m_buffer[1]);
    const quint8 type = static_cast<quint8>(m_buffer[3]);
    if (version != 0x05)
        return fail(R::ProxyBadReply, QStringLiteral("The proxy sent a malformed reply"));
    if (code != 0x00)
        return fail(R::ProxyRefused,
                    QStringLiteral("The proxy could not connect: %1").arg(socks5ErrorText(code)),
                    code);
    qsizetype length = 0;
    if (type == 0x01)
        length = 4 + 4 + 2;
    else if (type == 0x04)
        length = 4 + 16 + 2;
    else if (type == 0x03)
        length = 4 + 1 + static_cast<quint8>(m_buffer[4]) + 2;
    else
        return fail(R::ProxyBadReply, QStringLiteral("The proxy sent a malformed reply"));
    if (m_buffer.size() < length)
        return {};
    m_buffer.remove(0, length);
    m_state = State::Open;
    return {};
}

} // namespace vantrel::icq
