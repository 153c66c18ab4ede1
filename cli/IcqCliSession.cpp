/*
 * Sets up an ICQ client from options and environment variables, then drives it from a command that
 * has no event loop of its own running. The constructor does the checks and settings without
 * signing on; login then starts the connection and waits for its result. Both login and other
 * callers wait through waitFor, which processes Qt events until a condition holds, the session
 * fails or time runs out.
 */
#include "IcqCliSession.h"

#include "OscarCodec.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcessEnvironment>

namespace vantrel::cli {

quint32 uinArgument(const QString& text, const char* what) {
    const auto uin = icq::parseUin(text.toLatin1());
    if (!uin)
        throw UsageError(QStringLiteral("%1 must be a UIN (decimal digits), not %2")
                             .arg(QLatin1String(what), quoted(text)));
    return *uin;
}

// Splits at the last colon, so a host may hold colons itself: localhost:1080 gives localhost and
// 1080. An empty host, a missing port and a port outside 1 to 65535 are usage errors.
static std::pair<QString, quint16> hostAndPort(const QString& text, const char* what) {
    const qsizetype colon = text.lastIndexOf(QLatin1Char(':'));
    bool ok = false;
    // The port is read as a uint so that 65536 is seen and refused; a cast to 16 bits before the
    // check would turn it into 0.
    const uint port = colon > 0 ? text.mid(colon + 1).toUInt(&ok) : 0;
    if (colon <= 0 || !ok || port == 0 || port > 65535)
        throw UsageError(
            QStringLiteral("%1 takes HOST:PORT, not %2").arg(QLatin1String(what), quoted(text)));
    return {text.left(colon), static_cast<quint16>(port)};
}

IcqCliSession::IcqCliSession(const Arguments& args) {
    if (args.option(QStringLiteral("password")) || args.option(QStringLiteral("proxy-password")))
        throw UsageError("passwords are never taken from the command line: set "
                         "VANTREL_ICQ_PASSWORD (and VANTREL_ICQ_PROXY_PASSWORD)");
    const auto [host, port] = hostAndPort(args.required(QStringLiteral("server")), "--server");
    client().setICQServer(host);
    client().setICQPort(port);
    client().setUIN(uinArgument(args.required(QStringLiteral("uin")), "--uin"));
    const QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Only the presence of the variable is tested here; a missing one is a usage error before any
    // sign-on.
    if (!env.contains(QStringLiteral("VANTREL_ICQ_PASSWORD")))
        throw UsageError("set the password in the environment variable VANTREL_ICQ_PASSWORD");
    client().setPassword(env.value(QStringLiteral("VANTREL_ICQ_PASSWORD")));

    const auto socks4 = args.option(QStringLiteral("socks4"));
    const auto socks5 = args.option(QStringLiteral("socks5"));
    if (socks4 && socks5)
        throw UsageError("give --socks4 or --socks5, not both");
    // At most one of the two is set from here on, so testing socks4 is enough to choose the
    // address, type and option name.
    if (socks4 || socks5) {
        const auto [proxyHost, proxyPort] =
            hostAndPort(socks4 ? *socks4 : *socks5, socks4 ? "--socks4" : "--socks5");
        client().setProxyType(socks4 ? icq::P_SOCKS4 : icq::P_SOCKS5);
        client().setProxyHost(proxyHost);
        client().setProxyPort(proxyPort);
        client().setProxyResolve(args.flag(QStringLiteral("proxy-resolve")));
        if (const auto user = args.option(QStringLiteral("proxy-user"))) {
            client().setProxyUserID(*user);
            // The user ID is set for both proxy types, but authentication is switched on only for
            // SOCKS5.
            client().setProxyAuth(socks5.has_value());
            client().setProxyPass(env.value(QStringLiteral("VANTREL_ICQ_PROXY_PASSWORD")));
        }
    } else if (args.option(QStringLiteral("proxy-user"))) {
        throw UsageError("--proxy-user needs --socks4 or --socks5");
    }
    m_timeoutSeconds = args.intOption(QStringLiteral("timeout"), 15);
    // The upper limit also keeps the milliseconds small: 3600 seconds are 3600000, well within an
    // int.
    if (m_timeoutSeconds < 1 || m_timeoutSeconds > 3600)
        throw UsageError("--timeout takes 1 to 3600 seconds");
    client().setConnectionTimeout(m_timeoutSeconds);
}

bool IcqCliSession::waitFor(const std::function<bool()>& done, int milliseconds) {
    QDeadlineTimer deadline(milliseconds);
    // The condition is tested before failure and deadline, so a result that arrived in the last
    // round still counts as success.
    while (!done()) {
        if (m_session.hasFailed())
            throw RefusedError(QStringLiteral("icq: ") + m_session.failureText());
        if (deadline.hasExpired())
            return false;
        // The replies that done() waits for are delivered while events are processed here. The
        // limit of 50 ms brings control back regularly to test the failure and the deadline.
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    return true;
}

void IcqCliSession::login(quint32 status) {
    bool loggedIn = false;
    // Connected before signOn, so a signal sent early is not missed. The lambda refers to a local
    // variable, so the connection must be gone before this method ends, on the throwing path too.
    const auto connection = QObject::connect(&m_session, &icq::IcqSession::signedOn, &m_session,
                                             [&loggedIn] { loggedIn = true; });
    m_session.signOn(status);
    bool answered = false;
    try {
        // The extra second lets the client's own timeout come first: with 15 seconds the wait is
        // 16000 ms, so a failure the session records at 15000 can still be reported with its own
        // text.
        answered = waitFor([&loggedIn] { return loggedIn; }, timeoutMs() + 1000);
    } catch (...) {
        QObject::disconnect(connection);
        throw;
    }
    QObject::disconnect(connection);
    if (!answered)
        throw RefusedError("icq: no answer from the server");
}

} // namespace vantrel::cli
