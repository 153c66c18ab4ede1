// The protocol's building blocks without a network: the bounds-checked reader, TLVs, FLAP
// framing, the password transforms, the reply parsers on damaged input, the SOCKS state
// machine and the code tables.
#include "IcqLogin.h"
#include "IcqMessages.h"
#include "IcqMeta.h"
#include "IcqProxy.h"
#include "IcqTables.h"
#include "OscarCodec.h"

#include <QCryptographicHash>
#include <QTest>

using namespace vantrel::icq;

// Feeds hand-written bytes to the protocol code and compares what comes out, without opening a
// socket. A slot whose name ends in _data fills a table, and Qt Test runs the slot of the same
// name once per row. Slots share no state: readers, decoders and negotiators are built inside the
// slot that uses them. Where a writer and a reader both exist, one half's output goes to the
// other, and fixed hex strings pin parts of the wire form as well, because the same mistake in
// both halves would cancel out in a round trip. Refused input shows as an empty optional, a failed
// reader, a Malformed result or a Failed state.
class TestIcqCodec : public QObject {
    Q_OBJECT
private slots:
    void readerRoundTripsEveryFieldKind();
    void readerStopsAtTheEnd();
    void tlvChains_data();
    void tlvChains();
    void flapDecoderCutsFrames();
    void flapDecoderRejectsBadFrames_data();
    void flapDecoderRejectsBadFrames();
    void uinTexts_data();
    void uinTexts();
    void passwordTransforms();
    void authReplies_data();
    void authReplies();
    void truncatedRepliesAreRefused_data();
    void truncatedRepliesAreRefused();
    void channel2MessageRoundTrip();
    void richTextBecomesPlainText_data();
    void richTextBecomesPlainText();
    void socks5WithPassword();
    void socksFailures_data();
    void socksFailures();
    void socks4aSendsTheName();
    void codeTables();
};

void TestIcqCodec::readerRoundTripsEveryFieldKind() {
    ByteWriter w;
    w.u8(0xAB)
        .u16(0x1234)
        .u32(0xDEADBEEF)
        .u16le(0x1234)
        .u32le(0xCAFEBABE)
        .lnts("Grüße")
        .bstring("300400");
    // The first three bytes show that u8 and u16 write the high byte first.
    QCOMPARE(w.data().left(3), QByteArray::fromHex("ab1234"));
    // Offset 7 skips the u8, u16 and u32 (1 + 2 + 4 bytes). The six bytes there are the
    // little-endian pair: 0x1234 as 34 12, then 0xCAFEBABE as be ba fe ca.
    QCOMPARE(w.data().mid(7, 6), QByteArray::fromHex("3412bebafeca"));
    ByteReader r(w.data());
    QCOMPARE(r.u8(), quint8(0xAB));
    QCOMPARE(r.u16(), quint16(0x1234));
    QCOMPARE(r.u32(), 0xDEADBEEFu);
    QCOMPARE(r.u16le(), quint16(0x1234));
    QCOMPARE(r.u32le(), 0xCAFEBABEu);
    QCOMPARE(decodeText(r.lnts()), QStringLiteral("Grüße"));
    QCOMPARE(r.bstring(), QByteArray("300400"));
    // The reads above must follow the order of the writes, since the stream carries no field tags.
    // Reaching the end without a failure shows that each read took as many bytes as its write
    // produced.
    QVERIFY(r.ok());
    QVERIFY(r.atEnd());
}

void TestIcqCodec::readerStopsAtTheEnd() {
    // Two bytes cannot fill a u32: the read yields 0 rather than a half-built number, and ok() is
    // what tells this 0 from a real one.
    ByteReader r(QByteArray::fromHex("0102"));
    QCOMPARE(r.u32(), 0u);
    QVERIFY(!r.ok());
    // Once failed, it stays failed and returns nothing, even where bytes would be left.
    QCOMPARE(r.u8(), quint8(0));
    // Nothing was consumed, yet a failed reader reports 0 bytes left, so a loop that runs while
    // bytes remain comes to an end.
    QCOMPARE(r.remaining(), 0);
    // The two length bytes announce far more than the single byte that follows. The string comes
    // back empty instead of being cut to what is there.
    ByteReader lying(QByteArray::fromHex("ff7f41"));
    QVERIFY(lying.lnts().isEmpty());
    QVERIFY(!lying.ok());
    // A negative count, as a length calculation may produce, is a failure like a read past the
    // end, even though a byte is available.
    ByteReader negative(QByteArray::fromHex("41"));
    QVERIFY(negative.bytes(-1).isEmpty());
    QVERIFY(!negative.ok());
}

