// The connection side of TICQClient: sockets, the proxy tunnel, FLAP framing, sign-on and
// the ending of a connection.
#include "TICQClient.h"

#include "IcqLogin.h"
#include "IcqMessages.h"
#include "IcqMeta.h"
#include "IcqProxy.h"
#include "SnacNumbers.h"

#include <QHostAddress>
#include <QRandomGenerator>
#include <QTcpSocket>

namespace vantrel::icq {

using R = ConnectionFailure::Reason;

// Opens the TCP connection, directly or through a SOCKS proxy, signs on and ends the session
// again. Login() connects to the authorization server, whose reply brings a host and a cookie;
// connectTo() then runs a second time, for the BOS server. Received bytes go from
// onSocketReadyRead() through the SOCKS negotiator, while one is still at work, to
// processFlapBytes() and handleFrame(). m_phase moves from Offline through Authorizing and
// SigningOn to Online, and teardown() puts it back to Offline. Each teardown also raises
// m_generation, which shows code that has just run a handler whether the connection was ended
// meanwhile.
TICQClient::TICQClient(QObject* parent) : QObject(parent) {
    m_timeoutTimer.setSingleShot(true);
    connect(&m_timeoutTimer, &QTimer::timeout, this, &TICQClient::onTimeout);
    connect(&m_keepAliveTimer, &QTimer::timeout, this, &TICQClient::onKeepAlive);
}

TICQClient::~TICQClient() {
    teardown();
}

void TICQClient::setProxyType(int type) {
    if (type == P_NONE || type == P_SOCKS4 || type == P_SOCKS5)
        m_proxyType = type;
}

void TICQClient::Login(quint32 status) {
    if (m_loggedIn) {
        SetStatus(status);
        return;
    }
    teardown();
    m_failure = {};
    m_status = status;
    if (m_uin == 0) {
        emit OnError(ERR_LOGIN, QStringLiteral("No UIN is set for the login."));
        emit OnConnectionFailed();
        return;
    }
    if (m_server.isEmpty() || m_port == 0) {
        emit OnError(ERR_LOGIN, QStringLiteral("No ICQ server is set for the login."));
        emit OnConnectionFailed();
        return;
    }
    m_phase = Phase::Authorizing;
    m_atBos = false;
    m_flapSequence = static_cast<quint16>(QRandomGenerator::global()->bounded(0x8000));
    if (m_timeoutSeconds > 0)
        m_timeoutTimer.start(m_timeoutSeconds * 1000);
    connectTo(m_server, m_port);
}

void TICQClient::connectTo(const QString& host, quint16 port) {
    if (m_socket) {
        m_socket->disconnect(this);
        m_socket->abort();
        m_socket->deleteLater();
    }
    m_decoder.clear();
    m_socks.reset();
    m_targetHost = host;
    m_targetPort = port;
    auto* socket = new QTcpSocket(this);
    m_socket = socket;
    connect(socket, &QTcpSocket::connected, this, &TICQClient::onSocketConnected);
    connect(socket, &QTcpSocket::readyRead, this, &TICQClient::onSocketReadyRead);
    connect(socket, &QTcpSocket::errorOccurred, this, &TICQClient::onSocketError);
    if (m_proxyType != P_NONE) {
        if (m_proxyHost.isEmpty() || m_proxyPort == 0) {
            const QString why = QStringLiteral("The proxy host or port is not set.");
            fail(ERR_PROXY, why, failureOf(R::ProxyNotSet, true, why));
            return;
        }
        SocksSettings settings;
        settings.version = m_proxyType == P_SOCKS4 ? 4 : 5;
        settings.targetHost = host;
        settings.targetPort = port;
        settings.remoteResolve = m_proxyResolve;
        settings.authenticate = m_proxyAuth;
        settings.user = m_proxyUser;
        settings.password = m_proxyPass.text();
        m_socks = std::make_unique<SocksNegotiator>(settings);
        socket->connectToHost(m_proxyHost, m_proxyPort);
    } else {
        socket->connectToHost(host, port);
    }
}

void TICQClient::onSocketConnected() {
    if (!m_socks)
        return; // the server speaks first
    // QHostAddress is null for text that is not a literal address. A name such as login.icq.com
    // therefore needs the lookup below unless the proxy resolves names itself.
    const bool isAddress = !QHostAddress(m_targetHost).isNull();
    if (isAddress || m_proxyResolve) {
        startProxyNegotiation({});
        return;
    }
    // The proxy is to get an address: resolve the server name here first.
    m_lookupId = QHostInfo::lookupHost(m_targetHost, this, &TICQClient::onTargetResolved);
}

void TICQClient::onTargetResolved(const QHostInfo& info) {
    if (info.lookupId() != m_lookupId || !m_socks)
        return;
    m_lookupId = -1;
    for (const QHostAddress& address : info.addresses()) {
        if (address.protocol() == QHostAddress::IPv4Protocol) {
            startProxyNegotiation(address.toString());
            return;
        }
    }
    // Only addresses SOCKS4 cannot carry (IPv6) are a different failure from no address.
    const QString why = QStringLiteral("Cannot find the address of %1.").arg(m_targetHost);
    fail(ERR_SOCKET, why,
         failureOf(info.addresses().isEmpty() ? R::HostNotFound : R::ProxyNeedsAddress, false,
                   info.addresses().isEmpty() ? info.errorString() : why));
}

void TICQClient::startProxyNegotiation(const QString& resolvedAddress) {
    const QByteArray first = m_socks->start(resolvedAddress);
    if (m_socks->state() == SocksNegotiator::State::Failed) {
        fail(ERR_PROXY, m_socks->error(), proxyFailure());
        return;
    }
    m_socket->write(first);
}

void TICQClient::onSocketReadyRead() {
    QTcpSocket* socket = m_socket;
    if (!socket || sender() != socket)
        return;
    const QByteArray bytes = socket->readAll();
    if (m_socks && m_socks->state() != SocksNegotiator::State::Open) {
        const QByteArray reply = m_socks->feed(bytes);
        if (m_socks->state() == SocksNegotiator::State::Failed) {
            fail(ERR_PROXY, m_socks->error(), proxyFailure());
            return;
        }
        if (!reply.isEmpty())
            socket->write(reply);
        if (m_socks->state() == SocksNegotiator::State::Open)
            processFlapBytes(m_socks->leftover());
        return;
    }
    processFlapBytes(bytes);
}

// Cuts as many complete frames as the bytes so far allow; a partial frame stays in m_decoder until
// the next read. The redirect does not change the generation, so after it the loop simply goes on
// with the decoder that connectTo() has cleared.
void TICQClient::processFlapBytes(const QByteArray& bytes) {
    if (bytes.isEmpty())
        return;
    m_decoder.append(bytes);
    const quint32 generation = m_generation;
    QPointer<TICQClient> self(this);
    FlapFrame frame;
    for (;;) {
        const FlapDecoder::Result result = m_decoder.next(frame);
        if (result == FlapDecoder::Result::NeedMore)
            return;
        if (result == FlapDecoder::Result::Malformed) {
            fail(ERR_PROTOCOL, QStringLiteral("The server sent a malformed packet."));
            return;
        }
        handleFrame(frame);
        // A handler may have ended the connection or destroyed the client.
        if (!self || generation != m_generation)
            return;
    }
}

void TICQClient::onSocketError() {
    QTcpSocket* socket = m_socket;
    if (!socket || sender() != socket)
        return;
    // Until the tunnel is open, the other side of the socket is the proxy.
    const bool proxyStage = m_socks && m_socks->state() != SocksNegotiator::State::Open;
    const ConnectionFailure failure =
        failureOf(ReasonOfSocketError(socket->error()), proxyStage, socket->errorString());
    if (socket->error() == QAbstractSocket::RemoteHostClosedError) {
        if (m_phase == Phase::Online)
            fail(ERR_SOCKET, QStringLiteral("The server closed the connection."), failure);
        else if (proxyStage)
            fail(ERR_PROXY, QStringLiteral("The proxy closed the connection."), failure);
        else
            fail(ERR_SOCKET, QStringLiteral("The server closed the connection during the login."),
                 failure);
        return;
    }
    const QString what = proxyStage && socket->state() != QAbstractSocket::ConnectedState
                             ? QStringLiteral("Cannot connect to the proxy: %1")
                             : QStringLiteral("Connection error: %1");
    fail(proxyStage ? ERR_PROXY : ERR_SOCKET, what.arg(socket->errorString()), failure);
}

void TICQClient::onTimeout() {
    if (m_phase == Phase::Offline || m_phase == Phase::Online)
        return;
    const QString why = QStringLiteral("The connection to the ICQ server timed out.");
    const bool proxyStage = m_socks && m_socks->state() != SocksNegotiator::State::Open;
    fail(ERR_CONNTIMEOUT, why, failureOf(R::TimedOut, proxyStage, why));
}

ConnectionFailure TICQClient::failureOf(ConnectionFailure::Reason reason, bool atProxy,
                                        const QString& systemText) const {
    ConnectionFailure failure;
    failure.reason = reason;
    failure.atProxy = atProxy;
    failure.host = atProxy ? m_proxyHost : m_targetHost;
    failure.port = atProxy ? m_proxyPort : m_targetPort;
    failure.systemText = systemText;
    return failure;
}

ConnectionFailure TICQClient::proxyFailure() const {
    const ConnectionFailure::Reason reason = m_socks->failureReason();
    // A refusal and a missing address are about the server the proxy was to reach; the rest
    // is between the program and the proxy.
    const bool atProxy = reason != R::ProxyRefused && reason != R::ProxyNeedsAddress;
    ConnectionFailure failure = failureOf(reason, atProxy, m_socks->error());
    failure.socksVersion = m_socks->version();
    failure.code = m_socks->failureCode();
    return failure;
}

void TICQClient::onKeepAlive() {
    if (m_phase == Phase::Online)
        sendFlap(static_cast<quint8>(FlapChannel::KeepAlive), {});
}

void TICQClient::handleFrame(const FlapFrame& frame) {
    switch (static_cast<FlapChannel>(frame.channel)) {
    case FlapChannel::Login:
        // The server's greeting: answer it with our credentials or the BOS cookie.
        if (m_phase == Phase::Online)
            return;
        if (m_atBos) {
            sendFlap(1, buildCookieLogin(m_cookie));
        } else if (m_md5Login) {
            sendFlap(1, buildFlapHello());
            sendSnac(FAM_AUTH, AUTH_KEY_REQUEST, buildMd5KeyRequest(m_uin));
        } else {
            QByteArray password = m_password.bytes();
            sendFlap(1, buildRoastedLogin(m_uin, password));
            SecretText::wipe(password);
        }
        return;
    case FlapChannel::Snac: {
        const auto snac = parseSnac(frame.data);
        if (!snac) {
            emit OnError(ERR_PROTOCOL, QStringLiteral("The server sent a truncated packet."));
            return;
        }
        handleSnac(*snac);
        return;
    }
    case FlapChannel::Close:
        if (!m_atBos && m_phase == Phase::Authorizing && !frame.data.isEmpty()) {
            handleAuthReply(frame.data);
            return;
        }
        {
            const auto tlvs = TlvList::parse(frame.data);
            const quint16 reason = tlvs ? tlvs->u16(0x0009, 0) : 0;
            if (reason == 0x0001)
                fail(ERR_WARNING, QStringLiteral("Your UIN was signed on from another place."));
            else
                fail(ERR_SOCKET, QStringLiteral("The server ended the session."),
                     failureOf(R::RemoteClosed, false,
                               QStringLiteral("The server ended the session.")));
        }
        return;
    case FlapChannel::Error:
    case FlapChannel::KeepAlive:
        return;
    }
}

void TICQClient::handleAuthReply(const QByteArray& tlvData) {
    const auto reply = parseAuthReply(tlvData);
    if (!reply) {
        fail(ERR_PROTOCOL, QStringLiteral("The login server sent an unreadable reply."));
        return;
    }
    if (reply->errorCode != 0) {
        fail(ERR_LOGIN, authErrorText(reply->errorCode));
        return;
    }
    // Redirect to the BOS server with the cookie.
    m_atBos = true;
    // Kept in a member because it is sent later, when the BOS server's greeting arrives on the new
    // socket.
    m_cookie = reply->cookie;
    // SigningOn lets handleSnac() pass service SNACs on and makes handleServiceSnac() act on the
    // rate classes.
    m_phase = Phase::SigningOn;
    connectTo(reply->host, reply->port);
}

// Each step of the sign-on is started by the server's answer to the one before: families,
// versions, rates, then finishSignOn(). Rates are acted on in SigningOn alone, so a later
// SRV_RATES cannot run the sign-on a second time.
void TICQClient::handleServiceSnac(const Snac& snac) {
    const quint16 sub = snac.header.subtype;
    if (sub == SRV_FAMILIES) {
        // Families offered: ask for the versions we speak.
        ByteWriter w;
        const quint16 versions[][2] = {
            {FAM_SERVICE, 3},     {FAM_SERVER_LIST, 2}, {FAM_LOCATION, 1},   {FAM_BUDDY, 1},
            {FAM_DIRECTORY, 1},   {FAM_MESSAGING, 1},   {FAM_INVITATION, 1}, {FAM_PRIVACY, 1},
            {FAM_USER_LOOKUP, 1}, {FAM_STATS, 1}};
        for (const auto& v : versions)
            w.u16(v[0]).u16(v[1]);
        sendSnac(FAM_SERVICE, SRV_VERSIONS_REQUEST, w.data());
    } else if (sub == SRV_VERSIONS) {
        sendSnac(FAM_SERVICE, SRV_RATES_REQUEST, {});
    } else if (sub == SRV_RATES && m_phase == Phase::SigningOn) {
        // Rate classes: acknowledge every class the server listed.
        ByteReader r(snac.body);
        const quint16 count = r.u16();
        ByteWriter ack;
        // A count of 5 acknowledges classes 1 to 5. The cap of 64 also ends the loop for a count
        // of 65535, where i would wrap to 0 and never exceed the count.
        for (quint16 i = 1; i <= count && i <= 64; ++i)
            ack.u16(i);
        // A body too short for the count still gets an acknowledgement, for class 1, so that the
        // sign-on goes on.
        if (!r.ok())
            ack.u16(1);
        sendSnac(FAM_SERVICE, SRV_RATES_ACK, ack.data());
        // Own information and the limits of each service, as clients of the time asked; the
        // answers are not needed to go on.
        sendSnac(FAM_SERVICE, SRV_OWN_INFO_REQUEST, {});
        sendSnac(FAM_LOCATION, LOC_RIGHTS_REQUEST, {});
        sendSnac(FAM_BUDDY, BUDDY_RIGHTS_REQUEST, {});
        sendSnac(FAM_MESSAGING, MSG_PARAMS_REQUEST, {});
        sendSnac(FAM_PRIVACY, PRIV_RIGHTS_REQUEST, {});
        finishSignOn();
    }
    // SRV_OWN_INFO, SRV_MOTD, SRV_RATE_CHANGE: nothing to do.
}

void TICQClient::finishSignOn() {
    // Capabilities: messages relayed through the server, UTF-8 text.
    ByteWriter caps;
    caps.bytes(QByteArray::fromHex("094613494C7F11D18222444553540000"));
    caps.bytes(QByteArray::fromHex("0946134E4C7F11D18222444553540000"));
    ByteWriter info;
    // Both capabilities, 16 bytes each, share a single TLV of 32 bytes.
    info.tlv(0x0005, caps.data());
    sendSnac(FAM_LOCATION, LOC_SET_INFO, info.data());
    // Message parameters: channel 0, flags 0x0B (typing off), 8000 bytes, no warning limits.
    ByteWriter icbm;
    icbm.u16(0).u32(0x0000000B).u16(8000).u16(999).u16(999).u32(0);
    sendSnac(FAM_MESSAGING, MSG_SET_PARAMS, icbm.data());
    // Empty lists are not sent at all. The lists and the status go out before SRV_CLIENT_READY, so
    // that they are in place when the session starts.
    if (!m_contacts.isEmpty())
        sendSnac(FAM_BUDDY, BUDDY_ADD, buildUinList(m_contacts));
    if (!m_visible.isEmpty())
        sendSnac(FAM_PRIVACY, PRIV_ADD_VISIBLE, buildUinList(m_visible));
    if (!m_invisible.isEmpty())
        sendSnac(FAM_PRIVACY, PRIV_ADD_INVISIBLE, buildUinList(m_invisible));
    sendStatus();
    ByteWriter ready;
    const quint16 families[] = {FAM_SERVICE, FAM_LOCATION,    FAM_BUDDY,    FAM_MESSAGING,
                                FAM_PRIVACY, FAM_SERVER_LIST, FAM_DIRECTORY};
    // Four 16-bit values for each family, so 56 bytes for the seven.
    for (quint16 family : families)
        ready.u16(family).u16(family == FAM_SERVICE ? 3 : 1).u16(0x0110).u16(0x047B);
    sendSnac(FAM_SERVICE, SRV_CLIENT_READY, ready.data());

    // The state is complete before OnLogin, so a handler already sees LoggedIn() as true and the
    // keep-alive timer running.
    m_phase = Phase::Online;
    m_loggedIn = true;
    m_timeoutTimer.stop();
    m_keepAliveTimer.start(m_keepAliveSeconds * 1000);
    const quint32 generation = m_generation;
    QPointer<TICQClient> self(this);
    emit OnLogin();
    if (!self || generation != m_generation)
        return;
    // Messages that arrived while we were away; deleted once all were received.
    sendSnac(FAM_DIRECTORY, DIR_REQUEST,
             buildMetaRequest(m_uin, META_OFFLINE_REQUEST, ++m_metaSequence, {}));
}

// Without a connected socket the frame is dropped silently. The sequence number is taken after
// that check, so a dropped frame leaves no gap; after 0xFFFF it wraps to 0.
void TICQClient::sendFlap(quint8 channel, const QByteArray& data) {
    if (!m_socket || m_socket->state() != QAbstractSocket::ConnectedState)
        return;
    m_socket->write(buildFlap(channel, m_flapSequence++, data));
}

quint32 TICQClient::sendSnac(quint16 family, quint16 subtype, const QByteArray& body) {
    // The increment comes before the mask, so ids stay within 31 bits: a counter of 0x80000001
    // gives id 1. The id is returned even if sendFlap() dropped the frame.
    const quint32 id = ++m_snacId & 0x7FFFFFFF;
    sendFlap(2, buildSnac(family, subtype, id, body));
    return id;
}

void TICQClient::sendStatus() {
    sendSnac(FAM_SERVICE, SRV_SET_STATUS, buildSetStatus(m_status));
}

void TICQClient::fail(int errorType, QString message, ConnectionFailure failure) {
    const bool wasActive = m_phase != Phase::Offline;
    teardown();
    if (!wasActive)
        return;
    m_failure = std::move(failure);
    QPointer<TICQClient> self(this);
    if (!message.isEmpty())
        emit OnError(errorType, message);
    if (self)
        emit OnConnectionFailed();
}

// Emits nothing and can be called in any phase, also twice in a row. Settings, contact lists and
// the status stay for the next Login(), and the SNAC and directory counters keep rising across
// sessions.
void TICQClient::teardown() {
    ++m_generation;
    m_timeoutTimer.stop();
    m_keepAliveTimer.stop();
    if (m_lookupId >= 0)
        QHostInfo::abortHostLookup(m_lookupId);
    m_lookupId = -1;
    if (m_socket) {
        QTcpSocket* socket = m_socket;
        // The member is cleared and the signals are cut before abort(), so that closing the socket
        // cannot lead back into fail().
        m_socket = nullptr;
        socket->disconnect(this);
        socket->abort();
        socket->deleteLater();
    }
    m_socks.reset();
    m_decoder.clear();
    m_cookie.clear();
    m_atBos = false;
    m_phase = Phase::Offline;
    m_loggedIn = false;
    // Requests and messages still waiting are forgotten without an event. References into these
    // hashes are dead from here on.
    m_pendingMeta.clear();
    m_pendingMessages.clear();
    m_messageBySnac.clear();
}

void TICQClient::Disconnect() {
    if (m_socket && m_socket->state() == QAbstractSocket::ConnectedState) {
        sendFlap(static_cast<quint8>(FlapChannel::Close), {});
        m_socket->flush();
    }
    teardown();
    m_failure = {};
}

} // namespace vantrel::icq
