/*
 * Plays the server side of an OSCAR (ICQ) login and session on a local port. Bytes from a socket
 * pass through that session's decoder, then by channel to the login or the SNAC handler, and
 * answers leave through snac() and flap(). A good login yields a cookie; the client brings it back
 * on a new connection, which becomes the session that the send methods write to. Tests steer the
 * behaviour through fields such as mode and accounts, and learn of progress through signals and
 * recorded values.
 */
#include "FakeOscarServer.h"

#include <QCryptographicHash>

namespace vantrel::icq::test {

// The challenge sent to an MD5 login and hashed again when the answer is checked, so both places
// must use the same bytes. It also goes into the login cookie.
static const QByteArray kKey = QByteArrayLiteral("4127893551");

FakeOscarServer::FakeOscarServer(QObject* parent) : QObject(parent) {
    connect(&m_server, &QTcpServer::newConnection, this, &FakeOscarServer::onNewConnection);
}

// Sessions are plain structs without a parent and have to be deleted here; the sockets are
// children of this object and go with it.
FakeOscarServer::~FakeOscarServer() {
    qDeleteAll(m_sessions);
}

bool FakeOscarServer::start() {
    // Port 0 lets the system choose a free port, so that several test programs can run at once.
    // authReply() passes the chosen port on to the client.
    return m_server.listen(QHostAddress::LocalHost, 0);
}

void FakeOscarServer::onNewConnection() {
    // One signal can stand for several waiting connections, hence the loop.
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        auto* s = new Session;
        s->socket = socket;
        s->sequence = 0x1000;
        m_sessions.append(s);
        // A pending socket belongs to the QTcpServer at first; this moves it to the object that
        // also receives its signals.
        socket->setParent(this);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        // The socket goes when the connection ends, but its session stays in the list.
        // bosSession() and flap() therefore test s.socket before they use it.
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        // The server speaks first, with a hello on channel 1. In Silent mode the connection is
        // accepted and the client waits in vain.
        if (mode != Mode::Silent)
            flap(*s, 1, QByteArray::fromHex("00000001"));
    }
}

// Returns the first session that has presented a valid cookie and is still connected, or null. The
// send methods then drop their packet without a word, so a test should wait for the sign-on before
// it sends.
FakeOscarServer::Session* FakeOscarServer::bosSession() {
    for (Session* s : m_sessions)
        if (s->bos && s->socket && s->socket->state() == QAbstractSocket::ConnectedState)
            return s;
    return nullptr;
}

// Puts the six-byte frame header before the data: marker, channel, sequence number and length. The
// hello goes out as 2A 01 10 00 00 04 00 00 00 01. The length field has 16 bits, so the data must
// stay below 65536 bytes. The sequence number rises by one with each frame written here.
void FakeOscarServer::flap(Session& s, quint8 channel, const QByteArray& data) {
    if (!s.socket)
        return;
    ByteWriter w;
    w.u8(0x2A).u8(channel).u16(s.sequence++).u16(static_cast<quint16>(data.size())).bytes(data);
    s.socket->write(w.data());
}

// Adds the ten-byte SNAC header, with its flags at 0, and sends it on channel 2. Answers repeat
// the client's request id so that it can match them; packets sent unasked, such as messages and
// presence, use 0.
void FakeOscarServer::snac(Session& s, quint16 family, quint16 subtype, quint32 requestId,
                           const QByteArray& body) {
    ByteWriter w;
    w.u16(family).u16(subtype).u16(0).u32(requestId).bytes(body);
    flap(s, 2, w.data());
}

// Writes the bytes without a frame around them, which lets a test send partial or broken frames.
// The session's sequence number does not move.
void FakeOscarServer::sendRaw(const QByteArray& bytes) {
    if (Session* s = bosSession())
        s->socket->write(bytes);
}

void FakeOscarServer::sendSnac(quint16 family, quint16 subtype, const QByteArray& body,
                               quint32 requestId) {
    if (Session* s = bosSession())
        snac(*s, family, subtype, requestId, body);
}

void FakeOscarServer::closeClient() {
    if (Session* s = bosSession())
        s->socket->disconnectFromHost();
}