void TestIcqCodec::tlvChains_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("count"); // -1: refused
    QTest::newRow("empty") << QByteArray() << 0;
    // A type, a length and a value: type 1 with the one byte 41, then type 6 with length 0. An
    // item without a value still counts.
    QTest::newRow("two") << QByteArray::fromHex("0001000141"
                                                "00060000")
                         << 2;
    // The length says five bytes and one follows. The chain is refused as a whole, so no partial
    // list comes back.
    QTest::newRow("value cut short") << QByteArray::fromHex("0001000541") << -1;
    // Three bytes are one short of the four that type and length take.
    QTest::newRow("header cut short") << QByteArray::fromHex("000100") << -1;
}

void TestIcqCodec::tlvChains() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, count);
    const auto list = TlvList::parse(bytes);
    // An empty chain is a valid list of no items, so "refused" needs its own mark: count -1
    // expects no list at all, count 0 an empty one.
    QCOMPARE(list.has_value(), count >= 0);
    if (list)
        QCOMPARE(list->items().size(), count);
}

void TestIcqCodec::flapDecoderCutsFrames() {
    // A frame has a six-byte header and its data, so the first is 6 + 3 = 9 bytes long and the
    // second, with no data, 6.
    const QByteArray stream = buildFlap(2, 7, QByteArray("abc")) + buildFlap(5, 8, {});
    FlapDecoder decoder;
    FlapFrame frame;
    // Byte by byte: nothing until a frame is whole.
    for (qsizetype i = 0; i < 8; ++i) {
        decoder.append(stream.mid(i, 1));
        QCOMPARE(decoder.next(frame), FlapDecoder::Result::NeedMore);
    }
    // The rest holds the last byte of the first frame and the whole second one. One append can
    // thus complete several frames, and next() has to be called until it answers NeedMore.
    decoder.append(stream.mid(8));
    QCOMPARE(decoder.next(frame), FlapDecoder::Result::Frame);
    QCOMPARE(frame.channel, quint8(2));
    QCOMPARE(frame.sequence, quint16(7));
    QCOMPARE(frame.data, QByteArray("abc"));
    QCOMPARE(decoder.next(frame), FlapDecoder::Result::Frame);
    QCOMPARE(frame.channel, quint8(5));
    QVERIFY(frame.data.isEmpty());
    QCOMPARE(decoder.next(frame), FlapDecoder::Result::NeedMore);

    const auto snac = parseSnac(buildSnac(0x15, 0x03, 0x01020304, "body", 0x8000 | 1));
    QVERIFY(!snac); // flagged with a version block that is not there
    // The same body without the flags argument parses, so the refusal above comes from the flags
    // and not from the body.
    const auto plain = parseSnac(buildSnac(0x15, 0x03, 0x01020304, "body"));
    QVERIFY(plain);
    QCOMPARE(plain->header.requestId, 0x01020304u);
    QCOMPARE(plain->body, QByteArray("body"));
}

void TestIcqCodec::flapDecoderRejectsBadFrames_data() {
    QTest::addColumn<QByteArray>("bytes");
    // The stream starts with "H", not with the marker byte 2a. It is reported as malformed at
    // once, where NeedMore would leave the caller waiting for a frame that cannot come.
    QTest::newRow("no marker") << QByteArray("HTTP/1.1 200 OK");
    // Marker and header are complete here and in the next row; only the channel is wrong. 0 and 6
    // lie on either side of the accepted range, whose upper end, 5, is used in the test above.
    QTest::newRow("channel 0") << QByteArray::fromHex("2a0000010000");
    QTest::newRow("channel 6") << QByteArray::fromHex("2a0600010000");
}

