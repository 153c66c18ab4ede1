#pragma once
// The ICQ session of "vantrel-cli icq": reads the connection options and the passwords from
// the environment into an IcqSession, signs on and waits for replies with a bounded wait.

#include "Command.h"
#include "IcqSession.h"

#include <functional>

namespace vantrel::cli {

class IcqCliSession {
public:
    // Reads --server, --uin, --socks4/--socks5, --proxy-user, --proxy-resolve, --timeout and
    // the environment variables VANTREL_ICQ_PASSWORD and VANTREL_ICQ_PROXY_PASSWORD; throws
    // UsageError for anything missing or malformed.
    explicit IcqCliSession(const Arguments& args);

    icq::TICQClient& client() { return m_session.client(); }
    icq::IcqSession& session() { return m_session; }
    int timeoutMs() const { return m_timeoutSeconds * 1000; }

    // Signs on with the status; throws RefusedError with the client's message on failure.
    void login(quint32 status);
    // Runs the event loop until done() is true, the time is up (false) or the connection
    // failed (throws RefusedError).
    bool waitFor(const std::function<bool()>& done, int milliseconds);

private:
    icq::IcqSession m_session;
    int m_timeoutSeconds = 15;
};

// A UIN given on the command line: decimal digits, 1 to 4294967295.
quint32 uinArgument(const QString& text, const char* what);

} // namespace vantrel::cli