void FakeOscarServer::onReadyRead(QTcpSocket* socket) {
    Session* session = nullptr;
    for (Session* s : m_sessions)
        if (s->socket == socket)
            session = s;
    if (!session)
        return;
    // TCP keeps no frame borders: one read may hold half a frame or several. The decoder keeps the
    // remainder for the next call, and the loop runs until it asks for more.
    session->decoder.append(socket->readAll());
    FlapFrame frame;
    for (;;) {
        const auto result = session->decoder.next(frame);
        if (result == FlapDecoder::Result::NeedMore)
            return;
        if (result == FlapDecoder::Result::Malformed) {
            // After a malformed frame the start of the next one is unknown, so the connection is
            // dropped at once.
            socket->abort();
            return;
        }
        handleFrame(*session, frame);
        // The handler may have closed the connection, as a login reply does; frames still in the
        // decoder are then left alone.
        if (!session->socket || session->socket->state() != QAbstractSocket::ConnectedState)
            return;
    }
}

// Combines the password with a repeating 16-byte table by XOR. The server applies this to the
// account's password and compares the results, so the received value never needs to be turned
// back.
static QByteArray roast(const QByteArray& password) {
    static const quint8 table[16] = {0xF3, 0x26, 0x81, 0xC4, 0x39, 0x86, 0xDB, 0x92,
                                     0x71, 0xA3, 0xB9, 0xE6, 0x53, 0x7A, 0x95, 0x7C};
    QByteArray out = password;
    for (qsizetype i = 0; i < out.size(); ++i)
        out[i] = static_cast<char>(out[i] ^ static_cast<char>(table[i % 16]));
    return out;
}

void FakeOscarServer::handleFrame(Session& s, const FlapFrame& frame) {
    if (frame.channel == 1) {
        handleLoginFrame(s, frame.data);
    } else if (frame.channel == 2) {
        ByteReader r(frame.data);
        const quint16 family = r.u16();
        const quint16 subtype = r.u16();
        // The flags are read just to move on to the request id. After it the reader stands at the
        // body, which is how handleSnac() receives it.
        r.u16();
        const quint32 requestId = r.u32();
        if (r.ok())
            handleSnac(s, family, subtype, requestId, r);
    } else if (frame.channel == 5) {
        // Keep-alives get no answer; they are counted for the test.
        ++keepAlives;
        emit keepAliveArrived();
    } else if (frame.channel == 4) {
        s.socket->disconnectFromHost();
    }
}

// Tells three cases apart by the TLVs behind the four-byte version. A cookie (0x0006) opens the
// main session, a uin (0x0001) starts a login with a roasted password, and neither is the hello of
// an MD5 login, whose requests follow as SNACs. The cookie has to be looked for first.
void FakeOscarServer::handleLoginFrame(Session& s, const QByteArray& data) {
    ByteReader r(data);
    r.u32();
    const auto tlvs = TlvList::parse(r);
    if (!tlvs)
        return;
    if (tlvs->has(0x0006)) {
        if (mode == Mode::CloseAtBos) {
            s.socket->disconnectFromHost();
            return;
        }
        // An unknown cookie yields the default 0, which is why 0 can't serve as an account's uin.
        // A cookie is not removed after use, so a client can come back with the same one.
        const quint32 uin = m_cookies.value(tlvs->value(0x0006));
        if (!uin) {
            s.socket->disconnectFromHost();
            return;
        }
        // From here on bosSession() can find this connection. The list of families sent next is
        // the client's cue to go on.
        s.bos = true;
        s.uin = uin;
        ByteWriter families;
        for (quint16 f : {0x01, 0x02, 0x03, 0x04, 0x09, 0x0B, 0x13, 0x15})
            families.u16(f);
        snac(s, 0x01, 0x03, 0, families.data());
        return;
    }
    if (!tlvs->has(0x0001))
        return; // the hello before an MD5 login
    if (mode == Mode::CloseAfterLogin) {
        s.socket->disconnectFromHost();
        return;
    }
    loginMethod = QStringLiteral("roasted");
    // Text that is not a number becomes 0 and then fails the account lookup like any unknown uin.
    const quint32 uin = tlvs->value(0x0001).toUInt();
    const auto it = accounts.constFind(uin);
    const bool ok = it != accounts.cend() && roast(it->password) == tlvs->value(0x0002);
    authReply(s, uin, ok, false, 0);
}

