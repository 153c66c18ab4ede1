#pragma once
// One ICQ session above the protocol client: signs on with a status, knows whether it is on
// line, and keeps what went wrong last. The command line and the ICQ windows share it; the
// user-information cache and the coming contact and history models attach to its client.

#include "TICQClient.h"

#include <QObject>
#include <QString>

namespace vantrel::icq {

class IcqSession : public QObject {
    Q_OBJECT
public:
    explicit IcqSession(QObject* parent = nullptr);

    TICQClient& client() { return m_client; }
    const TICQClient& client() const { return m_client; }

    // Starts signing on with the status; signedOn() or failed() follows.
    void signOn(quint32 status);
    void signOff();
    bool isOnline() const { return m_client.LoggedIn(); }
    // The connection failed since the last signOn (a refused login, a lost connection).
    bool hasFailed() const { return m_failed; }
    // The client's last error message, empty when there was none.
    const QString& lastError() const { return m_lastError; }
    // What went wrong, for a message: the last error or a plain "the connection failed".
    QString failureText() const;

signals:
    void signedOn();
    void failed(const QString& message);

private:
    TICQClient m_client;
    bool m_failed = false;
    QString m_lastError;
};

} // namespace vantrel::icq
