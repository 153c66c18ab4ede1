#pragma once
// Why the last connection of the ICQ client failed, as a value: the window says it in the
// user's language, with the system's own text for a reason the program does not name. The
// client's OnError keeps its plain English message for the command line and the logs.

#include <QAbstractSocket>
#include <QString>

namespace vantrel::icq {

struct ConnectionFailure {
    enum class Reason {
        None,               // the connection did not fail, or not for a connection reason
        HostNotFound,       // no address for the name
        Refused,            // nothing listens on the port
        TimedOut,           // no answer in time (the socket's or the login's time limit)
        NetworkUnreachable, // no route to the network
        RemoteClosed,       // the other side closed the connection
        ProxyNotSet,        // a proxy is chosen without its host or port
        ProxyWantsPassword, // the proxy asks for a user name and password none was given for
        ProxyPasswordRefused,
        ProxyNoAuthMethod, // the proxy takes none of the offered ways to sign on
        ProxyBadReply,     // the answer is not SOCKS of the version asked for
        ProxyNeedsAddress, // SOCKS4 needs the server's IPv4 address, and there is none
        ProxyRefused,      // the proxy could not or would not reach the server: see code
        Other,             // systemText says why
    };
    Reason reason = Reason::None;
    // The proxy itself could not be reached or refused the program; otherwise the failure is
    // the server's (reached directly or through the proxy).
    bool atProxy = false;
    QString host; // the computer the failure is about: the proxy's or the server's
    quint16 port = 0;
    int socksVersion = 0; // 4 or 5, with ProxyRefused
    int code = 0;         // the proxy's reply code, with ProxyRefused
    QString systemText;   // the system's or the client's own (English) text
};

// The reason a socket error stands for; Other for the rare rest.
ConnectionFailure::Reason ReasonOfSocketError(QAbstractSocket::SocketError error);

} // namespace vantrel::icq