void TestIcqCodec::flapDecoderRejectsBadFrames() {
    QFETCH(QByteArray, bytes);
    FlapDecoder decoder;
    decoder.append(bytes);
    FlapFrame frame;
    QCOMPARE(decoder.next(frame), FlapDecoder::Result::Malformed);
}

void TestIcqCodec::uinTexts_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<quint32>("uin"); // 0: refused
    QTest::newRow("plain") << QByteArray("300400") << 300400u;
    // The largest value 32 bits hold, 2^32 - 1. The next row is one more and has to be refused,
    // not wrapped round to 0.
    QTest::newRow("largest") << QByteArray("4294967295") << 4294967295u;
    QTest::newRow("too large") << QByteArray("4294967296") << 0u;
    // The value would be 1, which fits easily; it is the length of eleven digits, one more than
    // the largest UIN has, that is refused.
    QTest::newRow("eleven digits") << QByteArray("00000000001") << 0u;
    QTest::newRow("zero") << QByteArray("0") << 0u;
    QTest::newRow("empty") << QByteArray() << 0u;
    QTest::newRow("path") << QByteArray("../123") << 0u;
    // Number parsers commonly accept a leading sign, so this row and the next make sure that
    // digits are the only characters let through.
    QTest::newRow("sign") << QByteArray("+123") << 0u;
    QTest::newRow("space") << QByteArray("12 3") << 0u;
    QTest::newRow("screen name") << QByteArray("rosa") << 0u;
}

void TestIcqCodec::uinTexts() {
    QFETCH(QByteArray, text);
    QFETCH(quint32, uin);
    // A refusal is folded into 0. That is unambiguous for the table because 0 is itself no valid
    // UIN.
    QCOMPARE(parseUin(text).value_or(0), uin);
}

void TestIcqCodec::passwordTransforms() {
    // Roasting is its own inverse and uses the 16-byte table cyclically.
    QCOMPARE(roastPassword("a"), QByteArray::fromHex("92"));
    // Index 16 is the seventeenth character. It meets the first table byte again, so it comes out
    // like the first character.
    QCOMPARE(roastPassword("aaaaaaaaaaaaaaaaa").at(16), roastPassword("a").at(0));
    QCOMPARE(roastPassword(roastPassword("s3cret!")), QByteArray("s3cret!"));
    // The hash input is the server's key, the password and a fixed text, joined without separators
    // in this order: "KEY", "pw", then the rest of the literal.
    const QByteArray expected =
        QCryptographicHash::hash("KEYpwAOL Instant Messenger (SM)", QCryptographicHash::Md5);
    QCOMPARE(md5LoginHash("KEY", "pw"), expected);
    // The key arrives with a 16-bit length.
    QCOMPARE(parseMd5Key(QByteArray::fromHex("000331323334")).value_or(QByteArray()),
             QByteArray("123"));
    // A length of nine with three bytes behind it is refused, and so is a key of length zero in
    // the next line.
    QVERIFY(!parseMd5Key(QByteArray::fromHex("0009313233")));
    QVERIFY(!parseMd5Key(QByteArray::fromHex("0000")));
}

void TestIcqCodec::authReplies_data() {
    QTest::addColumn<QByteArray>("tlvs");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("port");
    QTest::addColumn<int>("error");
    // Builds one encoded TLV. The rows join several with + to make up a whole reply.
    auto tlv = [](quint16 type, const QByteArray& value) {
        ByteWriter w;
        w.tlv(type, value);
        return w.data();
    };
    QTest::newRow("redirect") << tlv(5, "10.1.2.3:5191") + tlv(6, "cookie") << true << "10.1.2.3"
                              << 5191 << 0;
    // An address without a port is complete: 5190 is filled in.
    QTest::newRow("redirect without port")
        << tlv(5, "bos.example") + tlv(6, "c") << true << "bos.example" << 5190 << 0;
    QTest::newRow("bad password") << tlv(8, QByteArray::fromHex("0005")) << true << "" << 0 << 5;
    // The error TLV is present but its code is 0, which is what a successful reply carries in
    // errorCode. The parser reports 0xFFFF instead, so a refusal cannot be taken for a redirect.
    QTest::newRow("zero error code")
        << tlv(8, QByteArray::fromHex("0000")) << true << "" << 0 << 0xFFFF;
    // A server address is of no use without the cookie to present there, so the reply counts as
    // unreadable.
    QTest::newRow("no cookie") << tlv(5, "10.1.2.3:5191") << false << "" << 0 << 0;
    // 70000 does not fit into 16 bits. Cut down it would become 4464, a valid port but the wrong
    // one.
    QTest::newRow("port out of range") << tlv(5, "h:70000") + tlv(6, "c") << false << "" << 0 << 0;
    QTest::newRow("port not a number") << tlv(5, "h:x") + tlv(6, "c") << false << "" << 0 << 0;
    QTest::newRow("no host") << tlv(5, ":5190") + tlv(6, "c") << false << "" << 0 << 0;
}