// Ends either kind of login with the same TLVs: address and cookie on success, an error page and
// code on refusal. An MD5 login gets them in a SNAC that repeats its request id, a roasted one in
// a bare frame on channel 4.
void FakeOscarServer::authReply(Session& s, quint32 uin, bool ok, bool viaSnac, quint32 requestId) {
    ByteWriter w;
    w.tlv(0x0001, QByteArray::number(uin));
    if (ok) {
        // The cookie is computed from the uin and the constant alone, so a second login of the
        // same account yields the same cookie.
        const QByteArray cookie =
            QCryptographicHash::hash(QByteArray::number(uin) + kKey, QCryptographicHash::Sha256);
        m_cookies.insert(cookie, uin);
        // The address leads back to this very server; login and main session differ by the cookie,
        // not by the listener.
        w.tlv(0x0005, "127.0.0.1:" + QByteArray::number(port()));
        w.tlv(0x0006, cookie);
    } else {
        w.tlv(0x0004, "http://www.icq.com/password/");
        w.tlvU16(0x0008, 0x0005);
    }
    if (viaSnac)
        snac(s, 0x17, 0x03, requestId, w.data());
    else
        flap(s, 4, w.data());
    // disconnectFromHost() sends what is still buffered before it closes, so the reply above
    // reaches the client.
    s.socket->disconnectFromHost();
}

