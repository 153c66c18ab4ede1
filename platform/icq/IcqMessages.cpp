#include "IcqMessages.h"

#include <QHostAddress>

namespace vantrel::icq {

// Capability of messages relayed through the server on channel 2.
static const QByteArray kServerRelayCap = QByteArray::fromHex("094613494C7F11D18222444553540000");

QByteArray makeCookie(quint32 id, quint32 salt) {
    ByteWriter w;
    w.u32(id).u32(salt);
    return w.data();
}

quint32 cookieId(const QByteArray& cookie) {
    ByteReader r(cookie);
    const quint32 id = r.u32();
    // A cookie shorter than four bytes gives 0, which the caller cannot tell from a message whose
    // id is 0.
    return r.ok() ? id : 0;
}

QByteArray buildChannel1Message(const QByteArray& cookie, quint32 uin, const QString& text,
                                const QString& codePage) {
    bool ascii = true;
    for (QChar c : text)
        ascii = ascii && c.unicode() < 0x80;
    ByteWriter textBlock;
    textBlock.u16(ascii ? 0x0000 : 0x0003).u16(0x0000).bytes(encode8Bit(text, codePage));
    ByteWriter inner;
    inner.tlv(0x0501, QByteArray(1, '\x01'));
    inner.tlv(0x0101, textBlock.data());
    ByteWriter w;
    w.bytes(cookie).u16(1).bstring(QByteArray::number(uin));
    w.tlv(0x0002, inner.data());
    w.tlv(0x0003, {}); // ask the server to acknowledge
    w.tlv(0x0006, {}); // store the message when the recipient is offline
    return w.data();
}

static QByteArray extensionHeader(quint16 sequence) {
    ByteWriter w;
    // The first word is the length of what follows in this block: 2 + 16 + 2 + 4 + 1 + 2 = 27, or
    // 0x001B. Adding or widening a field means changing it too.
    w.u16le(0x001B)
        .u16le(0x0008)
        .bytes(QByteArray(16, '\0'))
        .u16le(0)
        .u32le(3)
        .u8(0)
        .u16le(sequence);
    // The second block counts itself the same way: 2 bytes of sequence and 12 zeros make 14, or
    // 0x000E. parseExtension takes the sequence from here.
    w.u16le(0x000E).u16le(sequence).bytes(QByteArray(12, '\0'));
    return w.data();
}

QByteArray buildChannel2Message(const QByteArray& cookie, quint32 uin, const QString& text,
                                quint16 sequence) {
    ByteWriter ext;
    ext.bytes(extensionHeader(sequence));
    // Kind, flags, status, priority and text follow in the order in which parseExtension reads
    // them back.
    ext.u8(MTYPE_PLAIN).u8(0).u16le(0).u16le(0x0021).lnts(encodeText(text));
    ext.u32le(0x00000000).u32le(0x00FFFFFF);
    const QByteArray utf8Cap = QByteArrayLiteral("{0946134E-4C7F-11D1-8222-444553540000}");
    ext.u32le(static_cast<quint32>(utf8Cap.size())).bytes(utf8Cap);

    ByteWriter rendezvous;
    // The cookie is repeated inside the rendezvous block; parseIncomingMessage skips this copy and
    // keeps the one at the start of the body.
    rendezvous.u16(0).bytes(cookie).bytes(kServerRelayCap);
    rendezvous.tlvU16(0x000A, 1);
    rendezvous.tlv(0x000F, {});
    rendezvous.tlv(0x2711, ext.data());

    ByteWriter w;
    w.bytes(cookie).u16(2).bstring(QByteArray::number(uin));
    w.tlv(0x0005, rendezvous.data());
    w.tlv(0x0003, {});
    return w.data();
}

// The part of a channel 2 extension block after its two headers: kind, flags, status,
// priority and the text.
struct ExtensionBody {
    quint16 sequence = 0;
    quint8 kind = 0;
    // In an acknowledgement this word holds the accept type.
    quint16 status = 0;
    // Raw bytes as received; the callers run them through decodeText.
    QByteArray text;
};
static std::optional<ExtensionBody> parseExtension(const QByteArray& ext) {
    ByteReader r(ext);
    ExtensionBody body;
    // The first header is passed over by its own length word, so a header longer or shorter than
    // ours does not shift the fields behind it.
    r.skip(r.u16le());
    // The second header gets its own reader: only its sequence is wanted, and its remaining bytes,
    // however many, are already behind r.
    const QByteArray second = r.bytes(r.u16le());
    ByteReader s(second);
    body.sequence = s.u16le();
    body.kind = r.u8();
    r.u8(); // flags
    body.status = r.u16le();
    r.u16le(); // priority
    body.text = r.lnts();
    // Both readers count. A second header of fewer than two bytes leaves r in order and fails only
    // s.
    if (!r.ok() || !s.ok())
        return std::nullopt;
    return body;
}

// Reads a UIN sent as counted text and leaves the reader behind it. An empty result means either a
// cut-off string or text that parseUin does not accept, and callers treat both as malformed.
static std::optional<quint32> readUin(ByteReader& r) {
    const QByteArray text = r.bstring();
    if (!r.ok())
        return std::nullopt;
    return parseUin(text);
}

static QString decodeChannel1Text(const QByteArray& block, const QString& codePage) {
    ByteReader r(block);
    const quint16 charset = r.u16();
    r.u16();
    const QByteArray raw = r.rest();
    if (!r.ok())
        return {};
    if (charset == 0x0002) {
        QString text;
        ByteReader t(raw);
        while (t.remaining() >= 2)
            text.append(QChar(t.u16()));
        return text;
    }
    return decodeText(raw, codePage);
}

std::optional<IncomingMessage> parseIncomingMessage(const QByteArray& body,
                                                    const QString& codePage) {
    ByteReader r(body);
    IncomingMessage m;
    m.cookie = r.bytes(8);
    m.channel = r.u16();
    const auto uin = readUin(r);
    r.u16(); // warning level
    const quint16 fixedCount = r.u16();
    if (!r.ok() || !uin || !TlvList::parse(r, fixedCount))
        return std::nullopt;
    m.uin = *uin;
    const auto tlvs = TlvList::parse(r);
    if (!tlvs)
        return std::nullopt;
    if (m.channel == 1) {
        const auto inner = TlvList::parse(tlvs->value(0x0002));
        if (!inner || !inner->has(0x0101))
            return std::nullopt;
        m.text = decodeChannel1Text(inner->value(0x0101), codePage);
        return m;
    }
    if (m.channel == 2) {
        ByteReader rv(tlvs->value(0x0005));
        const quint16 requestKind = rv.u16();
        rv.skip(8);
        const QByteArray cap = rv.bytes(16);
        const auto inner = TlvList::parse(rv);
        if (!rv.ok() || !inner)
            return std::nullopt;
        m.isRequest = requestKind == 0;
        if (cap != kServerRelayCap || !inner->has(0x2711)) {
            m.isRequest = false; // some other rendezvous (file, chat): not a message
            return m;
        }
        m.extension = inner->value(0x2711);
        const auto ext = parseExtension(m.extension);
        if (!ext)
            return std::nullopt;
        m.sequence = ext->sequence;
        m.kind = ext->kind;
        m.text = decodeText(ext->text, codePage);
        return m;
    }
    if (m.channel == 4) {
        ByteReader r4(tlvs->value(0x0005));
        r4.u32le(); // sender again
        m.kind = r4.u8();
        r4.u8();
        m.text = decodeText(r4.lnts(), codePage);
        if (!r4.ok())
            return std::nullopt;
        return m;
    }
    return std::nullopt;
}

QByteArray buildChannel2Ack(const IncomingMessage& message, quint8 acceptType) {
    ByteWriter w;
    w.bytes(message.cookie).u16(2).bstring(QByteArray::number(message.uin)).u16(0x0003);
    // The headers are built anew from the sequence, which together with the cookie lets the sender
    // match the answer to its message.
    w.bytes(extensionHeader(message.sequence));
    // The accept type takes the place of the status word, where parseClientAck looks for it, and
    // the accept text is left empty.
    w.u8(message.kind).u8(0).u16le(acceptType).u16le(0).lnts({});
    w.u32le(0).u32le(0x00FFFFFF);
    return w.data();
}

std::optional<MessageAck> parseClientAck(const QByteArray& body) {
    ByteReader r(body);
    MessageAck ack;
    ack.cookie = r.bytes(8);
    const quint16 channel = r.u16();
    const auto uin = readUin(r);
    r.u16(); // reason
    const QByteArray ext = r.rest();
    // Only channel 2 is accepted, since the rest of the body is read as an extension block.
    if (!r.ok() || !uin || channel != 2)
        return std::nullopt;
    const auto parsed = parseExtension(ext);
    if (!parsed)
        return std::nullopt;
    ack.uin = *uin;
    ack.acceptType = static_cast<quint8>(parsed->status);
    ack.acceptMessage = decodeText(parsed->text);
    return ack;
}

std::optional<MessageAck> parseServerAck(const QByteArray& body) {
    ByteReader r(body);
    MessageAck ack;
    ack.cookie = r.bytes(8);
    r.u16();
    const auto uin = readUin(r);
    if (!r.ok() || !uin)
        return std::nullopt;
    // The server's acknowledgement is read for cookie and UIN alone, so acceptType stays
    // ACC_NORMAL and the accept message stays empty.
    ack.uin = *uin;
    return ack;
}

static QString ipText(quint32 ip) {
    return ip ? QHostAddress(ip).toString() : QString();
}

std::optional<UserOnline> parseUserOnline(const QByteArray& body) {
    ByteReader r(body);
    const auto uin = readUin(r);
    r.u16();
    const quint16 count = r.u16();
    const auto tlvs = r.ok() ? TlvList::parse(r, count) : std::nullopt;
    if (!uin || !tlvs)
        return std::nullopt;
    UserOnline u;
    u.uin = *uin;
    u.status = tlvs->u32(0x0006, 0);
    u.externalIp = ipText(tlvs->u32(0x000A, 0));
    if (tlvs->has(0x000C)) {
        ByteReader dc(tlvs->value(0x000C));
        const quint32 internal = dc.u32();
        const quint32 port = dc.u32();
        dc.u8();
        const quint16 version = dc.u16();
        // The three values are taken together or not at all. A cut-off block leaves them at their
        // defaults, and the user is still reported as online.
        if (dc.ok()) {
            u.internalIp = ipText(internal);
            u.port = static_cast<quint16>(port);
            u.protocolVersion = version;
        }
    }
    return u;
}

std::optional<quint32> parseUserOffline(const QByteArray& body) {
    ByteReader r(body);
    return readUin(r);
}

QByteArray buildUinList(const QStringList& uins) {
    ByteWriter w;
    // Entries that are not valid UINs are left out silently, so the result can hold fewer names
    // than the list, or none.
    for (const QString& uin : uins)
        if (parseUin(uin.toLatin1()))
            w.bstring(uin.toLatin1());
    return w.data();
}

std::optional<IcqServerList> parseServerList(const QByteArray& body) {
    ByteReader r(body);
    r.u8(); // version
    const quint16 count = r.u16();
    IcqServerList list;
    // Testing the reader in the loop ends it early when the count promises more entries than the
    // body holds.
    for (quint16 i = 0; i < count && r.ok(); ++i) {
        const QByteArray name = r.bytes(r.u16());
        r.u16(); // group
        r.u16(); // item
        const quint16 type = r.u16();
        const QByteArray data = r.bytes(r.u16());
        // The incomplete entry is not added, and the test after the loop then rejects the whole
        // list, so the caller does not mistake a part for the full list.
        if (!r.ok())
            break;
        if (!parseUin(name))
            continue; // groups and settings carry no UIN
        IcqServerListEntry entry;
        entry.UIN = QString::fromLatin1(name);
        entry.Type = type;
        // If the entry's TLVs cannot be parsed, the contact is kept with an empty name.
        if (const auto tlvs = TlvList::parse(data))
            entry.Name = decodeText(tlvs->value(0x0131));
        list.append(entry);
    }
    if (!r.ok())
        return std::nullopt;
    return list;
}

std::optional<quint32> parseAddedYou(const QByteArray& body) {
    ByteReader r(body);
    return readUin(r);
}

namespace {

// Where a plain-text reading of a rich-text message stands: the group depth, the depth of a
// group that holds no text (font table, colours...), -1 outside one, and the text so far.
struct RtfReading {
    int depth = 0;
    int skipDepth = -1;
    QString out;
    bool skipping() const { return skipDepth >= 0; }
    void skipGroup() {
        if (!skipping())
            skipDepth = depth;
    }
};

// A control word (letters, an optional signed number, one blank that ends it) at i; gives
// where the text goes on.
qsizetype readControlWord(const QString& text, qsizetype i, RtfReading& r) {
    const qsizetype n = text.size();
    qsizetype j = i;
    while (j < n && text[j].isLetter())
        ++j;
    const QString word = text.mid(i, j - i);
    qsizetype k = j;
    if (k < n && (text[k] == QLatin1Char('-') || text[k].isDigit())) {
        ++k;
        while (k < n && text[k].isDigit())
            ++k;
    }
    const QString param = text.mid(j, k - j);
    if (k < n && text[k] == QLatin1Char(' '))
        ++k;
    if (word == QLatin1String("fonttbl") || word == QLatin1String("colortbl") ||
        word == QLatin1String("stylesheet") || word == QLatin1String("info")) {
        r.skipGroup();
    } else if (!r.skipping()) {
        if (word == QLatin1String("par") || word == QLatin1String("line"))
            r.out.append(QLatin1Char('\n'));
        else if (word == QLatin1String("tab"))
            r.out.append(QLatin1Char('\t'));
        else if (word == QLatin1String("u"))
            r.out.append(QChar(static_cast<char16_t>(param.toInt())));
    }
    return k;
}

// What follows a backslash at i (an escaped character, a hex byte, "*" or a control word);
// gives where the text goes on.
qsizetype readControl(const QString& text, qsizetype i, RtfReading& r) {
    const QChar d = text[i];
    if (d == QLatin1Char('\\') || d == QLatin1Char('{') || d == QLatin1Char('}')) {
        if (!r.skipping())
            r.out.append(d);
        return i + 1;
    }
    if (d == QLatin1Char('\'')) {
        bool ok = false;
        const int code = text.mid(i + 1, 2).toInt(&ok, 16);
        if (ok && !r.skipping())
            r.out.append(QChar(code));
        return i + 3;
    }
    if (d == QLatin1Char('*')) {
        r.skipGroup();
        return i + 1;
    }
    return readControlWord(text, i, r);
}

} // namespace

QString rtfToPlainText(const QString& text) {
    if (!text.startsWith(QLatin1String("{\\rtf")))
        return text;
    RtfReading r;
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n) {
        const QChar c = text[i];
        if (c == QLatin1Char('{')) {
            ++r.depth;
            ++i;
        } else if (c == QLatin1Char('}')) {
            if (r.depth == r.skipDepth)
                r.skipDepth = -1;
            --r.depth;
            ++i;
        } else if (c == QLatin1Char('\\')) {
            if (++i >= n)
                break;
            i = readControl(text, i, r);
        } else {
            if (!r.skipping() && c != QLatin1Char('\r') && c != QLatin1Char('\n'))
                r.out.append(c);
            ++i;
        }
    }
    while (r.out.endsWith(QLatin1Char('\n')))
        r.out.chop(1);
    return r.out;
}

} // namespace vantrel::icq
