#pragma once
// TICQClient: the program's ICQ session over the OSCAR protocol.
//
// Data flow: Login() opens a TCP connection (directly or through a SOCKS proxy) to the
// authorization server, signs on with the UIN and password, follows the redirect to the BOS
// server with its cookie, runs the client-ready sequence and reports OnLogin. From then on
// every FLAP frame read from the socket is cut by FlapDecoder, dispatched by SNAC family and
// turned into one of the On... events; operations (status, contacts, messages, directory
// requests) build SNACs with the builders of IcqLogin, IcqMessages and IcqMeta. Every event
// is emitted on the thread that owns the client, from the socket's signals.
//
// Nothing read from the network is trusted: parsers are bounds-checked, a malformed frame
// ends the connection with OnError(ERR_PROTOCOL), a malformed reply is reported and skipped.
// The password is never written anywhere but to the server.

#include "IcqConnectionFailure.h"
#include "IcqTypes.h"
#include "OscarCodec.h"
#include "SecretText.h"

#include <QHash>
#include <QHostInfo>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <memory>
#include <optional>

class QTcpSocket;

namespace vantrel::icq {

class SocksNegotiator;
struct IncomingMessage;
struct MetaReply;

class TICQClient : public QObject {
    Q_OBJECT
    Q_PROPERTY(quint32 UIN READ UIN WRITE setUIN)
    Q_PROPERTY(QString ICQServer READ ICQServer WRITE setICQServer)
    Q_PROPERTY(quint16 ICQPort READ ICQPort WRITE setICQPort)
    Q_PROPERTY(int ProxyType READ ProxyType WRITE setProxyType)
    Q_PROPERTY(QString ProxyHost READ ProxyHost WRITE setProxyHost)
    Q_PROPERTY(quint16 ProxyPort READ ProxyPort WRITE setProxyPort)
    Q_PROPERTY(QString ProxyUserID READ ProxyUserID WRITE setProxyUserID)
    Q_PROPERTY(bool ProxyAuth READ ProxyAuth WRITE setProxyAuth)
    Q_PROPERTY(bool ProxyResolve READ ProxyResolve WRITE setProxyResolve)
    Q_PROPERTY(bool DisableDirectConnections READ DisableDirectConnections WRITE
                   setDisableDirectConnections)
    Q_PROPERTY(bool ConvertToPlaintext READ ConvertToPlaintext WRITE setConvertToPlaintext)
    Q_PROPERTY(int ConnectionTimeout READ ConnectionTimeout WRITE setConnectionTimeout)
    Q_PROPERTY(bool UseMD5Login READ UseMD5Login WRITE setUseMD5Login)
    Q_PROPERTY(int KeepAliveInterval READ KeepAliveInterval WRITE setKeepAliveInterval)
    Q_PROPERTY(QString CodePage READ CodePage WRITE setCodePage)
    Q_PROPERTY(bool LoggedIn READ LoggedIn)
    Q_PROPERTY(quint32 Status READ Status)

public:
    explicit TICQClient(QObject* parent = nullptr);
    ~TICQClient() override;

    quint32 UIN() const { return m_uin; }
    void setUIN(quint32 uin) { m_uin = uin; }
    // The passwords stay in guarded memory (SecretText) while the client holds them; they are
    // in the clear only while a login or the proxy's greeting is being built.
    QString Password() const { return m_password.text(); }
    bool hasPassword() const { return !m_password.isEmpty(); }
    void setPassword(const SecretText& password) { m_password = password; }
    QString ICQServer() const { return m_server; }
    void setICQServer(const QString& host) { m_server = host; }
    quint16 ICQPort() const { return m_port; }
    void setICQPort(quint16 port) { m_port = port; }
    int ProxyType() const { return m_proxyType; }
    void setProxyType(int type); // P_NONE, P_SOCKS4, P_SOCKS5; other values are ignored
    QString ProxyHost() const { return m_proxyHost; }
    void setProxyHost(const QString& host) { m_proxyHost = host; }
    quint16 ProxyPort() const { return m_proxyPort; }
    void setProxyPort(quint16 port) { m_proxyPort = port; }
    QString ProxyUserID() const { return m_proxyUser; }
    void setProxyUserID(const QString& user) { m_proxyUser = user; }
    QString ProxyPass() const { return m_proxyPass.text(); }
    void setProxyPass(const SecretText& pass) { m_proxyPass = pass; }
    bool ProxyAuth() const { return m_proxyAuth; }
    void setProxyAuth(bool on) { m_proxyAuth = on; }
    bool ProxyResolve() const { return m_proxyResolve; }
    void setProxyResolve(bool on) { m_proxyResolve = on; }
    bool DisableDirectConnections() const { return m_disableDirect; }
    void setDisableDirectConnections(bool on) { m_disableDirect = on; }
    bool ConvertToPlaintext() const { return m_plainText; }
    void setConvertToPlaintext(bool on) { m_plainText = on; }
    int ConnectionTimeout() const { return m_timeoutSeconds; } // seconds; 0: none of our own
    void setConnectionTimeout(int seconds) { m_timeoutSeconds = qMax(0, seconds); }
    bool UseMD5Login() const { return m_md5Login; }
    void setUseMD5Login(bool on) { m_md5Login = on; }
    int KeepAliveInterval() const { return m_keepAliveSeconds; } // seconds
    void setKeepAliveInterval(int seconds) { m_keepAliveSeconds = qMax(1, seconds); }

