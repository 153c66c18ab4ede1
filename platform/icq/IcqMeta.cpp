#include "IcqMeta.h"

#include "IcqTables.h"

namespace vantrel::icq {

QByteArray buildMetaRequest(quint32 ownUin, quint16 type, quint16 sequence,
                            const QByteArray& data) {
    ByteWriter inner;
    inner.u32le(ownUin).u16le(type).u16le(sequence).bytes(data);
    ByteWriter chunk;
    // The size word counts the inner block but not itself: with no data it is 4 + 2 + 2 = 8.
    chunk.u16le(static_cast<quint16>(inner.size())).bytes(inner.data());
    ByteWriter w;
    w.tlv(0x0001, chunk.data());
    return w.data();
}

QByteArray buildMetaSubRequest(quint32 ownUin, quint16 sequence, quint16 subtype,
                               const QByteArray& data) {
    ByteWriter w;
    // The subtype goes in front of the data, at the place where parseMetaReply expects it in a
    // reply.
    w.u16le(subtype).bytes(data);
    return buildMetaRequest(ownUin, META_REQUEST, sequence, w.data());
}

static void addString(ByteWriter& w, quint16 type, const QString& value) {
    // An empty field adds nothing to the query, so it does not narrow the search.
    if (value.isEmpty())
        return;
    ByteWriter v;
    v.lnts(encodeText(value));
    w.tlvLe(type, v.data());
}

static void addCodeAndKeywords(ByteWriter& w, quint16 type, std::optional<quint16> code,
                               const QString& keywords) {
    // Either part is enough for the entry to be sent. Keywords without a known category go out
    // with code 0.
    if (!code && keywords.isEmpty())
        return;
    ByteWriter v;
    v.u16le(code.value_or(0)).lnts(encodeText(keywords));
    w.tlvLe(type, v.data());
}

QByteArray whitePagesData(const WhitePagesQuery& q) {
    ByteWriter w;
    addString(w, WP_FIRST, q.firstName);
    addString(w, WP_LAST, q.lastName);
    addString(w, WP_NICK, q.nickName);
    addString(w, WP_EMAIL, q.email);
    // One limit is enough to send the range; the other then goes as 0. With both at 0 there is no
    // age condition.
    if (q.minAge || q.maxAge) {
        ByteWriter v;
        v.u16le(q.minAge).u16le(q.maxAge);
        w.tlvLe(WP_AGE_RANGE, v.data());
    }
    if (q.gender)
        w.tlvLe(WP_GENDER, QByteArray(1, static_cast<char>(q.gender)));
    // A name without a code in the table leaves the condition out, as with country and occupation
    // below.
    if (const auto code = codeOfName(CodeTable::Language, q.language)) {
        ByteWriter v;
        v.u16le(*code);
        w.tlvLe(WP_LANGUAGE, v.data());
    }
    addString(w, WP_CITY, q.city);
    if (const auto code = codeOfName(CodeTable::Country, q.country)) {
        ByteWriter v;
        v.u16le(*code);
        w.tlvLe(WP_COUNTRY, v.data());
    }
    addString(w, WP_COMPANY, q.company);
    addString(w, WP_DEPARTMENT, q.department);
    addString(w, WP_POSITION, q.position);
    if (const auto code = codeOfName(CodeTable::Occupation, q.occupation)) {
        ByteWriter v;
        v.u16le(*code);
        w.tlvLe(WP_OCCUPATION, v.data());
    }
    addCodeAndKeywords(w, WP_PAST, codeOfName(CodeTable::Past, q.past), q.pastKeywords);
    addCodeAndKeywords(w, WP_AFFILIATION, codeOfName(CodeTable::Organisation, q.organisation),
                       q.organisationKeywords);
    addString(w, WP_KEYWORDS, q.keywords);
    if (q.onlineOnly)
        w.tlvLe(WP_ONLINE_ONLY, QByteArray(1, '\x01'));
    return w.data();
}

QByteArray searchUinData(quint32 uin) {
    ByteWriter v;
    v.u32le(uin);
    ByteWriter w;
    w.tlvLe(WP_UIN, v.data());
    return w.data();
}

std::optional<MetaReply> parseMetaReply(const QByteArray& snacBody) {
    const auto tlvs = TlvList::parse(snacBody);
    if (!tlvs || !tlvs->has(0x0001))
        return std::nullopt;
    ByteReader outer(tlvs->value(0x0001));
    const quint16 chunkSize = outer.u16le();
    // The chunk gets its own reader, so r.rest() below ends where the chunk ends and bytes behind
    // it do not get into the data.
    ByteReader r(outer.bytes(chunkSize));
    if (!outer.ok())
        return std::nullopt;
    MetaReply reply;
    reply.ownUin = r.u32le();
    reply.type = r.u16le();
    reply.sequence = r.u16le();
    // Only this type carries a subtype and a result byte. For other types, such as those without a
    // subtype, these bytes stay part of the data.
    if (reply.type == META_REPLY) {
        reply.subtype = r.u16le();
        reply.result = r.u8();
    }
    reply.data = r.rest();
    if (!r.ok())
        return std::nullopt;
    return reply;
}

static QString str(ByteReader& r) {
    // A failed read is not reported here. The caller goes on reading and finds the failure with
    // its own ok() test, which therefore has to come after the last required field.
    return decodeText(r.lnts());
}

std::optional<IcqGeneralInfo> parseGeneralInfo(const QByteArray& data) {
    ByteReader r(data);
    IcqGeneralInfo g;
    g.NickName = str(r);
    g.FirstName = str(r);
    g.LastName = str(r);
    g.Email = str(r);
    g.City = str(r);
    g.State = str(r);
    g.Phone = str(r);
    g.Fax = str(r);
    g.Street = str(r);
    g.Cellular = str(r);
    g.Zip = str(r);
    g.Country = nameOfCode(CodeTable::Country, r.u16le());
    g.TimeZone = r.u8();
    if (!r.ok())
        return std::nullopt;
    // Authorization, web-aware and direct-connection flags, then the publish flag; servers
    // of different ages stop after different fields.
    ByteReader flags(r.rest());
    // The flags have a reader of their own, so a reply that ends before the fourth byte just
    // leaves PublishEmail false and keeps the fields read above.
    flags.u8();
    flags.u8();
    flags.u8();
    const quint8 publish = flags.u8();
    g.PublishEmail = flags.ok() && publish != 0;
    return g;
}

std::optional<IcqMoreInfo> parseMoreInfo(const QByteArray& data) {
    ByteReader r(data);
    IcqMoreInfo m;
    m.Age = r.u16le();
    m.Gender = r.u8();
    m.HomePage = str(r);
    m.BirthYear = r.u16le();
    m.BirthMonth = r.u8();
    m.BirthDay = r.u8();
    // Language codes are single bytes in this reply, although whitePagesData sends them as two.
    m.Lang1 = nameOfCode(CodeTable::Language, r.u8());
    m.Lang2 = nameOfCode(CodeTable::Language, r.u8());
    m.Lang3 = nameOfCode(CodeTable::Language, r.u8());
    if (!r.ok())
        return std::nullopt;
    return m;
}

std::optional<IcqWorkInfo> parseWorkInfo(const QByteArray& data) {
    ByteReader r(data);
    IcqWorkInfo w;
    w.WCity = str(r);
    w.WState = str(r);
    w.WPhone = str(r);
    w.WFax = str(r);
    w.FAddress = str(r);
    w.WZip = str(r);
    w.WCountry = nameOfCode(CodeTable::Country, r.u16le());
    w.WCompany = str(r);
    w.WDepartment = str(r);
    w.WPosition = str(r);
    w.WOccupation = nameOfCode(CodeTable::Occupation, r.u16le());
    w.WHomePage = str(r);
    if (!r.ok())
        return std::nullopt;
    return w;
}

std::optional<QString> parseAboutInfo(const QByteArray& data) {
    ByteReader r(data);
    QString about = str(r);
    if (!r.ok())
        return std::nullopt;
    // Line ends become plain "\n" after the reader test; a lone "\r" is left as it is.
    about.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return about;
}

std::optional<QStringList> parseEmails(const QByteArray& data) {
    ByteReader r(data);
    const quint8 count = r.u8();
    QStringList emails;
    // The reader test ends the loop when the count is larger than the data. The string added by
    // the failed read does not get out, because the check below drops the list.
    for (quint8 i = 0; i < count && r.ok(); ++i) {
        r.u8(); // publish flag
        emails << str(r);
    }
    if (!r.ok())
        return std::nullopt;
    return emails;
}

// Lines "name=keywords" of a counted list of (code, keywords) pairs.
static QStringList codedLines(ByteReader& r, CodeTable table) {
    const quint8 count = r.u8();
    QStringList lines;
    // Code and keywords are both read before the entry is judged, so leaving one out still puts
    // the reader at the next pair. A code named "Music" with keywords "jazz" gives "Music=jazz".
    for (quint8 i = 0; i < count && r.ok(); ++i) {
        const quint16 code = r.u16le();
        const QString keywords = str(r);
        const QString name = nameOfCode(table, code);
        if (r.ok() && !name.isEmpty()) // an entry without a category says nothing
            lines << name + QLatin1Char('=') + keywords;
    }
    return lines;
}

std::optional<QStringList> parseInterests(const QByteArray& data) {
    ByteReader r(data);
    QStringList lines = codedLines(r, CodeTable::Interest);
    if (!r.ok())
        return std::nullopt;
    return lines;
}

std::optional<Background> parseBackground(const QByteArray& data) {
    ByteReader r(data);
    Background b;
    b.pasts = codedLines(r, CodeTable::Past);
    // The second list starts where the first ends, so the two calls cannot be swapped. One test
    // covers both.
    b.affiliations = codedLines(r, CodeTable::Organisation);
    if (!r.ok())
        return std::nullopt;
    return b;
}

std::optional<IcqShortInfo> parseShortInfo(const QByteArray& data) {
    ByteReader r(data);
    IcqShortInfo s;
    s.NickName = str(r);
    s.FirstName = str(r);
    s.LastName = str(r);
    s.Email = str(r);
    const quint8 auth = r.u8();
    r.u8();
    s.Gender = r.u8();
    if (!r.ok())
        return std::nullopt;
    // The byte works the other way round: 0 means that authorization is required.
    s.AuthRequired = auth == 0;
    return s;
}

std::optional<IcqFoundUser> parseFoundUser(const QByteArray& data) {
    // The fields are read up to the end of the reply rather than the record's length word:
    // older servers send a word two bytes short of the fields that follow it.
    ByteReader r(data);
    // The length word is read only to move past it.
    r.u16le();
    IcqFoundUser u;
    u.UIN = r.u32le();
    u.Nick = str(r);
    u.FirstName = str(r);
    u.LastName = str(r);
    u.Email = str(r);
    const quint8 auth = r.u8(); // 0: the user asks for authorization
    // The status takes two bytes in the reply and the low one is kept: 0x0102 becomes 2.
    u.Status = static_cast<quint8>(r.u16le());
    u.Gender = r.u8();
    u.Age = r.u16le();
    if (!r.ok())
        return std::nullopt;
    u.Authorize = auth == 0;
    return u;
}

std::optional<OfflineMessage> parseOfflineMessage(const QByteArray& data, const QString& codePage) {
    ByteReader r(data);
    OfflineMessage m;
    m.uin = r.u32le();
    const quint16 year = r.u16le();
    const quint8 month = r.u8();
    const quint8 day = r.u8();
    const quint8 hour = r.u8();
    const quint8 minute = r.u8();
    m.kind = r.u8();
    r.u8();
    m.text = decodeText(r.lnts(), codePage);
    if (!r.ok() || m.uin == 0)
        return std::nullopt;
    m.sent = QDateTime(QDate(year, month, day), QTime(hour, minute), Qt::UTC);
    return m;
}

} // namespace vantrel::icq
