#pragma once
// Byte-level building blocks of the OSCAR protocol: a bounds-checked reader and a writer for
// big- and little-endian fields, TLV chains, SNAC headers and FLAP framing.
//
// Every byte from the network is untrusted. The reader never reads past its buffer: a read
// that does not fit sets the reader's failed flag and returns zero or empty values, so a
// parser checks ok() once at the end instead of after every field.

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

namespace vantrel::icq {

class ByteReader {
public:
    explicit ByteReader(const QByteArray& data) : m_data(data) {}

    quint8 u8();
    quint16 u16(); // big-endian, network order
    quint32 u32();
    quint16 u16le(); // little-endian, as the family 0x15 payloads use
    quint32 u32le();
    QByteArray bytes(qsizetype count);
    void skip(qsizetype count) { (void)bytes(count); }
    // Little-endian length-prefixed, NUL-terminated string ("LNTS"); the NUL is dropped.
    QByteArray lnts();
    // One-byte length-prefixed string, as screen names (UINs) are sent.
    QByteArray bstring();
    QByteArray rest();

    qsizetype remaining() const { return m_failed ? 0 : m_data.size() - m_pos; }
    bool atEnd() const { return remaining() == 0; }
    bool ok() const { return !m_failed; }
    void fail() { m_failed = true; }

private:
    bool need(qsizetype count);
    QByteArray m_data;
    qsizetype m_pos = 0;
    bool m_failed = false;
};

class ByteWriter {
public:
    ByteWriter& u8(quint8 v);
    ByteWriter& u16(quint16 v);
    ByteWriter& u32(quint32 v);
    ByteWriter& u16le(quint16 v);
    ByteWriter& u32le(quint32 v);
    ByteWriter& bytes(const QByteArray& b);
    ByteWriter& lnts(const QByteArray& text);    // adds the terminating NUL
    ByteWriter& bstring(const QByteArray& text); // at most 255 bytes
    ByteWriter& tlv(quint16 type, const QByteArray& value);
    ByteWriter& tlvU16(quint16 type, quint16 value);
    ByteWriter& tlvU32(quint16 type, quint32 value);
    ByteWriter& tlvLe(quint16 type, const QByteArray& value); // little-endian TLV of family 0x15
    const QByteArray& data() const { return m_data; }
    qsizetype size() const { return m_data.size(); }

private:
    QByteArray m_data;
};

struct Tlv {
    quint16 type = 0;
    QByteArray value;
};

// A chain of TLVs in arrival order; lookups return the first of a type.
class TlvList {
public:
    // Reads TLVs until the reader is exhausted (or count TLVs when given).
    static std::optional<TlvList> parse(ByteReader& reader, std::optional<quint16> count = {});
    static std::optional<TlvList> parse(const QByteArray& data);
    static std::optional<TlvList> parseLe(const QByteArray& data); // little-endian type/length

    bool has(quint16 type) const;
    QByteArray value(quint16 type) const;
    quint16 u16(quint16 type, quint16 fallback = 0) const;
    quint32 u32(quint16 type, quint32 fallback = 0) const;
    const QList<Tlv>& items() const { return m_items; }

private:
    static std::optional<TlvList> parseChain(ByteReader& reader, std::optional<quint16> count,
                                             bool littleEndian);
    QList<Tlv> m_items;
};

struct SnacHeader {
    quint16 family = 0;
    quint16 subtype = 0;
    quint16 flags = 0;
    quint32 requestId = 0;
};

// Splits a SNAC into header and body; nullopt when shorter than a header. A SNAC whose flags
// announce a leading version block (bit 0x8000) has that block skipped in the body.
struct Snac {
    SnacHeader header;
    QByteArray body;
};
std::optional<Snac> parseSnac(const QByteArray& data);
QByteArray buildSnac(quint16 family, quint16 subtype, quint32 requestId, const QByteArray& body,
                     quint16 flags = 0);

enum class FlapChannel : quint8 { Login = 1, Snac = 2, Error = 3, Close = 4, KeepAlive = 5 };

struct FlapFrame {
    quint8 channel = 0;
    quint16 sequence = 0;
    QByteArray data;
};
QByteArray buildFlap(quint8 channel, quint16 sequence, const QByteArray& data);

// Collects a byte stream and cuts it into FLAP frames. A frame that does not start with the
// FLAP marker 0x2A poisons the stream: the caller must drop the connection.
class FlapDecoder {
public:
    enum class Result { NeedMore, Frame, Malformed };
    void append(const QByteArray& bytes) { m_buffer.append(bytes); }
    Result next(FlapFrame& frame);
    void clear() { m_buffer.clear(); }

private:
    QByteArray m_buffer;
};

// Text as it travels in ICQ strings: UTF-8 when valid, otherwise the 8-bit code page old
// clients sent (the named one, "windows-1251" and so on; Latin-1 when none is named or the
// name is unknown); sent as UTF-8.
QString decodeText(const QByteArray& bytes, const QString& codePage = {});
QByteArray encodeText(const QString& text);
// The text in the named 8-bit code page; nothing when the name is unknown or the code page
// lacks one of its characters.
std::optional<QByteArray> encodeCodePage(const QString& text, const QString& codePage);
// 8-bit text for a message the server keeps as a plain string without its character set:
// the code page when it holds every character, otherwise UTF-8. decodeText reads either back.
QByteArray encode8Bit(const QString& text, const QString& codePage);

// A UIN from the network is used only when it is 1 to 10 decimal digits and fits 32 bits.
std::optional<quint32> parseUin(const QByteArray& text);

} // namespace vantrel::icq