    // The 8-bit code page of plain and offline messages ("windows-1252", "windows-1251", ...):
    // they are sent in it when it holds every character (otherwise in UTF-8), and received
    // texts that are not UTF-8 are read in it.
    QString CodePage() const { return m_codePage; }
    void setCodePage(const QString& name) { m_codePage = name; }

    bool LoggedIn() const { return m_loggedIn; }
    // Why the last connection failed, set before its OnError; Reason::None from a new Login on,
    // after a requested disconnect and for an error that is not about the connection.
    const ConnectionFailure& connectionFailure() const { return m_failure; }
    quint32 Status() const { return m_status; }

    // UIN texts; the contact list is sent at login and kept in step by AddContact and
    // RemoveContact; the visible and invisible lists are sent at login.
    QStringList& ContactList() { return m_contacts; }
    QStringList& VisibleList() { return m_visible; }
    QStringList& InvisibleList() { return m_invisible; }

    void Login(quint32 status = S_ONLINE);
    void SetStatus(quint32 status);
    void Disconnect();

    void SearchWhitePages(const QString& firstName, const QString& lastName,
                          const QString& nickName, const QString& email, quint16 minAge,
                          quint16 maxAge, quint8 gender, const QString& language,
                          const QString& city, const QString& country, const QString& company,
                          const QString& department, const QString& position,
                          const QString& occupation, const QString& organization,
                          const QString& organizationKeywords, const QString& past,
                          const QString& pastKeywords, const QString& keyword, bool onlineOnly);
    void SearchByUIN(quint32 uin);
    void RequestInfo(quint32 uin);      // answered by the seven user-information events
    void RequestInfoShort(quint32 uin); // answered by OnUserInfoShort
    bool AddContact(quint32 uin);       // true only when the UIN was not in the list yet
    void RemoveContact(quint32 uin);
    void RequestContactList(); // answered by OnServerListRecv
    void DestroyUINList(IcqServerList& list) { list.clear(); }
    // Sends a message through the server (channel 2) and returns its id, which the
    // acknowledgement carries; 0 when not logged in.
    quint32 SendMessageAdvanced(quint32 uin, const QString& text);
    // Sends a plain message (channel 1), stored by the server when the recipient is offline.
    quint32 SendMessage(quint32 uin, const QString& text);

signals:
    void OnLogin();
    void OnConnectionFailed();
    void OnError(int ErrorType, const QString& ErrorMsg);
    void OnUserFound(const vantrel::icq::IcqFoundUser& user, bool SearchComplete);
    void OnUserNotFound();
    // A message could not be sent or delivered; Reason says why. ID is the id that
    // SendMessageAdvanced or SendMessage returned.
    void OnMessageFailed(quint32 UIN, quint32 ID, const QString& Reason);
    void OnMessageRecv(const QString& Msg, quint32 UIN);
    void OnOfflineMsgRecv(const QDateTime& DateTime, const QString& Msg, quint32 UIN);
    void OnAdvancedMsgAck(quint32 UIN, quint32 ID, quint8 AcceptType, const QString& AcceptMsg);
    void OnStatusChange(quint32 UIN, quint32 Status);
    void OnUserOffline(quint32 UIN);
    void OnOnlineInfo(quint32 UIN, const QString& InternalIP, const QString& ExternalIP,
                      quint16 Port, quint16 ProtoVer);
    void OnUserInfoShort(const vantrel::icq::IcqShortInfo& info);
    void OnServerListRecv(const vantrel::icq::IcqServerList& SrvContactList);
    void OnUserGeneralInfo(const vantrel::icq::IcqGeneralInfo& info);
    void OnUserInfoMore(const vantrel::icq::IcqMoreInfo& info);
    void OnUserInfoAbout(quint32 UIN, const QString& About);
    void OnUserWorkInfo(const vantrel::icq::IcqWorkInfo& info);
    void OnUserInfoInterests(quint32 UIN, const QStringList& Interests);
    void OnUserInfoMoreEmails(quint32 UIN, const QStringList& Emails);
    void OnUserInfoBackground(quint32 UIN, const QStringList& Pasts,
                              const QStringList& Affiliations);
    void OnAddedYou(quint32 UIN);
    // A full information request was answered with failures only: there is no such user.
    void OnUserInfoNotFound(quint32 UIN);

private:
    enum class Phase { Offline, Authorizing, SigningOn, Online };
    enum class MetaKind { FullInfo, ShortInfo, Search };
    struct PendingMeta {
        MetaKind kind;
        quint32 uin = 0;
        // A search reports each hit when the next record arrives, so that the last usable
        // hit can carry the end of the search whatever the final record holds.
        std::optional<IcqFoundUser> heldHit;
        bool answered = false; // a full information request got a successful reply
    };
    struct PendingMessage {
        quint32 uin = 0;
        QString text;
        bool channel2 = true;
    };