void TestIcqCodec::authReplies() {
    QFETCH(QByteArray, tlvs);
    QFETCH(bool, readable);
    QFETCH(QString, host);
    QFETCH(int, port);
    QFETCH(int, error);
    const auto reply = parseAuthReply(tlvs);
    QCOMPARE(reply.has_value(), readable);
    // For an unreadable reply the other columns are only fillers and are not compared.
    if (!reply)
        return;
    QCOMPARE(reply->errorCode, quint16(error));
    // Host and port mean something only in a redirect; with an error code they are left alone.
    if (error == 0) {
        QCOMPARE(reply->host, host);
        QCOMPARE(int(reply->port), port);
    }
}

void TestIcqCodec::truncatedRepliesAreRefused_data() {
    // Each reply is valid as a whole; every shorter prefix must be refused (or, for lists,
    // at least not read past the end).
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("reply");
    ByteWriter general;
    for (int i = 0; i < 11; ++i)
        general.lnts("x");
    // The fixed-width fields stand at the end, so the longest prefixes still hold all eleven
    // strings and have to be refused for the missing number alone.
    general.u16le(49).u8(0);
    QTest::newRow("general") << 0 << general.data();
    ByteWriter more;
    more.u16le(30).u8(2).lnts("http://h").u16le(1970).u8(1).u8(2).u8(12).u8(0).u8(0);
    QTest::newRow("more") << 1 << more.data();
    ByteWriter work;
    for (int i = 0; i < 6; ++i)
        work.lnts("w");
    work.u16le(1);
    for (int i = 0; i < 3; ++i)
        work.lnts("w");
    work.u16le(5).lnts("h");
    QTest::newRow("work") << 2 << work.data();
    // The record is built on its own first because its size goes in front of it. A cut reply
    // therefore contradicts its own length.
    ByteWriter found;
    ByteWriter user;
    user.u32le(123).lnts("n").lnts("f").lnts("l").lnts("e").u8(1).u16le(1).u8(2).u16le(40);
    found.u16le(static_cast<quint16>(user.size())).bytes(user.data());
    QTest::newRow("found user") << 3 << found.data();
    ByteWriter offline;
    offline.u32le(99).u16le(2004).u8(2).u8(29).u8(12).u8(30).u8(1).u8(0).lnts("hello");
    QTest::newRow("offline message") << 4 << offline.data();
    ByteWriter background;
    // Two lists, each a count followed by that many pairs of code and text. The count of 1 lets a
    // cut list be noticed.
    background.u8(1).u16le(300).lnts("a").u8(1).u16le(200).lnts("b");
    QTest::newRow("background") << 5 << background.data();
    ByteWriter shortInfo;
    shortInfo.lnts("n").lnts("f").lnts("l").lnts("e").u8(0).u8(0).u8(1);
    QTest::newRow("short info") << 6 << shortInfo.data();
}

// Runs the parser that belongs to the row's kind. The parsers return different types, so only the
// fact that a value came back is passed on. The numbers must match those in the data rows; an
// unknown kind gives false and fails the check of the whole reply.
static bool parses(int kind, const QByteArray& data) {
    switch (kind) {
    case 0:
        return parseGeneralInfo(data).has_value();
    case 1:
        return parseMoreInfo(data).has_value();
    case 2:
        return parseWorkInfo(data).has_value();
    case 3:
        return parseFoundUser(data).has_value();
    case 4:
        return parseOfflineMessage(data).has_value();
    case 5:
        return parseBackground(data).has_value();
    case 6:
        return parseShortInfo(data).has_value();
    }
    return false;
}

