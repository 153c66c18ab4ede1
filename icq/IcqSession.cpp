/*
 * Turns the client's signals into a session's two outcomes, signed on or failed, and remembers the
 * last error text because the failure signal itself carries none.
 */
#include "IcqSession.h"

namespace vantrel::icq {

IcqSession::IcqSession(QObject* parent) : QObject(parent) {
    connect(&m_client, &TICQClient::OnError, this,
            [this](int, const QString& message) { m_lastError = message; });
    connect(&m_client, &TICQClient::OnConnectionFailed, this, [this] {
        m_failed = true;
        emit failed(failureText());
    });
    connect(&m_client, &TICQClient::OnLogin, this, &IcqSession::signedOn);
}

void IcqSession::signOn(quint32 status) {
    // Cleared before Login, so nothing reported during that call is wiped.
    m_failed = false;
    m_lastError.clear();
    m_client.Login(status);
}

void IcqSession::signOff() {
    m_client.Disconnect();
}

QString IcqSession::failureText() const {
    return m_lastError.isEmpty() ? QStringLiteral("the connection failed") : m_lastError;
}

} // namespace vantrel::icq
