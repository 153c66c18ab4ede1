#pragma once
// The SNAC families and subtypes this client sends and handles, by name. A SNAC is addressed
// by its family (a service of the server) and a subtype within that family.

#include <QtGlobal>

namespace vantrel::icq {

enum SnacFamily : quint16 {
    FAM_SERVICE = 0x01,     // generic service: versions, rates, own status, client ready
    FAM_LOCATION = 0x02,    // own capabilities
    FAM_BUDDY = 0x03,       // the contact list's presence
    FAM_MESSAGING = 0x04,   // messages between users (ICBM)
    FAM_INVITATION = 0x06,  // offered for its version only
    FAM_PRIVACY = 0x09,     // visible and invisible lists
    FAM_USER_LOOKUP = 0x0A, // offered for its version only
    FAM_STATS = 0x0B,       // offered for its version only
    FAM_SERVER_LIST = 0x13, // the contact list kept on the server
    FAM_DIRECTORY = 0x15,   // ICQ directory requests and replies (see IcqMeta.h)
    FAM_AUTH = 0x17,        // the login server's authorization
};

enum ServiceSubtype : quint16 {
    SRV_ERROR = 0x01,
    SRV_CLIENT_READY = 0x02,
    SRV_FAMILIES = 0x03,
    SRV_RATES_REQUEST = 0x06,
    SRV_RATES = 0x07,
    SRV_RATES_ACK = 0x08,
    SRV_RATE_CHANGE = 0x0A,
    SRV_OWN_INFO_REQUEST = 0x0E,
    SRV_OWN_INFO = 0x0F,
    SRV_MOTD = 0x13,
    SRV_VERSIONS_REQUEST = 0x17,
    SRV_VERSIONS = 0x18,
    SRV_SET_STATUS = 0x1E,
};

enum LocationSubtype : quint16 {
    LOC_RIGHTS_REQUEST = 0x02,
    LOC_SET_INFO = 0x04,
};

enum BuddySubtype : quint16 {
    BUDDY_RIGHTS_REQUEST = 0x02,
    BUDDY_ADD = 0x04,
    BUDDY_REMOVE = 0x05,
    BUDDY_ONLINE = 0x0B,
    BUDDY_OFFLINE = 0x0C,
};

enum MessagingSubtype : quint16 {
    MSG_ERROR = 0x01,
    MSG_SET_PARAMS = 0x02,
    MSG_PARAMS_REQUEST = 0x04,
    MSG_SEND = 0x06,
    MSG_RECEIVE = 0x07,
    MSG_CLIENT_ACK = 0x0B,
    MSG_SERVER_ACK = 0x0C,
};
// The error code of MSG_ERROR for a recipient who is not on line.
constexpr quint16 kMessageErrorOffline = 0x0004;

enum PrivacySubtype : quint16 {
    PRIV_RIGHTS_REQUEST = 0x02,
    PRIV_ADD_VISIBLE = 0x05,
    PRIV_ADD_INVISIBLE = 0x07,
};

enum ServerListSubtype : quint16 {
    LIST_REQUEST = 0x04,
    LIST_REPLY = 0x06,
    LIST_UNCHANGED = 0x0F,
    LIST_ADDED_YOU = 0x1C,
};

enum DirectorySubtype : quint16 {
    DIR_ERROR = 0x01,
    DIR_REQUEST = 0x02,
    DIR_REPLY = 0x03,
};

enum AuthSubtype : quint16 {
    AUTH_ERROR = 0x01,
    AUTH_LOGIN = 0x02,
    AUTH_REPLY = 0x03,
    AUTH_KEY_REQUEST = 0x06,
    AUTH_KEY = 0x07,
};

} // namespace vantrel::icq