void TestIcqCodec::truncatedRepliesAreRefused() {
    QFETCH(int, kind);
    QFETCH(QByteArray, reply);
    // The whole reply has to parse first. Otherwise a parser that refuses everything would pass
    // the loop below.
    QVERIFY(parses(kind, reply));
    // Runs from the empty input up to the reply less its last byte. The length that parsed wrongly
    // is named in the failure text.
    for (qsizetype n = 0; n < reply.size(); ++n)
        QVERIFY2(!parses(kind, reply.left(n)), qPrintable(QStringLiteral("prefix %1").arg(n)));
}

void TestIcqCodec::channel2MessageRoundTrip() {
    // The message we send, as the recipient's server hands it on: cookie, channel and UIN
    // unchanged, with the warning level and user-info TLVs inserted after the UIN.
    const QByteArray cookie = makeCookie(42, 7);
    QCOMPARE(cookieId(cookie), 42u);
    const QByteArray sent = buildChannel2Message(cookie, 300400, QStringLiteral("Grüße"), 9);
    ByteReader r(sent);
    // The head is the 8-byte cookie, the 2-byte channel, and the UIN as a length byte with the six
    // digits of 300400: 8 + 2 + 7 = 17 bytes. A UIN with another number of digits would move the
    // cut.
    const QByteArray head = r.bytes(8 + 2 + 7);
    // Four zero bytes stand for a warning level of 0 and a count of no user-info TLVs. What
    // followed the UIN in the sent message is appended unchanged.
    QByteArray incoming = head + QByteArray::fromHex("00000000") + r.rest();
    const auto message = parseIncomingMessage(incoming);
    QVERIFY(message);
    QCOMPARE(message->uin, 300400u);
    QCOMPARE(message->channel, quint16(2));
    QCOMPARE(message->text, QStringLiteral("Grüße"));
    QCOMPARE(message->sequence, quint16(9));
    QVERIFY(message->isRequest);
    // The answer is built from the parsed message, so the UIN and the cookie checked below have
    // gone through both parsers. The cookie is what ties an answer to the message it belongs to.
    const auto ack = parseClientAck(buildChannel2Ack(*message, ACC_NA));
    QVERIFY(ack);
    QCOMPARE(ack->uin, 300400u);
    QCOMPARE(ack->acceptType, quint8(ACC_NA));
    QCOMPARE(cookieId(ack->cookie), 42u);

    // The plain message sends text beyond ASCII as 8-bit text: the code page, or UTF-8.
    const QByteArray plain =
        buildChannel1Message(cookie, 5, QStringLiteral("ä"), QStringLiteral("windows-1252"));
    // 0003 0000 announces 8-bit text, and e4 is "ä" in windows-1252.
    QVERIFY(plain.contains(QByteArray::fromHex("00030000e4")));
    // windows-1251 has no "ä", so the letter goes out as its two UTF-8 bytes c3 a4 under the same
    // announcement.
    const QByteArray utf8 =
        buildChannel1Message(cookie, 5, QStringLiteral("ä"), QStringLiteral("windows-1251"));
    QVERIFY(utf8.contains(QByteArray::fromHex("00030000c3a4")));
}

void TestIcqCodec::richTextBecomesPlainText_data() {
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("out");
    // Braces and backslashes alone do not make rich text. Without the \rtf header the message
    // stays as typed, which matters to someone who sends a piece of code.
    QTest::newRow("not rich text") << "{\\b not rtf}"
                                   << "{\\b not rtf}";
    // The font and colour tables are groups whose contents are not text, so "Arial" must not
    // appear. The two \par give one line break: the one at the end of the text leaves no empty
    // line behind.
    QTest::newRow("paragraphs") << "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\colortbl "
                                   ";\\red0\\green0\\blue0;}\\f0 one\\par two\\par}"
                                << "one\ntwo";
    QTest::newRow("escapes") << "{\\rtf1 a\\{b\\}c\\\\d \\'e9}"
                             << "a{b}c\\d é";
    // Decimal 1046 is hexadecimal 416. The question mark after the number stays in the text.
    QTest::newRow("unicode") << "{\\rtf1 x\\u1046?y}" << QStringLiteral("x\u0416?y");
    // The input ends in a lone backslash and the group is not closed. The text read so far is
    // kept.
    QTest::newRow("unfinished") << "{\\rtf1 abc\\"
                                << "abc";
    QTest::newRow("ignored destination") << "{\\rtf1{\\*\\generator Writer;}hi}"
                                         << "hi";
}

