#pragma once
// Family 0x15: requests to the ICQ directory wrapped in TLV 1 as little-endian records
// (owner UIN, request type, sequence, subtype, data), and the parsers of its replies.

#include "IcqTypes.h"
#include "OscarCodec.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

namespace vantrel::icq {

enum MetaType : quint16 {
    META_OFFLINE_REQUEST = 0x003C,
    META_OFFLINE_DELETE = 0x003E,
    META_OFFLINE_MESSAGE = 0x0041,
    META_OFFLINE_DONE = 0x0042,
    META_REQUEST = 0x07D0,
    META_REPLY = 0x07DA,
};

enum MetaSubtype : quint16 {
    META_REQ_FULL_INFO = 0x04B2,
    META_REQ_SHORT_INFO = 0x04BA,
    META_REQ_WHITE_PAGES = 0x055F,
    META_REQ_SEARCH_UIN = 0x0569,

    META_GENERAL = 0x00C8,
    META_WORK = 0x00D2,
    META_MORE = 0x00DC,
    META_ABOUT = 0x00E6,
    META_EMAILS = 0x00EB,
    META_INTERESTS = 0x00F0,
    META_BACKGROUND = 0x00FA,
    META_SHORT = 0x0104,
    META_FOUND = 0x01A4,
    META_FOUND_LAST = 0x01AE,
};

// TLV numbers of the white-pages search. The protocol documentation numbers past and
// affiliation differently on two of its pages; these follow the order of the background
// reply (past first), which is what servers answer to.
enum WhitePagesTlv : quint16 {
    WP_UIN = 0x0136,
    WP_FIRST = 0x0140,
    WP_LAST = 0x014A,
    WP_NICK = 0x0154,
    WP_EMAIL = 0x015E,
    WP_AGE_RANGE = 0x0168,
    WP_GENDER = 0x017C,
    WP_LANGUAGE = 0x0186,
    WP_CITY = 0x0190,
    WP_COUNTRY = 0x01A4,
    WP_COMPANY = 0x01AE,
    WP_DEPARTMENT = 0x01B8,
    WP_POSITION = 0x01C2,
    WP_OCCUPATION = 0x01CC,
    WP_PAST = 0x01D6,
    WP_INTERESTS = 0x01EA,
    WP_AFFILIATION = 0x01FE,
    WP_KEYWORDS = 0x0226,
    WP_ONLINE_ONLY = 0x0230,
};

QByteArray buildMetaRequest(quint32 ownUin, quint16 type, quint16 sequence,
                            const QByteArray& data); // SNAC(15,02) body
QByteArray buildMetaSubRequest(quint32 ownUin, quint16 sequence, quint16 subtype,
                               const QByteArray& data);

struct WhitePagesQuery {
    QString firstName, lastName, nickName, email;
    quint16 minAge = 0, maxAge = 0;
    quint8 gender = 0;
    QString language, city, country, company, department, position, occupation;
    QString organisation, organisationKeywords, past, pastKeywords, keywords;
    bool onlineOnly = false;
};
QByteArray whitePagesData(const WhitePagesQuery& query);
QByteArray searchUinData(quint32 uin);

struct MetaReply {
    quint32 ownUin = 0;
    quint16 type = 0;
    quint16 sequence = 0;
    quint16 subtype = 0; // META_REPLY only
    quint8 result = 0;   // META_REPLY only: 0x0A success
    QByteArray data;     // what follows
};
std::optional<MetaReply> parseMetaReply(const QByteArray& snacBody); // SNAC(15,03) body

constexpr quint8 kMetaSuccess = 0x0A;

std::optional<IcqGeneralInfo> parseGeneralInfo(const QByteArray& data);
std::optional<IcqMoreInfo> parseMoreInfo(const QByteArray& data);
std::optional<IcqWorkInfo> parseWorkInfo(const QByteArray& data);
std::optional<QString> parseAboutInfo(const QByteArray& data);
std::optional<QStringList> parseEmails(const QByteArray& data);
std::optional<QStringList> parseInterests(const QByteArray& data); // "name=keywords" lines
struct Background {
    QStringList pasts, affiliations; // "name=keywords" lines
};
std::optional<Background> parseBackground(const QByteArray& data);
std::optional<IcqShortInfo> parseShortInfo(const QByteArray& data);
// A search hit; for the last hit of a search the number of users left unsent follows. A hit
// with UIN 0 is a server's way of saying it has nothing (the caller decides).
std::optional<IcqFoundUser> parseFoundUser(const QByteArray& data);

struct OfflineMessage {
    quint32 uin = 0;
    QDateTime sent; // UTC
    quint8 kind = 0;
    QString text;
};
// A text that is not UTF-8 is read in the code page (see decodeText).
std::optional<OfflineMessage> parseOfflineMessage(const QByteArray& data,
                                                  const QString& codePage = {});

} // namespace vantrel::icq
