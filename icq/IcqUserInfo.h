#pragma once
// Everything the ICQ network publishes about one user: the seven replies to a full
// information request gathered into one record.

#include "IcqTypes.h"

#include <QString>
#include <QStringList>

namespace vantrel::icq {

// The seven replies, one bit each.
enum InfoPart : quint8 {
    INFO_GENERAL = 0x01,
    INFO_MORE = 0x02,
    INFO_WORK = 0x04,
    INFO_ABOUT = 0x08,
    INFO_INTERESTS = 0x10,
    INFO_EMAILS = 0x20,
    INFO_BACKGROUND = 0x40,
};
constexpr quint8 kAllInfoParts = 0x7F;

struct IcqUserInfo {
    quint32 uin = 0;
    IcqGeneralInfo general;
    IcqMoreInfo more;
    IcqWorkInfo work;
    QString about;
    QStringList interests; // "category=keywords"
    QStringList emails;
    QStringList pasts;        // "category=text"
    QStringList affiliations; // "category=text"

    int replies = 0;       // replies received since the last request, repeats included
    quint8 received = 0;   // InfoPart bits of the replies received since the last request
    bool notFound = false; // the network answered that there is no such user

    bool complete() const { return received == kAllInfoParts; }
    // How many of the seven replies arrived.
    int partsReceived() const;
};

inline int IcqUserInfo::partsReceived() const {
    int n = 0;
    for (quint8 bits = received; bits; bits &= bits - 1)
        ++n;
    return n;
}

} // namespace vantrel::icq