void FakeOscarServer::handleSnac(Session& s, quint16 family, quint16 subtype, quint32 requestId,
                                 ByteReader& body) {
    // Family and subtype are joined into one number for the switch: 0x0017 and 0x0006 give
    // 0x00170006. Requests without a case get no answer.
    const quint32 key = (quint32(family) << 16) | subtype;
    switch (key) {
    // First step of the MD5 login: the client names its uin and receives the challenge with its
    // length in front.
    case 0x00170006: {
        if (mode == Mode::CloseAfterLogin) {
            s.socket->disconnectFromHost();
            return;
        }
        const auto tlvs = TlvList::parse(body);
        s.uin = tlvs ? tlvs->value(0x0001).toUInt() : 0;
        ByteWriter w;
        w.u16(static_cast<quint16>(kKey.size())).bytes(kKey);
        snac(s, 0x17, 0x07, requestId, w.data());
        return;
    }
    case 0x00170002: {
        loginMethod = QStringLiteral("md5");
        const auto tlvs = TlvList::parse(body);
        const quint32 uin = tlvs ? tlvs->value(0x0001).toUInt() : 0;
        const auto it = accounts.constFind(uin);
        bool ok = false;
        if (it != accounts.cend() && tlvs) {
            // Second step: the client's hash must equal MD5 over challenge, password and the
            // protocol's fixed text, in that order. An unknown uin leaves ok false and gets the
            // same refusal as a wrong password.
            const QByteArray expected = QCryptographicHash::hash(
                kKey + it->password + "AOL Instant Messenger (SM)", QCryptographicHash::Md5);
            ok = tlvs->value(0x0025) == expected;
        }
        authReply(s, uin, ok, true, requestId);
        return;
    }
    case 0x00010017:
        // The client's list of family versions is sent back as it came, which accepts whatever it
        // asks for.
        snac(s, 0x01, 0x18, requestId, body.rest());
        return;
    case 0x00010006: {
        ByteWriter w;
        w.u16(1); // one rate class
        w.u16(1).u32(80).u32(2500).u32(2000).u32(1500).u32(800).u32(3400).u32(6000).u32(0).u8(0);
        // The group for class 1 follows with a count of 0, so no request type is assigned to it.
        w.u16(1).u16(0);
        snac(s, 0x01, 0x07, requestId, w.data());
        return;
    }
    case 0x0001001E: {
        const auto tlvs = TlvList::parse(body);
        if (tlvs)
            statuses.append(tlvs->u32(0x0006, 0xFFFFFFFF));
        // The signal also comes when the body could not be parsed and nothing was appended to
        // statuses.
        emit statusArrived();
        return;
    }
    case 0x00010002:
        clientReady = true;
        emit clientSignedOn();
        return;
    case 0x00030004:
    case 0x00030005:
        // Adding and removing share one loop, since both bodies are a row of length-prefixed uins.
        // A cut entry ends the loop, and the entries before it stay applied.
        while (body.remaining() > 0) {
            const QByteArray uin = body.bstring();
            if (!body.ok())
                return;
            if (subtype == 0x05) {
                removedBuddies << QString::fromLatin1(uin);
                buddies.removeAll(QString::fromLatin1(uin));
                continue;
            }
            buddies << QString::fromLatin1(uin);
            // An online account is announced as soon as it is added, so a test sees its presence
            // without sending it.
            const auto it = accounts.constFind(uin.toUInt());
            if (it != accounts.cend() && it->online)
                sendUserOnline(uin.toUInt(), it->status, 0x0A000001, 0xC0A80002, 4000);
        }
        return;
    case 0x00040006: {
        const QByteArray cookie = body.bytes(8);
        const quint16 channel = body.u16();
        const quint32 to = body.bstring().toUInt();
        const auto tlvs = TlvList::parse(body);
        if (!tlvs)
            return;
        ReceivedMessage m;
        m.to = to;
        m.channel = channel;
        // An unknown recipient counts as offline, just like an account whose online flag is off.
        const auto it = accounts.constFind(to);
        const bool online = it != accounts.cend() && it->online;
        if (channel == 1) {
            const auto inner = TlvList::parse(tlvs->value(0x0002));
            ByteReader t(inner ? inner->value(0x0101) : QByteArray());
            const quint16 charset = t.u16();
            t.u16();
            const QByteArray raw = t.rest();
            if (charset == 2) {
                // Charset 2 is UTF-16 with the high byte first: 04 1F becomes U+041F. Without
                // uchar a byte from 0x80 up could turn negative and spoil the sum. An odd last
                // byte is left out.
                for (qsizetype i = 0; i + 1 < raw.size(); i += 2)
                    m.text.append(QChar((uchar(raw[i]) << 8) | uchar(raw[i + 1])));
            } else {
                m.text = decodeText(raw);
            }
            // The raw bytes are kept beside the text, so that a test can check the encoding as
            // well as the content.
            m.bytes = raw;
            messages.append(m);
            // For an offline recipient 450 bytes still pass and 451 are refused. The refused
            // message is in messages, since it did arrive, but it is not stored for later
            // delivery.
            if (!online && raw.size() > 450) {
                ByteWriter err;
                err.u16(0x000A); // message too large
                snac(s, 0x04, 0x01, requestId, err.data());
                emit messageArrived();
                return;
            }
            if (!online) {
                // What is stored ends before the first zero byte, because lnts() adds a terminator
                // of its own when handleMeta() hands the message out.
                const qsizetype nul = raw.indexOf('\0');
                offline[to].append(
                    {s.uin, QDateTime::currentDateTimeUtc(), 1, nul < 0 ? raw : raw.left(nul)});
            }
            // An acknowledgement goes out only if the client asked for one with TLV 0x0003. It
            // repeats the message cookie, by which the client finds the message it belongs to, and
            // also comes for a stored offline message.
            if (tlvs->has(0x0003)) {
                ByteWriter ack;
                ack.bytes(cookie).u16(1).bstring(QByteArray::number(to));
                snac(s, 0x04, 0x0C, requestId, ack.data());
            }
            emit messageArrived();
            return;
        }
        // Channel 2: the text sits in the 0x2711 block of the rendezvous TLV.
        ByteReader rv(tlvs->value(0x0005));
        // The block begins with a 2-byte type, an 8-byte cookie and a 16-byte capability, 26 bytes
        // in all, before its own TLVs.
        rv.u16();
        rv.skip(8);
        rv.skip(16);
        const auto inner = TlvList::parse(rv);
        const QByteArray ext = inner ? inner->value(0x2711) : QByteArray();
        ByteReader e(ext);
        // Two headers with little-endian lengths come before the message. They are kept as they
        // are because the acknowledgement has to repeat them.
        const QByteArray header1 = e.bytes(e.u16le());
        const QByteArray header2 = e.bytes(e.u16le());
        const quint8 kind = e.u8();
        e.u8();
        e.u16le();
        e.u16le();
        m.text = QString::fromUtf8(e.lnts());
        messages.append(m);
        m_lastCookie = cookie;
        emit messageArrived();
        // Unlike channel 1, nothing is stored for an offline recipient here: the client gets an
        // error and the message goes no further.
        if (!online) {
            ByteWriter err;
            err.u16(0x0004);
            snac(s, 0x04, 0x01, requestId, err.data());
            return;
        }
        ByteWriter ack;
        ack.bytes(cookie).u16(2).bstring(QByteArray::number(to)).u16(3);
        ack.u16le(static_cast<quint16>(header1.size())).bytes(header1);
        ack.u16le(static_cast<quint16>(header2.size())).bytes(header2);
        // The iterator is valid at this point, since an unknown recipient counts as offline and
        // has already left above.
        ack.u8(kind).u8(0).u16le(it->ackType).u16le(0);
        const QByteArray away = it->ackType == 4 ? QByteArray("Out for lunch") : QByteArray();
        // The length includes the closing zero: the 13 characters of the away text give 14, and no
        // text gives 1.
        ack.u16le(static_cast<quint16>(away.size() + 1)).bytes(away).u8(0);
        snac(s, 0x04, 0x0B, 0, ack.data());
        return;
    }
    case 0x00130004:
    case 0x00130005: {
        // Both list requests are answered with the complete list, whatever state the client says
        // it has.
        const QList<FakeListItem> items = serverLists.value(s.uin);
        ByteWriter w;
        // The count includes the group written next, hence one more than the items. That group has
        // item id 0, and the items below belong to group 1 with ids from 1 up.
        w.u8(0).u16(static_cast<quint16>(items.size() + 1));
        w.u16(7).bytes("Friends").u16(1).u16(0).u16(1).u16(0); // a group
        quint16 id = 1;
        for (const FakeListItem& item : items) {
            ByteWriter data;
            // Only type 0 entries carry a nickname; the others have an empty data block with
            // length 0.
            if (item.type == 0)
                data.tlv(0x0131, "Nick" + item.name);
            w.u16(static_cast<quint16>(item.name.size()))
                .bytes(item.name)
                .u16(1)
                .u16(id++)
                .u16(item.type)
                .u16(static_cast<quint16>(data.size()))
                .bytes(data.data());
        }
        w.u32(0x3F000000);
        snac(s, 0x13, 0x06, requestId, w.data());
        return;
    }
    case 0x00150002: {
        const auto tlvs = TlvList::parse(body);
        if (tlvs)
            handleMeta(s, requestId, tlvs->value(0x0001));
        return;
    }
    default:
        return;
    }
}