void TestIcqCodec::richTextBecomesPlainText() {
    QFETCH(QString, in);
    QFETCH(QString, out);
    QCOMPARE(rtfToPlainText(in), out);
}

void TestIcqCodec::socks5WithPassword() {
    SocksSettings s;
    s.version = 5;
    s.targetHost = QStringLiteral("login.example.org");
    s.targetPort = 5190;
    s.remoteResolve = true;
    s.authenticate = true;
    s.user = QStringLiteral("u");
    s.password = QStringLiteral("pw");
    SocksNegotiator n(s);
    // Version 5 and two offered methods: 00 for no login, 02 for user name and password.
    QCOMPARE(n.start(), QByteArray::fromHex("05020002"));
    QCOMPARE(n.feed(QByteArray::fromHex("05")), QByteArray()); // waits for the whole reply
    // The proxy chose method 02. The login is version 01, then each text after its length: 01 "u",
    // 02 "pw". The blank in the hex string is skipped by fromHex.
    QCOMPARE(n.feed(QByteArray::fromHex("02")), QByteArray::fromHex("0101750270 77"));
    QCOMPARE(n.state(), SocksNegotiator::State::Authenticating);
    // Status 00 accepts the login. The connect request names the target by type 03 with length
    // 0x11, the 17 characters of the host, and ends in the port: 0x1446 is 5190.
    QCOMPARE(n.feed(QByteArray::fromHex("0100")), QByteArray::fromHex("0501000311") +
                                                      QByteArray("login.example.org") +
                                                      QByteArray::fromHex("1446"));
    // The reply with a bound domain name, followed by the server's first FLAP bytes.
    QCOMPARE(n.feed(QByteArray::fromHex("0500000303616263") + QByteArray::fromHex("0438") +
                    QByteArray("\x2a\x01")),
             QByteArray());
    QCOMPARE(n.state(), SocksNegotiator::State::Open);
    // Bytes behind the proxy's reply already belong to the tunnelled connection. They are kept for
    // the caller; if they were dropped, the first FLAP frame would lack its beginning.
    QCOMPARE(n.leftover(), QByteArray("\x2a\x01"));
}

void TestIcqCodec::socksFailures_data() {
    QTest::addColumn<int>("version");
    QTest::addColumn<bool>("authenticate");
    QTest::addColumn<QByteArray>("replies");
    QTest::addColumn<QString>("error");
    QTest::newRow("wrong password")
        << 5 << true << QByteArray::fromHex("05020101") << "refused the user name";
    QTest::newRow("proxy wants a password")
        << 5 << false << QByteArray::fromHex("0502") << "asks for a user name";
    QTest::newRow("no acceptable method")
        << 5 << true << QByteArray::fromHex("05ff") << "none of our";
    QTest::newRow("not SOCKS5") << 5 << false << QByteArray::fromHex("0400") << "does not speak";
    // The reply stops before the address is complete. The code 05 is enough to fail, so the user
    // need not wait for bytes that may not come.
    QTest::newRow("connection refused")
        << 5 << false << QByteArray::fromHex("05000505000001") << "connection refused";
    // Success is announced, but with address type 09. The length of the address depends on its
    // type, so the end of the reply cannot be found.
    QTest::newRow("bad address type")
        << 5 << false << QByteArray::fromHex("0500050000090000") << "malformed";
    // The second byte is the result: 5b is 91, which the message shows in decimal.
    QTest::newRow("SOCKS4 rejected")
        << 4 << false << QByteArray::fromHex("005b000000000000") << "code 91";
}

