#pragma once
// The ICQ session of "vantrel-cli icq": reads the connection options and the passwords from
// the environment, signs on and waits for replies with a bounded wait.

#include "Command.h"
#include "TICQClient.h"

#include <functional>

namespace vantrel::cli {

class IcqCliSession {
public:
    // Reads --server, --uin, --socks4/--socks5, --proxy-user, --proxy-resolve, --timeout and
    // the environment variables VANTREL_ICQ_PASSWORD and VANTREL_ICQ_PROXY_PASSWORD; throws
    // UsageError for anything missing or malformed.
    explicit IcqCliSession(const Arguments& args);

    icq::TICQClient& client() { return m_client; }
    int timeoutMs() const { return m_timeoutSeconds * 1000; }

    // Signs on with the status; throws RefusedError with the client's message on failure.
    void login(quint32 status);
    // Runs the event loop until done() is true, the time is up (false) or the connection
    // failed (throws RefusedError).
    bool waitFor(const std::function<bool()>& done, int milliseconds);
    QString lastError() const { return m_lastError; }

private:
    icq::TICQClient m_client;
    int m_timeoutSeconds = 15;
    bool m_failed = false;
    QString m_lastError;
};

// A UIN given on the command line: decimal digits, 1 to 4294967295.
quint32 uinArgument(const QString& text, const char* what);

} // namespace vantrel::cli