// Wraps the answer in three layers: uin, type and sequence in front of the data, a little-endian
// length before that, and TLV 0x0001 around both. The length leaves out its own two bytes, so one
// byte of data gives 4 + 2 + 2 + 1 = 9. The sequence is the client's own and ties several replies
// to one request.
void FakeOscarServer::metaReply(Session& s, quint32 requestId, quint16 type, quint16 sequence,
                                const QByteArray& data) {
    ByteWriter inner;
    inner.u32le(s.uin).u16le(type).u16le(sequence).bytes(data);
    ByteWriter chunk;
    chunk.u16le(static_cast<quint16>(inner.size())).bytes(inner.data());
    ByteWriter w;
    w.tlv(0x0001, chunk.data());
    snac(s, 0x15, 0x03, requestId, w.data());
}

void FakeOscarServer::metaInfo(Session& s, quint32 requestId, quint16 sequence, quint16 subtype,
                               quint8 result, const QByteArray& data) {
    // A test can list subtypes here to see how the client copes when one part of an answer never
    // comes.
    if (withheldInfoReplies.contains(subtype))
        return;
    ByteWriter w;
    w.u16le(subtype).u8(result).bytes(data);
    metaReply(s, requestId, 0x07DA, sequence, w.data());
}

// Writes a little-endian length, the text and a zero byte, with the zero counted: Bob becomes 04
// 00 42 6F 62 00, and empty text becomes 01 00 00. It returns the writer so that calls can be
// nested.
static ByteWriter& lnts(ByteWriter& w, const QByteArray& text) {
    return w.u16le(static_cast<quint16>(text.size() + 1)).bytes(text).u8(0);
}

QByteArray FakeOscarServer::foundUser(quint32 uin, const FakeAccount& a, bool last) const {
    ByteWriter d;
    d.u32le(uin);
    lnts(d, a.nick);
    lnts(d, a.first);
    lnts(d, a.last);
    lnts(d, a.email);
    // The first flag is reversed: 1 means that no authorization is needed.
    d.u8(a.authRequired ? 0 : 1).u16le(a.online ? 1 : 0).u8(a.gender).u16le(a.age);
    ByteWriter w;
    // A test can make the stated length smaller than the block really is through
    // foundLengthShortfall; at 0 it is exact. The closing four bytes of the last entry are not
    // counted in it.
    w.u16le(static_cast<quint16>(d.size() - foundLengthShortfall)).bytes(d.data());
    if (last)
        w.u32le(0);
    return w.data();
}