void TestIcqCodec::socksFailures() {
    QFETCH(int, version);
    QFETCH(bool, authenticate);
    QFETCH(QByteArray, replies);
    QFETCH(QString, error);
    SocksSettings s;
    s.version = version;
    s.targetHost = QStringLiteral("127.0.0.1");
    s.targetPort = 5190;
    s.authenticate = authenticate;
    s.user = QStringLiteral("u");
    s.password = QStringLiteral("secret-password");
    SocksNegotiator n(s);
    QVERIFY(!n.start().isEmpty());
    // One byte per call, as a slow connection may deliver them. Bytes that come after the failure
    // must change neither the state nor the message.
    for (char c : replies)
        n.feed(QByteArray(1, c));
    QCOMPARE(n.state(), SocksNegotiator::State::Failed);
    QVERIFY2(n.error().contains(error), qPrintable(n.error()));
    // The error text is meant for display, so the password must not turn up in it.
    QVERIFY(!n.error().contains(QStringLiteral("secret-password")));
}

void TestIcqCodec::socks4aSendsTheName() {
    SocksSettings s;
    s.version = 4;
    s.targetHost = QStringLiteral("localhost");
    s.targetPort = 0x1446;
    s.remoteResolve = true;
    s.user = QStringLiteral("me");
    SocksNegotiator n(s);
    QCOMPARE(n.start(), QByteArray::fromHex("0401144600000001") + QByteArray("me", 3) +
                            QByteArray("localhost", 10));
    // 5a is the code for a granted request.
    n.feed(QByteArray::fromHex("005a000000000000"));
    QCOMPARE(n.state(), SocksNegotiator::State::Open);
    // Without remote resolution SOCKS4 needs an address.
    s.remoteResolve = false;
    SocksNegotiator local(s);
    // "localhost" is a name and not an address, so start() itself fails, before the proxy has said
    // anything.
    local.start();
    QCOMPARE(local.state(), SocksNegotiator::State::Failed);
}

void TestIcqCodec::codeTables() {
    // Every table maps names and codes both ways without duplicates.
    for (CodeTable t : {CodeTable::Country, CodeTable::Language, CodeTable::Occupation,
                        CodeTable::Past, CodeTable::Organisation, CodeTable::Interest}) {
        QSet<quint16> codes;
        QSet<QString> names;
        for (const CodeName& entry : codeTable(t)) {
            QVERIFY2(!codes.contains(entry.code), entry.name);
            // Names are compared in lower case because the lookup ignores case, as "usa" shows
            // below. Two names that differ only in case would make one code unreachable.
            QVERIFY2(!names.contains(QString::fromLatin1(entry.name).toLower()), entry.name);
            codes.insert(entry.code);
            names.insert(QString::fromLatin1(entry.name).toLower());
            QCOMPARE(codeOfName(t, QString::fromLatin1(entry.name)).value_or(0), entry.code);
            QCOMPARE(nameOfCode(t, entry.code), QString::fromLatin1(entry.name));
        }
    }
    // The loop above would not notice a lost entry, so the sizes are pinned here.
    QCOMPARE(codeNames(CodeTable::Language).size(), 73);
    QCOMPARE(codeNames(CodeTable::Past).size(), 8);
    QCOMPARE(codeNames(CodeTable::Organisation).size(), 20);
    QCOMPARE(codeOfName(CodeTable::Country, QStringLiteral("usa")).value_or(0), quint16(1));
    QCOMPARE(nameOfCode(CodeTable::Country, 49), QStringLiteral("Germany"));
    // Code 0 and unknown codes have an empty name, and an empty name leads back to no code, not to
    // 0.
    QCOMPARE(nameOfCode(CodeTable::Country, 0), QString());
    QCOMPARE(nameOfCode(CodeTable::Country, 12345), QString());
    QVERIFY(!codeOfName(CodeTable::Occupation, QString()));
    QVERIFY(!codeOfName(CodeTable::Occupation, QStringLiteral("Astronaut")));
}

// Starts a QCoreApplication only, so the tests run without a display. The .moc include is needed
// because a class with Q_OBJECT is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestIcqCodec)
#include "test_icq_codec.moc"
