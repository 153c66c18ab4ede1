#pragma once
// A scripted OSCAR server for the tests: one QTcpServer on 127.0.0.1 (random port) that acts
// as both the authorization server and the BOS server it redirects to. Accounts, their
// directory entries, offline messages and stored contact lists are set up by the test; what
// the client sent is recorded for the test to check. Packets are built here from the
// protocol's layouts, independently of the client's builders (only the byte reader and
// writer are shared).

#include "OscarCodec.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QTcpServer>
#include <QTcpSocket>

namespace vantrel::icq::test {

struct FakeAccount {
    QByteArray password;
    bool online = false; // signed on elsewhere: gets messages, shows in contact lists
    quint32 status = 0;
    quint8 ackType = 0; // how this user's client answers channel 2 messages
    bool authRequired = false;
    // Directory entry.
    QByteArray nick, first, last, email, city, state, phone, fax, street, cell, zip;
    quint16 country = 0;
    quint8 timeZone = 0;
    bool publishEmail = false;
    quint16 age = 0;
    quint8 gender = 0;
    QByteArray homePage;
    quint16 birthYear = 0;
    quint8 birthMonth = 0, birthDay = 0;
    quint8 lang1 = 0, lang2 = 0, lang3 = 0;
    QByteArray wCity, wState, wPhone, wFax, wAddress, wZip, wCompany, wDepartment, wPosition,
        wHomePage;
    quint16 wCountry = 0, wOccupation = 0;
    QByteArray about;
    QList<QByteArray> emails;
    QList<QPair<quint16, QByteArray>> interests, pasts, affiliations;
};

struct FakeOfflineMessage {
    quint32 from = 0;
    QDateTime sent;
    quint8 kind = 1;
    QByteArray text;
};

struct FakeListItem {
    QByteArray name;
    quint16 type = 0;
};

struct ReceivedMessage {
    quint32 to = 0;
    quint16 channel = 0;
    QString text;     // as a reader takes it: UTF-8, otherwise Latin-1 (UCS-2 for charset 2)
    QByteArray bytes; // channel 1: the text's bytes as sent
};

class FakeOscarServer : public QObject {
    Q_OBJECT
public:
    enum class Mode {
        Normal,
        Silent,          // accepts connections and never says anything
        CloseAfterLogin, // drops the connection when the login request arrives
        CloseAtBos,      // drops the BOS connection after the cookie
    };

    explicit FakeOscarServer(QObject* parent = nullptr);
    ~FakeOscarServer() override;
    bool start();
    quint16 port() const { return m_server.serverPort(); }

    Mode mode = Mode::Normal;
    QHash<quint32, FakeAccount> accounts;
    // By recipient. Like the servers of the time, a plain message for a recipient who is not
    // on line is kept as a zero-terminated string of its bytes (its character set is not kept),
    // and one longer than 450 bytes is refused with an error.
    QHash<quint32, QList<FakeOfflineMessage>> offline;
    QHash<quint32, QList<FakeListItem>> serverLists; // by owner
    // Full information requests: replies (by directory subtype) never sent, or the connection
    // dropped instead of any answer.
    QSet<quint16> withheldInfoReplies;
    bool closeOnInfoRequest = false;
    // White-pages searches: each hit's length word made this many bytes short of its fields,
    // and the hits followed by a last record for UIN 0 instead of marking the last hit.
    int foundLengthShortfall = 0;
    bool searchEndsWithUinZero = false;

    // What the client did.
    QString loginMethod; // "roasted" or "md5"
    QList<quint32> statuses;
    QStringList buddies;
    QStringList removedBuddies;
    QList<ReceivedMessage> messages;
    bool offlineDeleted = false;
    int keepAlives = 0;
    bool clientReady = false;
    QHash<quint16, QByteArray> lastSearch; // TLVs of the last white-pages search
    quint32 lastSearchedUin = 0;

    // Server-initiated traffic to the signed-on client.
    void sendRaw(const QByteArray& bytes);
    void sendSnac(quint16 family, quint16 subtype, const QByteArray& body, quint32 requestId = 0);
    void sendMessage(quint32 from, quint16 channel, const QByteArray& text, quint8 kind = 1);
    void sendUserOnline(quint32 uin, quint32 status, quint32 externalIp, quint32 internalIp,
                        quint16 port);
    void sendUserOffline(quint32 uin);
    // The acknowledgement the recipient's client returned for a message: read from the last
    // channel 2 message of the client. Returns the cookie used.
    QByteArray lastCookie() const { return m_lastCookie; }
    void closeClient();

signals:
    void clientSignedOn();
    void messageArrived();
    void keepAliveArrived();
    void offlineWereDeleted();
    void searchArrived();
    void statusArrived();

private:
    struct Session {
        QPointer<QTcpSocket> socket;
        FlapDecoder decoder;
        quint16 sequence = 0;
        bool bos = false;
        quint32 uin = 0;
        QByteArray md5Key;
    };

    void onNewConnection();
    void onReadyRead(QTcpSocket* socket);
    void handleFrame(Session& s, const FlapFrame& frame);
    void handleLoginFrame(Session& s, const QByteArray& data);
    void handleSnac(Session& s, quint16 family, quint16 subtype, quint32 requestId,
                    ByteReader& body);
    void handleMeta(Session& s, quint32 requestId, const QByteArray& tlv1);
    void authReply(Session& s, quint32 uin, bool ok, bool viaSnac, quint32 requestId);
    void flap(Session& s, quint8 channel, const QByteArray& data);
    void snac(Session& s, quint16 family, quint16 subtype, quint32 requestId,
              const QByteArray& body);
    void metaReply(Session& s, quint32 requestId, quint16 type, quint16 sequence,
                   const QByteArray& data);
    void metaInfo(Session& s, quint32 requestId, quint16 sequence, quint16 subtype, quint8 result,
                  const QByteArray& data);
    QByteArray foundUser(quint32 uin, const FakeAccount& a, bool last) const;
    Session* bosSession();

    QTcpServer m_server;
    QList<Session*> m_sessions;
    QHash<QByteArray, quint32> m_cookies;
    QByteArray m_lastCookie;
};

} // namespace vantrel::icq::test
