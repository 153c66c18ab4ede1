#include "OscarCodec.h"

#include <QStringDecoder>

namespace vantrel::icq {

// Gatekeeper for the reads: each one passes through here before it moves m_pos. Comparing count
// with the bytes left, rather than adding it to m_pos, cannot overflow. Once a read has failed,
// later ones fail too, even those that would fit.
bool ByteReader::need(qsizetype count) {
    if (m_failed || count < 0 || count > m_data.size() - m_pos) {
        m_failed = true;
        return false;
    }
    return true;
}

quint8 ByteReader::u8() {
    if (!need(1))
        return 0;
    return static_cast<quint8>(m_data[m_pos++]);
}

quint16 ByteReader::u16() {
    if (!need(2))
        return 0;
    const auto* p = reinterpret_cast<const uchar*>(m_data.constData() + m_pos);
    m_pos += 2;
    return static_cast<quint16>((p[0] << 8) | p[1]);
}

// The halves are read in separate statements because operand order within one expression is not
// fixed. If only the first half fits, the result is 0 and not a half-filled number.
quint32 ByteReader::u32() {
    const quint32 high = u16();
    const quint32 low = u16();
    return m_failed ? 0 : (high << 16) | low;
}

quint16 ByteReader::u16le() {
    if (!need(2))
        return 0;
    const auto* p = reinterpret_cast<const uchar*>(m_data.constData() + m_pos);
    m_pos += 2;
    return static_cast<quint16>(p[0] | (p[1] << 8));
}

quint32 ByteReader::u32le() {
    const quint32 low = u16le();
    const quint32 high = u16le();
    return m_failed ? 0 : (high << 16) | low;
}

QByteArray ByteReader::bytes(qsizetype count) {
    if (!need(count))
        return {};
    QByteArray out = m_data.mid(m_pos, count);
    m_pos += count;
    return out;
}

// The length on the wire includes the NUL: 03 00 'a' 'b' 00 gives "ab". The position advances by
// the full length even when an earlier NUL cuts the text short, so the next field is still read
// from its proper start.
QByteArray ByteReader::lnts() {
    const quint16 length = u16le();
    QByteArray text = bytes(length);
    const qsizetype nul = text.indexOf('\0');
    if (nul >= 0)
        text.truncate(nul);
    return text;
}

// If the length byte is missing, u8() yields 0 and bytes() still returns empty, because the
// failure flag is already set.
QByteArray ByteReader::bstring() {
    return bytes(u8());
}

QByteArray ByteReader::rest() {
    return bytes(remaining());
}

ByteWriter& ByteWriter::u8(quint8 v) {
    m_data.append(static_cast<char>(v));
    return *this;
}
ByteWriter& ByteWriter::u16(quint16 v) {
    return u8(v >> 8).u8(v & 0xFF);
}
ByteWriter& ByteWriter::u32(quint32 v) {
    return u16(v >> 16).u16(v & 0xFFFF);
}
ByteWriter& ByteWriter::u16le(quint16 v) {
    return u8(v & 0xFF).u8(v >> 8);
}
ByteWriter& ByteWriter::u32le(quint32 v) {
    return u16le(v & 0xFFFF).u16le(v >> 16);
}
ByteWriter& ByteWriter::bytes(const QByteArray& b) {
    m_data.append(b);
    return *this;
}
ByteWriter& ByteWriter::lnts(const QByteArray& text) {
    // One byte less than the 16-bit maximum, as the length written also counts the NUL: 0xFFFE + 1
    // = 0xFFFF still fits.
    const QByteArray cut = text.left(0xFFFE);
    return u16le(static_cast<quint16>(cut.size() + 1)).bytes(cut).u8(0);
}
ByteWriter& ByteWriter::bstring(const QByteArray& text) {
    const QByteArray cut = text.left(255);
    return u8(static_cast<quint8>(cut.size())).bytes(cut);
}
ByteWriter& ByteWriter::tlv(quint16 type, const QByteArray& value) {
    const QByteArray cut = value.left(0xFFFF);
    return u16(type).u16(static_cast<quint16>(cut.size())).bytes(cut);
}
ByteWriter& ByteWriter::tlvU16(quint16 type, quint16 value) {
    return u16(type).u16(2).u16(value);
}
ByteWriter& ByteWriter::tlvU32(quint16 type, quint32 value) {
    return u16(type).u16(4).u32(value);
}
ByteWriter& ByteWriter::tlvLe(quint16 type, const QByteArray& value) {
    const QByteArray cut = value.left(0xFFFF);
    return u16le(type).u16le(static_cast<quint16>(cut.size())).bytes(cut);
}

// With a count, reading stops after that many TLVs and leaves the remaining bytes in the caller's
// reader; a count of 0 reads nothing. Without one, the chain must end exactly at the end of the
// data.
std::optional<TlvList> TlvList::parseChain(ByteReader& reader, std::optional<quint16> count,
                                           bool littleEndian) {
    TlvList out;
    quint32 read = 0;
    while (count ? read < *count : !reader.atEnd()) {
        Tlv t;
        t.type = littleEndian ? reader.u16le() : reader.u16();
        const quint16 length = littleEndian ? reader.u16le() : reader.u16();
        t.value = reader.bytes(length);
        // Has to be tested inside the loop: a failed reader reports atEnd(), so a truncated TLV
        // would otherwise pass for a normal end. One bad TLV discards the whole chain.
        if (!reader.ok())
            return std::nullopt;
        out.m_items.append(t);
        ++read;
    }
    return out;
}

std::optional<TlvList> TlvList::parse(ByteReader& reader, std::optional<quint16> count) {
    return parseChain(reader, count, false);
}

std::optional<TlvList> TlvList::parse(const QByteArray& data) {
    ByteReader reader(data);
    return parseChain(reader, std::nullopt, false);
}

std::optional<TlvList> TlvList::parseLe(const QByteArray& data) {
    ByteReader reader(data);
    return parseChain(reader, std::nullopt, true);
}

bool TlvList::has(quint16 type) const {
    for (const Tlv& t : m_items)
        if (t.type == type)
            return true;
    return false;
}

QByteArray TlvList::value(quint16 type) const {
    for (const Tlv& t : m_items)
        if (t.type == type)
            return t.value;
    return {};
}

// A missing TLV and one shorter than two bytes both give the fallback; in a longer value only the
// first two bytes count.
quint16 TlvList::u16(quint16 type, quint16 fallback) const {
    const QByteArray v = value(type);
    if (v.size() < 2)
        return fallback;
    ByteReader r(v);
    return r.u16();
}

quint32 TlvList::u32(quint16 type, quint32 fallback) const {
    const QByteArray v = value(type);
    if (v.size() < 4)
        return fallback;
    ByteReader r(v);
    return r.u32();
}

std::optional<Snac> parseSnac(const QByteArray& data) {
    ByteReader r(data);
    Snac snac;
    snac.header.family = r.u16();
    snac.header.subtype = r.u16();
    snac.header.flags = r.u16();
    snac.header.requestId = r.u32();
    if (!r.ok())
        return std::nullopt;
    // The block starts with its own 16-bit length, which does not include the length field itself.
    if (snac.header.flags & 0x8000) {
        const quint16 skipLength = r.u16();
        r.skip(skipLength);
        if (!r.ok())
            return std::nullopt;
    }
    snac.body = r.rest();
    return snac;
}

QByteArray buildSnac(quint16 family, quint16 subtype, quint32 requestId, const QByteArray& body,
                     quint16 flags) {
    ByteWriter w;
    w.u16(family).u16(subtype).u16(flags).u32(requestId).bytes(body);
    return w.data();
}

QByteArray buildFlap(quint8 channel, quint16 sequence, const QByteArray& data) {
    ByteWriter w;
    const QByteArray cut = data.left(0xFFFF);
    w.u8(0x2A).u8(channel).u16(sequence).u16(static_cast<quint16>(cut.size())).bytes(cut);
    return w.data();
}

// Call repeatedly until it returns NeedMore, since one append() may deliver several frames. Bytes
// leave the buffer only with a complete frame, so Malformed repeats on each call until clear().
// The fields of frame may already be changed when the result is not Frame.
FlapDecoder::Result FlapDecoder::next(FlapFrame& frame) {
    if (m_buffer.isEmpty())
        return Result::NeedMore;
    // A wrong marker shows in the first byte, so there is no wait for a full header.
    if (static_cast<quint8>(m_buffer[0]) != 0x2A)
        return Result::Malformed;
    if (m_buffer.size() < 6)
        return Result::NeedMore;
    ByteReader r(m_buffer.left(6));
    r.u8();
    frame.channel = r.u8();
    frame.sequence = r.u16();
    const quint16 length = r.u16();
    if (frame.channel < 1 || frame.channel > 5)
        return Result::Malformed;
    // The length excludes the 6 header bytes: a length of 4 needs 10 bytes in the buffer.
    if (m_buffer.size() < 6 + length)
        return Result::NeedMore;
    frame.data = m_buffer.mid(6, length);
    m_buffer.remove(0, 6 + length);
    return Result::Frame;
}

QString decodeText(const QByteArray& bytes, const QString& codePage) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    if (!utf8.hasError())
        return text;
    if (!codePage.isEmpty()) {
        QStringDecoder page(codePage.toLatin1().constData(), QStringDecoder::Flag::Stateless);
        if (page.isValid()) {
            text = page(bytes);
            if (!page.hasError())
                return text;
        }
    }
    return QString::fromLatin1(bytes);
}

std::optional<QByteArray> encodeCodePage(const QString& text, const QString& codePage) {
    QStringEncoder page(codePage.toLatin1().constData(), QStringEncoder::Flag::Stateless);
    if (codePage.isEmpty() || !page.isValid())
        return std::nullopt;
    QByteArray bytes = page(text);
    if (page.hasError())
        return std::nullopt;
    return bytes;
}

QByteArray encode8Bit(const QString& text, const QString& codePage) {
    if (std::optional<QByteArray> bytes = encodeCodePage(text, codePage))
        return *bytes;
    return text.toUtf8();
}

QByteArray encodeText(const QString& text) {
    return text.toUtf8();
}

std::optional<quint32> parseUin(const QByteArray& text) {
    if (text.isEmpty() || text.size() > 10)
        return std::nullopt;
    // Ten digits can reach 9999999999, which overflows 32 bits, so the sum is kept in 64 and
    // checked afterwards: 4294967295 passes, 4294967296 does not. Leading zeros are accepted, so
    // "0012" gives 12.
    quint64 value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + static_cast<quint64>(c - '0');
    }
    if (value == 0 || value > 0xFFFFFFFFull)
        return std::nullopt;
    return static_cast<quint32>(value);
}

} // namespace vantrel::icq
