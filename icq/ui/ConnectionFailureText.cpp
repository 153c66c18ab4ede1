#include "ConnectionFailureText.h"

#include "Uconstants.h"

namespace vantrel::icq {

namespace {

// SOCKS5 reply codes that have words of their own; the rest are named by number.
QString proxyRefusal(const ConnectionFailure& f) {
    if (f.socksVersion == 5) {
        switch (f.code) {
        case 2:
            return Txt(tx::IcqProxyNotAllowed);
        case 3:
            return Txt(tx::IcqProxyNetworkUnreachable);
        case 4:
            return Txt(tx::IcqProxyHostUnreachable);
        case 5:
            return Txt(tx::IcqProxyServerRefused);
        default:
            break;
        }
    }
    return Txt(tx::IcqProxyRefused).arg(QString::number(f.socksVersion), QString::number(f.code));
}

QString reasonText(const ConnectionFailure& f) {
    using R = ConnectionFailure::Reason;
    switch (f.reason) {
    case R::None:
    case R::ProxyNotSet:
        return {};
    case R::HostNotFound:
        return Txt(tx::IcqHostNotFound).arg(f.host);
    case R::Refused:
        return Txt(tx::IcqConnectionRefused).arg(f.host, QString::number(f.port));
    case R::TimedOut:
        return Txt(tx::IcqConnectionTimedOut).arg(f.host);
    case R::NetworkUnreachable:
        return Txt(tx::IcqNetworkUnreachable).arg(f.host);
    case R::RemoteClosed:
        return Txt(tx::IcqRemoteClosed).arg(f.host);
    case R::ProxyWantsPassword:
        return Txt(tx::IcqProxyWantsPassword);
    case R::ProxyPasswordRefused:
        return Txt(tx::IcqProxyPasswordRefused);
    case R::ProxyNoAuthMethod:
        return Txt(tx::IcqProxyNoAuthMethod);
    case R::ProxyBadReply:
        return Txt(tx::IcqProxyBadReply).arg(f.host, QString::number(f.socksVersion));
    case R::ProxyNeedsAddress:
        return Txt(tx::IcqProxyNeedsAddress).arg(f.host);
    case R::ProxyRefused:
        return proxyRefusal(f);
    case R::Other:
        return f.systemText;
    }
    return f.systemText;
}

} // namespace

QString ConnectionFailureText(const ConnectionFailure& failure) {
    if (failure.reason == ConnectionFailure::Reason::ProxyNotSet)
        return Txt(tx::IcqProxyNotSet);
    const QString lead =
        Txt(failure.atProxy ? tx::IcqProxyConnectionFailed : tx::IcqServerConnectionFailed)
            .arg(failure.host, QString::number(failure.port));
    const QString reason = reasonText(failure);
    return reason.isEmpty() ? lead : lead + QStringLiteral("\n\n") + reason;
}

} // namespace vantrel::icq
