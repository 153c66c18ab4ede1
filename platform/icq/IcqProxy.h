#pragma once
// SOCKS4 (with the 4a form for names the proxy resolves) and SOCKS5 (with user name and
// password) negotiation as a byte-driven state machine: the client writes what start() and
// feed() return to the proxy connection and hands over the proxy's replies, until the
// negotiator reports the tunnel open or failed. It never touches a socket itself.

#include "IcqConnectionFailure.h"

#include <QByteArray>
#include <QString>

namespace vantrel::icq {

struct SocksSettings {
    int version = 5;    // 4 or 5
    QString targetHost; // the ICQ server
    quint16 targetPort = 0;
    bool remoteResolve = false; // send the name to the proxy instead of an address
    bool authenticate = false;  // SOCKS5 user name and password; SOCKS4 sends the user id
    QString user;
    QString password;
};

class SocksNegotiator {
public:
    enum class State { Idle, Greeting, Authenticating, Connecting, Open, Failed };

    explicit SocksNegotiator(SocksSettings settings) : m_settings(std::move(settings)) {}

    // The first bytes to send. When the target is a name and remote resolution is off, the
    // caller passes the address it resolved.
    QByteArray start(const QString& resolvedAddress = {});
    // Takes bytes from the proxy; returns bytes to send (possibly none). Bytes that arrive
    // after the tunnel is open are kept in leftover().
    QByteArray feed(const QByteArray& bytes);

    State state() const { return m_state; }
    const QString& error() const { return m_error; }
    // Why it failed, and the proxy's reply code with ProxyRefused.
    ConnectionFailure::Reason failureReason() const { return m_reason; }
    int failureCode() const { return m_code; }
    int version() const { return m_settings.version; }
    QByteArray leftover() const { return m_buffer; }

private:
    QByteArray connectRequest5() const;
    // The proxy's replies, one for each state that waits for one.
    QByteArray readGreeting5();
    QByteArray readAuthentication5();
    QByteArray readConnectReply4();
    QByteArray readConnectReply5();
    QByteArray fail(ConnectionFailure::Reason reason, const QString& why, int code = 0);

    SocksSettings m_settings;
    QString m_address; // target as sent: address text or name
    State m_state = State::Idle;
    QString m_error;
    ConnectionFailure::Reason m_reason = ConnectionFailure::Reason::None;
    int m_code = 0;
    QByteArray m_buffer;
};

} // namespace vantrel::icq
