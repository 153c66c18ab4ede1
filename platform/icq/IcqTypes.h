#pragma once
// Values the ICQ client hands to its users through its events: status constants, error
// kinds and the records of user information, search results and the server-side list.

#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

namespace vantrel::icq {

// Own and contacts' status values (the low 16 bits; the high 16 bits carry flags).
enum IcqStatus : quint32 {
    S_ONLINE = 0x0000,
    S_AWAY = 0x0001,
    S_NA = 0x0005,
    S_OCCUPIED = 0x0011,
    S_DND = 0x0013,
    S_FFC = 0x0020,
    S_INVISIBLE = 0x0100,
};

// Acknowledgement kinds of a sent message, as the recipient's client reports them.
enum AcceptType : quint8 {
    ACC_NORMAL = 0,      // delivered
    ACC_AWAY = 4,        // delivered, the recipient is away
    ACC_NO_OCCUPIED = 9, // refused: occupied
    ACC_NO_DND = 10,     // refused: do not disturb
    ACC_CONTACTLST = 12, // delivered to the contact list only
    ACC_NA = 14,         // delivered, the recipient is not available
};

enum ErrorType {
    ERR_SOCKET,
    ERR_INTERNAL,
    ERR_WARNING,
    ERR_PROXY,
    ERR_PROTOCOL,
    ERR_CONNTIMEOUT,
    ERR_LOGIN,
};

enum ProxyType { P_NONE = 0, P_SOCKS4 = 1, P_SOCKS5 = 2 };

struct IcqFoundUser {
    quint32 UIN = 0;
    QString Nick, FirstName, LastName, Email;
    quint8 Status = 0; // 1 online, 0 offline, 2 not shown
    quint8 Gender = 0; // 0 not given, 1 female, 2 male
    quint16 Age = 0;
    bool Authorize = false; // the user asks for authorization before being added
};

struct IcqGeneralInfo {
    quint32 UIN = 0;
    QString NickName, FirstName, LastName, Email;
    QString City, State, Phone, Fax, Street, Cellular, Zip, Country;
    quint8 TimeZone = 0; // signed half hours west of GMT, as sent
    bool PublishEmail = false;
};

struct IcqMoreInfo {
    quint32 UIN = 0;
    quint16 Age = 0;
    quint8 Gender = 0;
    QString HomePage;
    quint16 BirthYear = 0, BirthMonth = 0, BirthDay = 0;
    QString Lang1, Lang2, Lang3;
};

struct IcqWorkInfo {
    quint32 UIN = 0;
    QString WCity, WState, WPhone, WFax, FAddress, WZip, WCountry, WCompany, WDepartment, WPosition,
        WOccupation, WHomePage;
};

struct IcqShortInfo {
    quint32 UIN = 0;
    QString NickName, FirstName, LastName, Email;
    bool AuthRequired = false;
    quint8 Gender = 0;
};

struct IcqServerListEntry {
    QString UIN;      // decimal digits only
    quint16 Type = 0; // 0 contact, 2 visible, 3 invisible, others as the server keeps them
    QString Name;     // the nick stored with a contact, if any
};
using IcqServerList = QList<IcqServerListEntry>;

} // namespace vantrel::icq

Q_DECLARE_METATYPE(vantrel::icq::IcqFoundUser)
Q_DECLARE_METATYPE(vantrel::icq::IcqGeneralInfo)
Q_DECLARE_METATYPE(vantrel::icq::IcqMoreInfo)
Q_DECLARE_METATYPE(vantrel::icq::IcqWorkInfo)
Q_DECLARE_METATYPE(vantrel::icq::IcqShortInfo)
Q_DECLARE_METATYPE(vantrel::icq::IcqServerListEntry)
