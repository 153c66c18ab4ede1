#include "IcqConnectionFailure.h"

namespace vantrel::icq {

ConnectionFailure::Reason ReasonOfSocketError(QAbstractSocket::SocketError error) {
    using R = ConnectionFailure::Reason;
    switch (error) {
    case QAbstractSocket::HostNotFoundError:
        return R::HostNotFound;
    case QAbstractSocket::ConnectionRefusedError:
        return R::Refused;
    case QAbstractSocket::SocketTimeoutError:
        return R::TimedOut;
    case QAbstractSocket::NetworkError:
        return R::NetworkUnreachable;
    case QAbstractSocket::RemoteHostClosedError:
        return R::RemoteClosed;
    default:
        return R::Other;
    }
}

} // namespace vantrel::icq