    void connectTo(const QString& host, quint16 port);
    void onSocketConnected();
    void onSocketReadyRead();
    void onSocketError();
    void onTimeout();
    void onKeepAlive();
    void onTargetResolved(const QHostInfo& info);
    void startProxyNegotiation(const QString& resolvedAddress);
    void processFlapBytes(const QByteArray& bytes);
    void handleFrame(const FlapFrame& frame);
    void handleSnac(const Snac& snac);
    void handleAuthSnac(const Snac& snac);
    void handleBuddySnac(const Snac& snac);
    void handleServerListSnac(const Snac& snac);
    void handleDirectorySnac(const Snac& snac);
    void handleAuthReply(const QByteArray& tlvData);
    void handleServiceSnac(const Snac& snac);
    void handleMessageSnac(const Snac& snac);
    void handleIncomingMessage(const IncomingMessage& message);
    void handleMetaReply(const MetaReply& reply);
    void handleMetaInfo(const MetaReply& reply, PendingMeta& pending);
    void handleShortInfoReply(const MetaReply& reply, quint32 uin);
    void handleFullInfoReply(const MetaReply& reply, PendingMeta& pending);
    // One of the seven information replies as its event; false when it cannot be read.
    bool emitUserInfoPart(const MetaReply& reply, quint32 uin, bool success);
    void handleSearchReply(const MetaReply& reply, PendingMeta& pending);
    void finishSignOn();

    void sendFlap(quint8 channel, const QByteArray& data);
    quint32 sendSnac(quint16 family, quint16 subtype, const QByteArray& body);
    quint16 sendMeta(quint16 subtype, const QByteArray& data);
    void sendStatus();
    quint8 acceptTypeForOwnStatus() const;
    bool requireOnline(const char* what);
    // Servers take about 8000 bytes of message; longer texts are refused, not cut.
    static constexpr qsizetype kMaxMessageBytes = 7000;
    // Servers keep at most this much of a message for a recipient who is offline.
    static constexpr qsizetype kMaxOfflineMessageBytes = 450;
    bool messageCanBeSent(quint32 uin, const QString& text);
    void refuseMessage(quint32 uin, quint32 id, const QString& reason); // OnError, OnMessageFailed

    // Ends the connection: protocol errors and lost connections report OnError (when a
    // message is given) and OnConnectionFailed; a requested disconnect reports nothing. The
    // message is taken by value: it often lives in what the teardown destroys (the proxy's).
    void fail(int errorType, QString message, ConnectionFailure failure = {});
    // A failure of the connection to the proxy (atProxy) or to the server, with its reason.
    ConnectionFailure failureOf(ConnectionFailure::Reason reason, bool atProxy,
                                const QString& systemText) const;
    // The proxy's failure as the negotiator found it.
    ConnectionFailure proxyFailure() const;
    void teardown();

    quint32 m_uin = 0;
    SecretText m_password;
    QString m_server = QStringLiteral("login.icq.com");
    quint16 m_port = 5190;
    int m_proxyType = P_NONE;
    QString m_proxyHost;
    quint16 m_proxyPort = 1080;
    QString m_proxyUser;
    SecretText m_proxyPass;
    bool m_proxyAuth = false;
    bool m_proxyResolve = false;
    bool m_disableDirect = true;
    bool m_plainText = true;
    int m_timeoutSeconds = 0;
    bool m_md5Login = true;
    int m_keepAliveSeconds = 60;
    QString m_codePage = QStringLiteral("windows-1252");

    Phase m_phase = Phase::Offline;
    bool m_loggedIn = false;
    quint32 m_status = S_ONLINE;
    QStringList m_contacts, m_visible, m_invisible;

    QPointer<QTcpSocket> m_socket;
    std::unique_ptr<SocksNegotiator> m_socks;
    ConnectionFailure m_failure;
    QString m_targetHost;
    quint16 m_targetPort = 0;
    int m_lookupId = -1;
    FlapDecoder m_decoder;
    bool m_atBos = false;
    QByteArray m_cookie;
    quint16 m_flapSequence = 0;
    quint32 m_snacId = 0;
    quint16 m_metaSequence = 0;
    quint32 m_messageId = 0;
    quint16 m_channel2Sequence = 0xFFFF;
    quint32 m_generation = 0; // bumped by every teardown, so stale socket events are ignored
    QHash<quint16, PendingMeta> m_pendingMeta;
    QHash<quint32, PendingMessage> m_pendingMessages; // by message id
    QHash<quint32, quint32> m_messageBySnac;          // SNAC request id -> message id
    QTimer m_timeoutTimer;
    QTimer m_keepAliveTimer;
};

} // namespace vantrel::icq