void FakeOscarServer::handleMeta(Session& s, quint32 requestId, const QByteArray& tlv1) {
    ByteReader r(tlv1);
    // The chunk length and the uin are passed over; replies use the uin that the session signed on
    // with.
    r.u16le();
    r.u32le();
    const quint16 type = r.u16le();
    const quint16 sequence = r.u16le();
    if (!r.ok())
        return;
    if (type == 0x003C) {
        // Sends one reply per stored message and then an end marker, which also comes when there
        // are none. Nothing is removed here: until the client sends the delete request 0x003E,
        // asking again brings the same messages.
        for (const FakeOfflineMessage& m : offline.value(s.uin)) {
            ByteWriter w;
            w.u32le(m.from)
                .u16le(static_cast<quint16>(m.sent.date().year()))
                .u8(static_cast<quint8>(m.sent.date().month()))
                .u8(static_cast<quint8>(m.sent.date().day()))
                .u8(static_cast<quint8>(m.sent.time().hour()))
                .u8(static_cast<quint8>(m.sent.time().minute()))
                .u8(m.kind)
                .u8(0);
            lnts(w, m.text);
            metaReply(s, requestId, 0x0041, sequence, w.data());
        }
        metaReply(s, requestId, 0x0042, sequence, QByteArray(1, '\0'));
        return;
    }
    if (type == 0x003E) {
        offline.remove(s.uin);
        offlineDeleted = true;
        emit offlineWereDeleted();
        return;
    }
    if (type != 0x07D0)
        return;
    const quint16 subtype = r.u16le();
    // Closing in place of an answer lets a test cut the connection in the middle of a request.
    if (subtype == 0x04B2 && closeOnInfoRequest) {
        s.socket->disconnectFromHost();
        return;
    }
    if (subtype == 0x04B2 || subtype == 0x04BA) {
        const quint32 uin = r.u32le();
        const auto it = accounts.constFind(uin);
        const bool found = it != accounts.cend();
        // For an unknown uin the default account fills the blocks below, but they are not sent:
        // such replies carry result 0x14 and no data.
        const FakeAccount a = found ? *it : FakeAccount{};
        const quint8 result = found ? 0x0A : 0x14;
        if (subtype == 0x04BA) {
            ByteWriter w;
            lnts(w, a.nick);
            lnts(w, a.first);
            lnts(w, a.last);
            lnts(w, a.email);
            w.u8(a.authRequired ? 0 : 1).u8(0).u8(a.gender);
            // The short request ends with this one reply, while the full one below is answered in
            // eight.
            metaInfo(s, requestId, sequence, 0x0104, result, found ? w.data() : QByteArray());
            return;
        }
        ByteWriter g;
        // These texts have no names on the wire; the client knows them by their position, so the
        // order must not change. The same holds for the blocks that follow.
        for (const QByteArray& t : {a.nick, a.first, a.last, a.email, a.city, a.state, a.phone,
                                    a.fax, a.street, a.cell, a.zip})
            lnts(g, t);
        g.u16le(a.country)
            .u8(a.timeZone)
            .u8(a.authRequired ? 0 : 1)
            .u8(1)
            .u8(0)
            .u8(a.publishEmail ? 1 : 0);
        metaInfo(s, requestId, sequence, 0x00C8, result, found ? g.data() : QByteArray());
        ByteWriter m;
        m.u16le(a.age).u8(a.gender);
        lnts(m, a.homePage);
        m.u16le(a.birthYear).u8(a.birthMonth).u8(a.birthDay).u8(a.lang1).u8(a.lang2).u8(a.lang3);
        m.u16le(0);
        lnts(m, {});
        lnts(m, {});
        m.u16le(0).u8(0);
        metaInfo(s, requestId, sequence, 0x00DC, result, found ? m.data() : QByteArray());
        ByteWriter e;
        // The lists for mail, interests, pasts and affiliations start with a one-byte count, so a
        // test account can hold at most 255 entries in each.
        e.u8(static_cast<quint8>(a.emails.size()));
        for (const QByteArray& mail : a.emails)
            lnts(e.u8(0), mail);
        metaInfo(s, requestId, sequence, 0x00EB, result, found ? e.data() : QByteArray());
        ByteWriter w;
        for (const QByteArray& t : {a.wCity, a.wState, a.wPhone, a.wFax, a.wAddress, a.wZip})
            lnts(w, t);
        w.u16le(a.wCountry);
        for (const QByteArray& t : {a.wCompany, a.wDepartment, a.wPosition})
            lnts(w, t);
        w.u16le(a.wOccupation);
        lnts(w, a.wHomePage);
        metaInfo(s, requestId, sequence, 0x00D2, result, found ? w.data() : QByteArray());
        ByteWriter about;
        lnts(about, a.about);
        metaInfo(s, requestId, sequence, 0x00E6, result, found ? about.data() : QByteArray());
        ByteWriter in;
        in.u8(static_cast<quint8>(a.interests.size()));
        for (const auto& [code, words] : a.interests)
            lnts(in.u16le(code), words);
        metaInfo(s, requestId, sequence, 0x00F0, result, found ? in.data() : QByteArray());
        ByteWriter bg;
        bg.u8(static_cast<quint8>(a.pasts.size()));
        for (const auto& [code, words] : a.pasts)
            lnts(bg.u16le(code), words);
        // This reply holds two lists, one directly behind the other, each with a count of its own.
        bg.u8(static_cast<quint8>(a.affiliations.size()));
        for (const auto& [code, words] : a.affiliations)
            lnts(bg.u16le(code), words);
        metaInfo(s, requestId, sequence, 0x00FA, result, found ? bg.data() : QByteArray());
        // Closes the series with two zero bytes, which are sent even when the account is unknown.
        metaInfo(s, requestId, sequence, 0x010E, result, QByteArray(2, '\0'));
        return;
    }
    if (subtype == 0x0569) {
        // Search requests carry TLVs with little-endian type and length, unlike the TLVs elsewhere
        // in the protocol.
        const auto tlvs = TlvList::parseLe(r.rest());
        ByteReader u(tlvs ? tlvs->value(0x0136) : QByteArray());
        lastSearchedUin = u.u32le();
        // The signal comes before the reply is written. A test woken by it can read the criteria
        // but can't yet expect results.
        emit searchArrived();
        const auto it = accounts.constFind(lastSearchedUin);
        if (it == accounts.cend())
            metaInfo(s, requestId, sequence, 0x01AE, 0x32, {});
        else
            metaInfo(s, requestId, sequence, 0x01AE, 0x0A, foundUser(it.key(), *it, true));
        return;
    }
    if (subtype == 0x055F) {
        lastSearch.clear();
        const auto tlvs = TlvList::parseLe(r.rest());
        // The criteria are kept by TLV type, so that a test can check what the client asked for.
        if (tlvs)
            for (const Tlv& t : tlvs->items())
                lastSearch.insert(t.type, t.value);
        emit searchArrived();
        auto text = [&](quint16 t) {
            ByteReader v(lastSearch.value(t));
            return v.lnts();
        };
        QList<quint32> hits;
        for (auto it = accounts.cbegin(); it != accounts.cend(); ++it) {
            const FakeAccount& a = *it;
            // The conditions are joined by "and", and one that the client left out does not
            // restrict the result. The nickname may match in part; first and last name must match
            // exactly.
            if (lastSearch.contains(0x0154) && !a.nick.contains(text(0x0154)))
                continue;
            if (lastSearch.contains(0x0140) && a.first != text(0x0140))
                continue;
            if (lastSearch.contains(0x014A) && a.last != text(0x014A))
                continue;
            if (lastSearch.contains(0x017C) && a.gender != quint8(lastSearch.value(0x017C)[0]))
                continue;
            if (lastSearch.contains(0x0230) && !a.online)
                continue;
            if (lastSearch.contains(0x0168)) {
                ByteReader ages(lastSearch.value(0x0168));
                const quint16 lo = ages.u16le();
                const quint16 hi = ages.u16le();
                // Both limits belong to the range: 18 to 25 finds accounts aged 18 and 25.
                if (a.age < lo || a.age > hi)
                    continue;
            }
            hits.append(it.key());
        }
        // Sorting fixes the order of the replies, whatever order the accounts are stored in.
        std::sort(hits.begin(), hits.end());
        if (hits.isEmpty() && !searchEndsWithUinZero)
            metaInfo(s, requestId, sequence, 0x01AE, 0x32, {});
        for (qsizetype i = 0; i < hits.size(); ++i) {
            // The subtype tells the client whether more follows: three hits go out as 0x01A4,
            // 0x01A4, 0x01AE. With searchEndsWithUinZero set, they all use 0x01A4 and an extra
            // entry with uin 0 comes last as 0x01AE, even when nothing was found.
            const bool last = i + 1 == hits.size() && !searchEndsWithUinZero;
            metaInfo(s, requestId, sequence, last ? 0x01AE : 0x01A4, 0x0A,
                     foundUser(hits[i], accounts.value(hits[i]), last));
        }
        if (searchEndsWithUinZero)
            metaInfo(s, requestId, sequence, 0x01AE, 0x0A, foundUser(0, FakeAccount{}, true));
        return;
    }
}

// Sends a message to the signed-on client in the form its channel calls for: a text fragment for
// 1, a rendezvous block for 2, and a short little-endian block for the others. The text goes out
// byte for byte, so the caller chooses the encoding. The kind has no effect on channel 1.
void FakeOscarServer::sendMessage(quint32 from, quint16 channel, const QByteArray& text,
                                  quint8 kind) {
    Session* s = bosSession();
    if (!s)
        return;
    ByteWriter w;
    w.bytes(QByteArray::fromHex("0102030405060708")).u16(channel).bstring(QByteArray::number(from));
    w.u16(0).u16(1).tlvU16(0x0001, 0x0050);
    if (channel == 1) {
        ByteWriter textBlock;
        textBlock.u16(0).u16(0).bytes(text);
        ByteWriter inner;
        inner.tlv(0x0501, QByteArray(1, '\x01')).tlv(0x0101, textBlock.data());
        w.tlv(0x0002, inner.data());
    } else if (channel == 2) {
        ByteWriter ext;
        // 0x1B is the length of this first header without the length field itself: 2 + 16 + 2 + 4
        // + 1 + 2 = 27. The second one counts 2 + 12 = 14, or 0x0E. Both numbers must follow any
        // change to the fields.
        ext.u16le(0x1B).u16le(8).bytes(QByteArray(16, '\0')).u16le(0).u32le(3).u8(0).u16le(0x1234);
        ext.u16le(0x0E).u16le(0x1234).bytes(QByteArray(12, '\0'));
        ext.u8(kind).u8(0).u16le(0).u16le(1);
        lnts(ext, text);
        ext.u32le(0).u32le(0xFFFFFF);
        ByteWriter rv;
        // The cookie repeats the one in the outer message, and the 2 + 8 + 16 bytes are the same
        // layout that handleSnac() skips when the client sends on channel 2.
        rv.u16(0)
            .bytes(QByteArray::fromHex("0102030405060708"))
            .bytes(QByteArray::fromHex("094613494C7F11D18222444553540000"));
        rv.tlvU16(0x000A, 1).tlv(0x000F, {}).tlv(0x2711, ext.data());
        w.tlv(0x0005, rv.data());
    } else {
        ByteWriter body;
        body.u32le(from).u8(kind).u8(0);
        lnts(body, text);
        w.tlv(0x0005, body.data());
    }
    snac(*s, 0x04, 0x07, 0, w.data());
}

void FakeOscarServer::sendUserOnline(quint32 uin, quint32 status, quint32 externalIp,
                                     quint32 internalIp, quint16 dcPort) {
    Session* s = bosSession();
    if (!s)
        return;
    ByteWriter dc;
    dc.u32(internalIp).u32(dcPort).u8(4).u16(8).u32(0x12345678);
    ByteWriter full;
    // The 4 is the number of TLVs written below and has to change with them.
    full.bstring(QByteArray::number(uin)).u16(0).u16(4);
    full.tlvU16(0x0001, 0x0050)
        .tlvU32(0x0006, status)
        .tlvU32(0x000A, externalIp)
        .tlv(0x000C, dc.data());
    snac(*s, 0x03, 0x0B, 0, full.data());
}

void FakeOscarServer::sendUserOffline(quint32 uin) {
    ByteWriter w;
    // No TLVs follow, so the count is 0. sendSnac() does the check for a signed-on client that
    // sendUserOnline() makes itself.
    w.bstring(QByteArray::number(uin)).u16(0).u16(0);
    sendSnac(0x03, 0x0C, w.data());
}

} // namespace vantrel::icq::test
