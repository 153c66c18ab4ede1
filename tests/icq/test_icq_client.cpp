// The ICQ client against the scripted OSCAR server: sign-on, status, contacts, messages,
// acknowledgements, offline messages, directory requests and damaged traffic.
#include "IcqTestHarness.h"

#include "OscarCodec.h"

#include <QTcpServer>

using namespace vantrel::icq;
using namespace vantrel::icq::test;

// Drives a TICQClient against the scripted server, both held by an IcqHarness that each test makes
// anew, so no state passes from one test to the next. A test usually prepares the account data or
// the client's settings, signs on, makes a request and then waits on a QSignalSpy for the client's
// event or for the server's note of what arrived. Client and server share the event loop, so
// traffic moves during those waits. Events are checked by argument position, so a changed signal
// signature has to be followed here. Where nothing should happen, a test sends a harmless packet
// afterwards or waits a little before it counts.
class TestIcqClient : public QObject {
    Q_OBJECT
private slots:
    void loginWithEitherPasswordMethod_data();
    void loginWithEitherPasswordMethod();
    void wrongPasswordIsALoginError_data();
    void wrongPasswordIsALoginError();
    void serverClosingMidLoginFails_data();
    void serverClosingMidLoginFails();
    void silentServerTimesOut();
    void refusedConnectionIsASocketError();
    void missingUinFailsAtOnce();
    void contactsAndListsAreSentAtLogin();
    void statusChangesAndPresenceEvents();
    void addAndRemoveContact();
    void incomingMessagesOnEachChannel();
    void messagesAreRefusedWhileOccupied();
    void sentMessageAcknowledgements_data();
    void sentMessageAcknowledgements();
    void messageToOfflineUserFallsBackToPlainMessage();
    void offlineMessagesAreFetchedAndDeleted();
    void offlineMessagesKeepTheirText_data();
    void offlineMessagesKeepTheirText();
    void fullInfoGivesSevenEvents();
    void shortInfo();
    void whitePagesSearchSendsEveryCriterion();
    void whitePagesSearchResults();
    void searchEndsWhateverTheServerSends_data();
    void searchEndsWhateverTheServerSends();
    void searchByUin();
    void serverListAndAddedYou();
    void keepAlivesAreSent();
    void garbageFromTheServer_data();
    void garbageFromTheServer();
    void operationsWhileOfflineReportAnError();
    void lostConnectionAfterLogin();
    void disconnectFromAHandlerStopsTheRest();
    void richTextKeptWhenAskedTo();
};

// Each row pairs a password method with a status of its own, so both are covered in two sign-ons.
void TestIcqClient::loginWithEitherPasswordMethod_data() {
    QTest::addColumn<bool>("md5");
    QTest::addColumn<quint32>("status");
    QTest::newRow("md5 online") << true << quint32(S_ONLINE);
    QTest::newRow("roasted away") << false << quint32(S_AWAY);
}

void TestIcqClient::loginWithEitherPasswordMethod() {
    QFETCH(bool, md5);
    QFETCH(quint32, status);
    IcqHarness h;
    QVERIFY(h.client.UseMD5Login()); // MD5 is the default
    h.client.setUseMD5Login(md5);
    QVERIFY(!h.client.LoggedIn());
    QVERIFY(h.login(status));
    QVERIFY(h.client.LoggedIn());
    QCOMPARE(h.client.Status(), status);
    QCOMPARE(h.server.loginMethod, md5 ? QStringLiteral("md5") : QStringLiteral("roasted"));
    // The whole list is compared: the status is announced once during sign-on, without a default
    // status before it.
    QCOMPARE(h.server.statuses, QList<quint32>{status});
    h.client.Disconnect();
    // The state changes inside Disconnect(), before the event loop runs again.
    QVERIFY(!h.client.LoggedIn());
}

void TestIcqClient::wrongPasswordIsALoginError_data() {
    QTest::addColumn<bool>("md5");
    QTest::addColumn<QString>("password");
    QTest::newRow("md5") << true << QStringLiteral("wrong");
    QTest::newRow("roasted") << false << QStringLiteral("wrong");
    // An empty password still has to get an answer from the server and end as a login error.
    QTest::newRow("md5 empty password") << true << QString();
    // 21 characters that begin with the right password; the full length has to count, so the
    // sign-on must fail.
    QTest::newRow("password longer than the roasting table")
        << false << QStringLiteral("s3cret!s3cret!s3cret!");
}

void TestIcqClient::wrongPasswordIsALoginError() {
    QFETCH(bool, md5);
    QFETCH(QString, password);
    IcqHarness h;
    h.client.setUseMD5Login(md5);
    h.client.setPassword(password);
    // The spies are made before Login(), so an event raised inside the call would be counted too.
    QSignalSpy errors(&h.client, &TICQClient::OnError);
    QSignalSpy failed(&h.client, &TICQClient::OnConnectionFailed);
    QSignalSpy loggedIn(&h.client, &TICQClient::OnLogin);
    h.client.Login(S_ONLINE);
    QVERIFY(failed.wait(5000));
    QCOMPARE(loggedIn.count(), 0);
    // One error comes with the failure, not one for each step that breaks.
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors[0][0].toInt(), int(ERR_LOGIN));
    QVERIFY(errors[0][1].toString().contains(QStringLiteral("password")));
    // The error text must not give the password away. An empty string is contained in every text,
    // so for the empty password a character is looked up that the message will not have.
    QVERIFY(
        !errors[0][1].toString().contains(password.isEmpty() ? QStringLiteral("\x01") : password));
    QVERIFY(!h.client.LoggedIn());
}

void TestIcqClient::serverClosingMidLoginFails_data() {
    // The mode goes through the table as an int and is cast back to the enum in the test.
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("md5");
    QTest::newRow("at the login request, md5")
        << int(FakeOscarServer::Mode::CloseAfterLogin) << true;
    QTest::newRow("at the login request, roasted")
        << int(FakeOscarServer::Mode::CloseAfterLogin) << false;
    QTest::newRow("at the BOS cookie") << int(FakeOscarServer::Mode::CloseAtBos) << true;
}

void TestIcqClient::serverClosingMidLoginFails() {
    QFETCH(int, mode);
    QFETCH(bool, md5);
    IcqHarness h;
    h.server.mode = static_cast<FakeOscarServer::Mode>(mode);
    h.client.setUseMD5Login(md5);
    QSignalSpy errors(&h.client, &TICQClient::OnError);
    QSignalSpy failed(&h.client, &TICQClient::OnConnectionFailed);
    h.client.Login(S_ONLINE);
    QVERIFY(failed.wait(5000));
    QCOMPARE(errors.count(), 1);
    // A connection dropped before sign-on is complete is a socket error, not a refused login, and
    // it is reported once.
    QCOMPARE(errors[0][0].toInt(), int(ERR_SOCKET));
    QVERIFY(!h.client.LoggedIn());
}

void TestIcqClient::silentServerTimesOut() {
    IcqHarness h;
    h.server.mode = FakeOscarServer::Mode::Silent;
    // Far shorter than the four seconds waited below, so the client's own timer has to end the
    // attempt.
    h.client.setConnectionTimeout(1);
    QSignalSpy errors(&h.client, &TICQClient::OnError);
    QSignalSpy failed(&h.client, &TICQClient::OnConnectionFailed);
    h.client.Login(S_ONLINE);
    QVERIFY(failed.wait(4000));
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors[0][0].toInt(), int(ERR_CONNTIMEOUT));
}

void TestIcqClient::refusedConnectionIsASocketError() {
    IcqHarness h;
    QTcpServer closed;
    // Port 0 lets the system pick a free port. Once it is closed again, its number is known to
    // have no listener.
    QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
    const quint16 port = closed.serverPort();
    closed.close(); // nothing listens there any more
    h.client.setICQPort(port);
    QSignalSpy errors(&h.client, &TICQClient::OnError);
    QSignalSpy failed(&h.client, &TICQClient::OnConnectionFailed);
    h.client.Login(S_ONLINE);
    QVERIFY(failed.wait(5000));
    QCOMPARE(errors[0][0].toInt(), int(ERR_SOCKET));
}

void TestIcqClient::missingUinFailsAtOnce() {
    IcqHarness h;
    h.client.setUIN(0);
    QSignalSpy errors(&h.client, &TICQClient::OnError);
    QSignalSpy failed(&h.client, &TICQClient::OnConnectionFailed);
    h.client.Login(S_ONLINE);
    // Counted straight after the call, with no wait: the failure has to be raised inside Login(),
    // before anything is sent.
    QCOMPARE(failed.count(), 1);
    QCOMPARE(errors[0][0].toInt(), int(ERR_LOGIN));
}

void TestIcqClient::contactsAndListsAreSentAtLogin() {
    IcqHarness h;
    // The list is filled through the reference ContactList() returns, before the sign-on that
    // sends it.
    h.client.ContactList() << QString::number(kFriendUin) << QStringLiteral("777888");
    h.client.VisibleList() << QStringLiteral("999");
    // Both spies exist before the sign-on because presence can arrive while login() is still
    // waiting. That is also why the count is looked at before wait(), which would wait for a
    // further event.
    QSignalSpy status(&h.client, &TICQClient::OnStatusChange);
    QSignalSpy online(&h.client, &TICQClient::OnOnlineInfo);
    QVERIFY(h.login());
    QCOMPARE(h.server.buddies,
             (QStringList{QString::number(kFriendUin), QStringLiteral("777888")}));
    // The friend is online: its status and addresses follow.
    QVERIFY(status.count() > 0 || status.wait(3000));
    QCOMPARE(status[0][0].toUInt(), kFriendUin);
    QCOMPARE(status[0][1].toUInt(), quint32(S_ONLINE));
    QCOMPARE(online.count(), 1);
    // The arguments after the UIN are two addresses and a port; this checks that the addresses are
    // not swapped.
    QCOMPARE(online[0][1].toString(), QStringLiteral("192.168.0.2"));
    QCOMPARE(online[0][2].toString(), QStringLiteral("10.0.0.1"));
    QCOMPARE(online[0][3].toUInt(), 4000u);
}

void TestIcqClient::statusChangesAndPresenceEvents() {
    IcqHarness h;
    QVERIFY(h.login());
    QSignalSpy statusArrived(&h.server, &FakeOscarServer::statusArrived);
    h.client.SetStatus(S_DND);
    QVERIFY(statusArrived.wait(3000));
    QCOMPARE(h.server.statuses.last(), quint32(S_DND));
    // The client's own record has to agree with what the server received.
    QCOMPARE(h.client.Status(), quint32(S_DND));

    QSignalSpy change(&h.client, &TICQClient::OnStatusChange);
    QSignalSpy offline(&h.client, &TICQClient::OnUserOffline);
    h.server.sendUserOnline(kFriendUin, 0x00010001, 0, 0, 0); // flags above the status word
    QVERIFY(change.wait(3000));
    // The event hands on all 32 bits, so a receiver that compares it with a plain status has to
    // mask off the upper half itself.
    QCOMPARE(change[0][1].toUInt(), 0x00010001u);
    h.server.sendUserOffline(kFriendUin);
    QVERIFY(offline.wait(3000));
    QCOMPARE(offline[0][0].toUInt(), kFriendUin);
}

void TestIcqClient::addAndRemoveContact() {
    IcqHarness h;
    QVERIFY(h.client.AddContact(kFriendUin)); // before login: only remembered
    // A UIN that is already listed and the UIN 0 are both refused with false and leave the list as
    // it was, as the server's list after sign-on shows.
    QVERIFY(!h.client.AddContact(kFriendUin));
    QVERIFY(!h.client.AddContact(0));
    QVERIFY(h.login());
    QCOMPARE(h.server.buddies, QStringList{QString::number(kFriendUin)});
    QVERIFY(h.client.AddContact(kStrangerUin));
    // AddContact() returns before the server has read the packet, so the list is polled instead of
    // checked at once.
    QTRY_COMPARE_WITH_TIMEOUT(h.server.buddies.size(), 2, 3000);
    h.client.RemoveContact(kStrangerUin);
    QTRY_COMPARE_WITH_TIMEOUT(h.server.removedBuddies, QStringList{QString::number(kStrangerUin)},
                              3000);
    // The removed contact is gone from the client's list as well, and the other one is untouched.
    QCOMPARE(h.client.ContactList(), QStringList{QString::number(kFriendUin)});
}

void TestIcqClient::incomingMessagesOnEachChannel() {
    IcqHarness h;
    QVERIFY(h.login());
    QSignalSpy received(&h.client, &TICQClient::OnMessageRecv);
    h.server.sendMessage(kFriendUin, 1, "plain hello");
    QVERIFY(received.wait(3000));
    QCOMPARE(received[0][0].toString(), QStringLiteral("plain hello"));
    QCOMPARE(received[0][1].toUInt(), kFriendUin);

    // Channel 2: acknowledged with our status, rich text turned into plain text.
    QSignalSpy ackSent(&h.server, &FakeOscarServer::messageArrived);
    // The font table must vanish, \'fc and \'df become ü and ß, and the closing \par must not
    // leave a line break: the result is exactly "Grüße".
    h.server.sendMessage(kFriendUin, 2,
                         "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Gr\\'fc\\'dfe\\par}");
    QVERIFY(received.wait(3000));
    QCOMPARE(received[1][0].toString(), QStringLiteral("Grüße"));

    h.server.sendMessage(kFriendUin, 4, "via channel four");
    QVERIFY(received.wait(3000));
    QCOMPARE(received[2][0].toString(), QStringLiteral("via channel four"));

    QSignalSpy added(&h.client, &TICQClient::OnAddedYou);
    // The same channel carries notices too: type 0x0C means that the sender added the user. It has
    // to raise OnAddedYou and no message event, so the message count stays at 3.
    h.server.sendMessage(kStrangerUin, 4, "", 0x0C);
    QVERIFY(added.wait(3000));
    QCOMPARE(added[0][0].toUInt(), kStrangerUin);
    QCOMPARE(received.count(), 3);
}

void TestIcqClient::messagesAreRefusedWhileOccupied() {
    IcqHarness h;
    QVERIFY(h.login(S_OCCUPIED));
    QSignalSpy received(&h.client, &TICQClient::OnMessageRecv);
    // The server sends both messages over one connection in this order, so once the marker is
    // shown the first message has been dealt with.
    h.server.sendMessage(kFriendUin, 2, "are you there?");
    h.server.sendMessage(kFriendUin, 1, "marker");
    QVERIFY(received.wait(3000));
    QCOMPARE(received.count(), 1); // only the plain message; the refused one is not shown
    QCOMPARE(received[0][0].toString(), QStringLiteral("marker"));
}

// Each row is a type of answer from the recipient's side. The away row expects an answer text as
// well; the others expect an empty one.
void TestIcqClient::sentMessageAcknowledgements_data() {
    QTest::addColumn<int>("ackType");
    QTest::addColumn<QString>("acceptMessage");
    QTest::newRow("delivered") << 0 << QString();
    QTest::newRow("away") << 4 << QStringLiteral("Out for lunch");
    QTest::newRow("occupied") << 9 << QString();
    QTest::newRow("do not disturb") << 10 << QString();
    QTest::newRow("contact list") << 12 << QString();
    QTest::newRow("not available") << 14 << QString();
}

void TestIcqClient::sentMessageAcknowledgements() {
    QFETCH(int, ackType);
    QFETCH(QString, acceptMessage);
    IcqHarness h;
    // Set before the sign-on so that the scripted recipient answers with this type from the first
    // message on.
    h.server.accounts[kFriendUin].ackType = static_cast<quint8>(ackType);
    QVERIFY(h.login());
    QSignalSpy acks(&h.client, &TICQClient::OnAdvancedMsgAck);
    // The dash lies outside Latin-1, so the text arrives whole just when its encoding survives the
    // trip.
    const quint32 first =
        h.client.SendMessageAdvanced(kFriendUin, QStringLiteral("Hallo, Rosa – wie geht's?"));
    // An id of 0 stands for a message that was not sent, so a message on its way must have another
    // one.
    QVERIFY(first != 0);
    QVERIFY(acks.wait(3000));
    QCOMPARE(acks[0][0].toUInt(), kFriendUin);
    // The acknowledgement is matched to its message by this id.
    QCOMPARE(acks[0][1].toUInt(), first);
    QCOMPARE(acks[0][2].toInt(), ackType);
    QCOMPARE(acks[0][3].toString(), acceptMessage);
    QCOMPARE(h.server.messages.last().text, QStringLiteral("Hallo, Rosa – wie geht's?"));
    QCOMPARE(h.server.messages.last().channel, quint16(2));
    // A text beyond what servers take is refused whole, not cut.
    QSignalSpy errors(&h.client, &TICQClient::OnError);
    QSignalSpy failed(&h.client, &TICQClient::OnMessageFailed);
    // Refused inside the call: it returns 0, and the error and the failure event are counted
    // without a wait.
    QCOMPARE(h.client.SendMessageAdvanced(kFriendUin, QString(7001, QLatin1Char('x'))), 0u);
    QCOMPARE(errors.count(), 1);
    // A warning, not a fault of the connection: the next message goes out over the same session.
    QCOMPARE(errors[0][0].toInt(), int(ERR_WARNING));
    QCOMPARE(failed.count(), 1); // at once, with its reason
    QCOMPARE(failed[0][1].toUInt(), 0u);
    QVERIFY(failed[0][2].toString().contains(QLatin1String("too long")));
    // A second message gets a new id.
    const quint32 second = h.client.SendMessageAdvanced(kFriendUin, QStringLiteral("again"));
    QVERIFY(second != first);
    QVERIFY(acks.wait(3000));
    QCOMPARE(acks[1][1].toUInt(), second);
}

void TestIcqClient::messageToOfflineUserFallsBackToPlainMessage() {
    IcqHarness h;
    // Naming the UIN creates the account; it has a password but no connection.
    h.server.accounts[kStrangerUin].password = "x"; // exists, not online
    QVERIFY(h.login());
    QSignalSpy acks(&h.client, &TICQClient::OnAdvancedMsgAck);
    const quint32 id = h.client.SendMessageAdvanced(kStrangerUin, QStringLiteral("see you"));
    QVERIFY(acks.wait(3000));
    // The caller sees one acknowledgement under the id it was given, although two messages were
    // sent for it.
    QCOMPARE(acks[0][1].toUInt(), id);
    QCOMPARE(acks[0][2].toInt(), int(ACC_NORMAL));
    // The first attempt on channel 2 is recorded as well, followed by the plain message on channel
    // 1.
    QCOMPARE(h.server.messages.size(), 2);
    QCOMPARE(h.server.messages[1].channel, quint16(1));
    QCOMPARE(h.server.offline[kStrangerUin].size(), 1); // kept for the recipient

    // Servers keep no more than 450 bytes for an offline recipient: a longer message is
    // refused with that reason, not cut and not silently lost.
    QSignalSpy failed(&h.client, &TICQClient::OnMessageFailed);
    const quint32 longId =
        h.client.SendMessageAdvanced(kStrangerUin, QString(451, QLatin1Char('y')));
    // Unlike the text that is too long for a single message, this one gets an id: the client
    // learns that the recipient is offline after sending, so the refusal comes later as an event.
    QVERIFY(longId != 0);
    QVERIFY(failed.wait(3000));
    QCOMPARE(failed[0][0].toUInt(), kStrangerUin);
    QCOMPARE(failed[0][1].toUInt(), longId);
    QVERIFY(failed[0][2].toString().contains(QLatin1String("450")));
    QCOMPARE(acks.count(), 1);
    QCOMPARE(h.server.messages.size(), 3); // no plain-message retry
    QCOMPARE(h.server.offline[kStrangerUin].size(), 1);
    // Exactly 450 bytes still goes the offline route.
    h.client.SendMessageAdvanced(kStrangerUin, QString(450, QLatin1Char('z')));
    QVERIFY(acks.wait(3000));
    QCOMPARE(h.server.offline[kStrangerUin].size(), 2);
}

// A message for a recipient who is offline is kept by the server as bytes without their
// character set: it goes in the code page in force when that holds every character, otherwise
// in UTF-8, and the recipient reads it back whole. What the server cannot keep is refused.
void TestIcqClient::offlineMessagesKeepTheirText_data() {
    QTest::addColumn<QString>("codePage");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("kept"); // empty: refused
    // 300 times the letter Ж: one byte each in windows-1251 gives 300 bytes, two bytes each in
    // UTF-8 gives 600. With a limit of 450, the same text passes in one code page and is refused
    // in the other.
    const QString cyrillic300(300, QChar(0x0416));
    // The literal is split before the "e" because a hex escape takes in further hex digits, and
    // \xDF followed directly by e would be read as one number.
    QTest::newRow("umlauts in windows-1252") << "windows-1252" << QStringLiteral("Grüße")
                                             << QByteArray("Gr\xFC\xDF"
                                                           "e");
    QTest::newRow("Cyrillic in windows-1251")
        << "windows-1251" << QStringLiteral("Привет, мир!")
        << QByteArray("\xCF\xF0\xE8\xE2\xE5\xF2, \xEC\xE8\xF0!");
    // П is sent as D0 9F: two bytes for each of the six letters, well under the limit.
    QTest::newRow("Cyrillic beyond windows-1252 goes as UTF-8")
        << "windows-1252" << QStringLiteral("Привет")
        << QByteArray("\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82");
    // A single letter outside the code page moves the whole text to UTF-8; the f and the r look
    // the same either way.
    QTest::newRow("umlauts beyond windows-1251 go as UTF-8")
        << "windows-1251" << QStringLiteral("für") << QByteArray("f\xC3\xBCr");
    QTest::newRow("300 letters, 300 bytes in windows-1251")
        << "windows-1251" << cyrillic300 << QByteArray(300, '\xC6');
    QTest::newRow("300 letters, 600 bytes in UTF-8: refused")
        << "windows-1252" << cyrillic300 << QByteArray();
}

void TestIcqClient::offlineMessagesKeepTheirText() {
    QFETCH(QString, codePage);
    QFETCH(QString, text);
    QFETCH(QByteArray, kept);
    IcqHarness h;
    h.server.accounts[kStrangerUin].password = "x"; // exists, not online
    // The code page is set before signing on and has to match the one the reader uses further
    // down.
    h.client.setCodePage(codePage);
    QVERIFY(h.login());
    QSignalSpy acks(&h.client, &TICQClient::OnAdvancedMsgAck);
    QSignalSpy failed(&h.client, &TICQClient::OnMessageFailed);
    const quint32 id = h.client.SendMessageAdvanced(kStrangerUin, text);
    // Waits for exactly one outcome. An acknowledgement together with a failure would make the sum
    // 2 and fail the test.
    QTRY_VERIFY_WITH_TIMEOUT(acks.count() + failed.count() == 1, 3000);
    if (kept.isEmpty()) {
        QCOMPARE(failed.count(), 1);
        // The message was sent and got an id before the server's answer led to the refusal, and
        // the failure carries that id.
        QCOMPARE(failed[0][1].toUInt(), id);
        QVERIFY(failed[0][2].toString().contains(QLatin1String("450")));
        // value() reads the list without creating an entry for the stranger.
        QVERIFY(h.server.offline.value(kStrangerUin).isEmpty());
        return;
    }
    QCOMPARE(acks.count(), 1);
    QCOMPARE(h.server.messages.last().channel, quint16(1));
    // The recorded bytes are compared before any decoding, which shows the character set chosen by
    // the client.
    QCOMPARE(h.server.messages.last().bytes, kept);
    QCOMPARE(h.server.offline[kStrangerUin].size(), 1);
    QCOMPARE(h.server.offline[kStrangerUin][0].text, kept);
    h.client.Disconnect();
    // The recipient signs on with the same code page and reads the text back.
    TICQClient reader;
    // The harness client belongs to the sender's account, so the recipient's client is set up by
    // hand on the same server.
    reader.setICQServer(QStringLiteral("127.0.0.1"));
    reader.setICQPort(h.server.port());
    reader.setUIN(kStrangerUin);
    reader.setPassword(QStringLiteral("x"));
    // The kept bytes do not name their character set: C6 is Ж in windows-1251 but Æ in
    // windows-1252.
    reader.setCodePage(codePage);
    QSignalSpy received(&reader, &TICQClient::OnOfflineMsgRecv);
    reader.Login(S_ONLINE);
    // Login alone is enough; the reader makes no request of its own for the stored messages.
    QVERIFY(received.wait(5000));
    QCOMPARE(received[0][1].toString(), text);
    QCOMPARE(received[0][2].toUInt(), kOwnUin);
    reader.Disconnect();
}

void TestIcqClient::offlineMessagesAreFetchedAndDeleted() {
    IcqHarness h;
    // The last minute of a leap day: an error in the day of the month or a shift of the time zone
    // would move the date, and the next day is the first of March.
    const QDateTime sent(QDate(2004, 2, 29), QTime(23, 59), Qt::UTC);
    // The entry in the middle is of type 0x0C and has no text; it must come out as OnAddedYou and
    // not as an empty message.
    h.server.offline[kOwnUin] = {FakeOfflineMessage{kFriendUin, sent, 1, "while you were out"},
                                 FakeOfflineMessage{kStrangerUin, sent, 0x0C, ""},
                                 FakeOfflineMessage{kFriendUin, sent.addDays(1), 1, "second"}};
    QSignalSpy offline(&h.client, &TICQClient::OnOfflineMsgRecv);
    QSignalSpy added(&h.client, &TICQClient::OnAddedYou);
    QSignalSpy deleted(&h.server, &FakeOscarServer::offlineWereDeleted);
    QVERIFY(h.login());
    // The messages are cleared on the server after they were delivered, so once this arrives the
    // counts below are final.
    QVERIFY(deleted.wait(3000));
    // Three entries were stored: two texts are counted here and the notice below.
    QCOMPARE(offline.count(), 2);
    QCOMPARE(offline[0][0].toDateTime(), sent);
    QCOMPARE(offline[0][1].toString(), QStringLiteral("while you were out"));
    QCOMPARE(offline[0][2].toUInt(), kFriendUin);
    QCOMPARE(offline[1][1].toString(), QStringLiteral("second"));
    QCOMPARE(added.count(), 1);
    QVERIFY(!h.server.offline.contains(kOwnUin));
}

void TestIcqClient::fullInfoGivesSevenEvents() {
    IcqHarness h;
    // The reference points into the server's accounts, and the fields are filled before the
    // sign-on. Countries, languages, the occupation and the categories are stored as numbers that
    // the client has to turn into names.
    FakeAccount& f = h.server.accounts[kFriendUin];
    f.city = "Basel";
    f.phone = "+41 61 000";
    f.street = "Rheingasse 1";
    f.zip = "4058";
    f.country = 41;
    f.timeZone = 246;
    f.publishEmail = true;
    f.homePage = "http://rosa.example.org";
    f.birthYear = 1975;
    f.birthMonth = 4;
    f.birthDay = 12;
    f.lang1 = 19;
    f.lang2 = 12;
    f.wCity = "Zurich";
    f.wAddress = "Bahnhofstrasse 2";
    f.wCountry = 41;
    f.wCompany = "Uhren AG";
    f.wOccupation = 8;
    f.about = "Line one\r\nLine two";
    f.emails = {"r@example.org", "k@example.org"};
    // The second entry has a category but no keywords and must still be listed, as "Travel=".
    f.interests = {{113, "jazz, blues"}, {127, ""}};
    f.pasts = {{0, ""}, {303, "ETH"}}; // entries without a category are left out
    f.affiliations = {{205, "Basel fans"}, {0, ""}};
    QVERIFY(h.login());
    QSignalSpy general(&h.client, &TICQClient::OnUserGeneralInfo);
    QSignalSpy more(&h.client, &TICQClient::OnUserInfoMore);
    QSignalSpy about(&h.client, &TICQClient::OnUserInfoAbout);
    QSignalSpy work(&h.client, &TICQClient::OnUserWorkInfo);
    QSignalSpy interests(&h.client, &TICQClient::OnUserInfoInterests);
    QSignalSpy emails(&h.client, &TICQClient::OnUserInfoMoreEmails);
    QSignalSpy background(&h.client, &TICQClient::OnUserInfoBackground);
    h.client.RequestInfo(kFriendUin);
    // The background is the last of the seven events, so after it the others can be counted.
    QVERIFY(background.wait(3000));
    // The sum is 7 and the first entry of each of the seven spies is read below, so each event
    // came exactly once.
    QCOMPARE(general.count() + more.count() + about.count() + work.count() + interests.count() +
                 emails.count() + background.count(),
             7);
    const auto g = general[0][0].value<IcqGeneralInfo>();
    QCOMPARE(g.UIN, kFriendUin);
    QCOMPARE(g.NickName, QStringLiteral("Rosa"));
    QCOMPARE(g.City, QStringLiteral("Basel"));
    QCOMPARE(g.Street, QStringLiteral("Rheingasse 1"));
    QCOMPARE(g.Zip, QStringLiteral("4058"));
    // Country 41 is given by name; the work address below uses the same number and has to give the
    // same name.
    QCOMPARE(g.Country, QStringLiteral("Switzerland"));
    QCOMPARE(g.TimeZone, quint8(246));
    QVERIFY(g.PublishEmail);
    const auto m = more[0][0].value<IcqMoreInfo>();
    QCOMPARE(m.UIN, kFriendUin);
    // The age is a field of its own in the reply and is not worked out from the birth date.
    QCOMPARE(m.Age, quint16(31));
    QCOMPARE(m.Gender, quint8(1));
    QCOMPARE(m.BirthYear, quint16(1975));
    QCOMPARE(m.BirthMonth, quint16(4));
    QCOMPARE(m.BirthDay, quint16(12));
    // Codes 19 and 12 become German and English. The third language was not set and gives an empty
    // name.
    QCOMPARE(m.Lang1, QStringLiteral("German"));
    QCOMPARE(m.Lang2, QStringLiteral("English"));
    QCOMPARE(m.Lang3, QString());
    QCOMPARE(m.HomePage, QStringLiteral("http://rosa.example.org"));
    // The server's CR LF is reduced to a single line feed.
    QCOMPARE(about[0][1].toString(), QStringLiteral("Line one\nLine two"));
    const auto w = work[0][0].value<IcqWorkInfo>();
    QCOMPARE(w.WCity, QStringLiteral("Zurich"));
    // FAddress holds the street of the work address, set as wAddress above.
    QCOMPARE(w.FAddress, QStringLiteral("Bahnhofstrasse 2"));
    QCOMPARE(w.WCountry, QStringLiteral("Switzerland"));
    QCOMPARE(w.WCompany, QStringLiteral("Uhren AG"));
    QCOMPARE(w.WOccupation, QStringLiteral("Engineering"));
    // The comma belongs to the keywords and does not split the entry.
    QCOMPARE(interests[0][1].toStringList(),
             (QStringList{QStringLiteral("Music=jazz, blues"), QStringLiteral("Travel=")}));
    QCOMPARE(emails[0][1].toStringList(),
             (QStringList{QStringLiteral("r@example.org"), QStringLiteral("k@example.org")}));
    // The first stored entry has category 0 and is dropped, so the list begins with the second
    // one.
    QCOMPARE(background[0][1].toStringList(), QStringList{QStringLiteral("University=ETH")});
    QCOMPARE(background[0][2].toStringList(), QStringList{QStringLiteral("Fan Clubs=Basel fans")});

    // A user who does not exist is answered with failures: reported once as not found,
    // never as an empty record.
    QSignalSpy notFound(&h.client, &TICQClient::OnUserInfoNotFound);
    h.client.RequestInfo(kStrangerUin);
    QVERIFY(notFound.wait(3000));
    QCOMPARE(notFound[0][0].toUInt(), kStrangerUin);
    h.client.RequestInfoShort(kFriendUin); // lets the rest of the failed replies arrive first
    // The spy may follow the request because the reply needs the event loop, which does not run
    // before wait().
    QSignalSpy shortInfo(&h.client, &TICQClient::OnUserInfoShort);
    QVERIFY(shortInfo.wait(3000));
    QCOMPARE(notFound.count(), 1);
    // Still 7: neither the failed request nor the short one has raised any of the full events.
    QCOMPARE(general.count() + more.count() + about.count() + work.count() + interests.count() +
                 emails.count() + background.count(),
             7);
}

void TestIcqClient::shortInfo() {
    IcqHarness h;
    // The authorization flag is set so that it differs from a default of false and has to come
    // from the server.
    h.server.accounts[kFriendUin].authRequired = true;
    QVERIFY(h.login());
    QSignalSpy info(&h.client, &TICQClient::OnUserInfoShort);
    h.client.RequestInfoShort(kFriendUin);
    QVERIFY(info.wait(3000));
    const auto s = info[0][0].value<IcqShortInfo>();
    QCOMPARE(s.UIN, kFriendUin);
    QCOMPARE(s.NickName, QStringLiteral("Rosa"));
    QCOMPARE(s.Email, QStringLiteral("rosa@example.org"));
    QVERIFY(s.AuthRequired);
    QCOMPARE(s.Gender, quint8(1));
}

// Expected values are built with the codec's own writer, so the search test checks which field
// carries which text without spelling out the string format again.
static QByteArray lntsOf(const QByteArray& text) {
    ByteWriter w;
    w.lnts(text);
    return w.data();
}

void TestIcqClient::whitePagesSearchSendsEveryCriterion() {
    IcqHarness h;
    QVERIFY(h.login());
    QSignalSpy arrived(&h.server, &FakeOscarServer::searchArrived);
    // The arguments are told apart by position and most are strings, so a swapped pair would
    // compile. Each text is different, which lets the comparisons below reveal a swap.
    h.client.SearchWhitePages(
        QStringLiteral("Rosa"), QStringLiteral("Klee"), QStringLiteral("Ro"),
        QStringLiteral("rosa@example.org"), 30, 39, 1, QStringLiteral("German"),
        QStringLiteral("Basel"), QStringLiteral("Switzerland"), QStringLiteral("Uhren AG"),
        QStringLiteral("Design"), QStringLiteral("Chief"), QStringLiteral("Engineering"),
        QStringLiteral("Fan Clubs"), QStringLiteral("football"), QStringLiteral("University"),
        QStringLiteral("ETH"), QStringLiteral("watches"), true);
    QVERIFY(arrived.wait(3000));
    // A reference, not a copy: after the second search it would show that one's fields.
    const auto& s = h.server.lastSearch;
    QCOMPARE(s.value(0x0140), lntsOf("Rosa"));
    QCOMPARE(s.value(0x014A), lntsOf("Klee"));
    QCOMPARE(s.value(0x0154), lntsOf("Ro"));
    QCOMPARE(s.value(0x015E), lntsOf("rosa@example.org"));
    // Two 16-bit numbers, low byte first: 1e 00 is 30 and 27 00 is 39.
    QCOMPARE(s.value(0x0168), QByteArray::fromHex("1e002700"));
    QCOMPARE(s.value(0x017C), QByteArray::fromHex("01"));
    // German is sent as its code: 13 00 is 19, the number fullInfoGivesSevenEvents() turns back
    // into the name.
    QCOMPARE(s.value(0x0186), QByteArray::fromHex("1300"));
    QCOMPARE(s.value(0x0190), lntsOf("Basel"));
    // Switzerland as a number: 29 00 is 41.
    QCOMPARE(s.value(0x01A4), QByteArray::fromHex("2900"));
    QCOMPARE(s.value(0x01AE), lntsOf("Uhren AG"));
    QCOMPARE(s.value(0x01B8), lntsOf("Design"));
    QCOMPARE(s.value(0x01C2), lntsOf("Chief"));
    // Engineering as a number: 08 00 is 8.
    QCOMPARE(s.value(0x01CC), QByteArray::fromHex("0800"));
    QCOMPARE(s.value(0x01FE), QByteArray::fromHex("cd00") + lntsOf("football"));
    QCOMPARE(s.value(0x01D6), QByteArray::fromHex("2f01") + lntsOf("ETH"));
    QCOMPARE(s.value(0x0226), lntsOf("watches"));
    // The last argument, true, is sent as one byte; with false the field is missing, as the second
    // search shows.
    QCOMPARE(s.value(0x0230), QByteArray::fromHex("01"));

    // Empty criteria are left out altogether.
    h.client.SearchWhitePages(QString(), QString(), QStringLiteral("x"), QString(), 0, 0, 0,
                              QString(), QString(), QString(), QString(), QString(), QString(),
                              QString(), QString(), QString(), QString(), QString(), QString(),
                              false);
    QVERIFY(arrived.wait(3000));
    // The full list of keys is compared, so a zero age or gender sent as a field would be noticed.
    QCOMPARE(h.server.lastSearch.keys(), QList<quint16>{quint16(0x0154)});
}

void TestIcqClient::whitePagesSearchResults() {
    IcqHarness h;
    // Rolf differs from Rosa in gender, age, online state and authorization, so a value taken from
    // the wrong record shows up.
    FakeAccount& other = h.server.accounts[kStrangerUin];
    other.nick = "Rolf";
    other.gender = 2;
    other.age = 40;
    other.authRequired = true;
    QVERIFY(h.login());
    QSignalSpy found(&h.client, &TICQClient::OnUserFound);
    QSignalSpy notFound(&h.client, &TICQClient::OnUserNotFound);
    // Searches by nick alone and leaves the other criteria empty.
    auto search = [&](const QString& nick) {
        h.client.SearchWhitePages(QString(), QString(), nick, QString(), 0, 0, 0, QString(),
                                  QString(), QString(), QString(), QString(), QString(), QString(),
                                  QString(), QString(), QString(), QString(), QString(), false);
    };
    search(QStringLiteral("Ro"));
    // wait() would return after the first hit; polling for the count waits for both.
    QTRY_COMPARE_WITH_TIMEOUT(found.count(), 2, 3000);
    const auto first = found[0][0].value<IcqFoundUser>();
    QCOMPARE(first.UIN, kFriendUin);
    QCOMPARE(first.Nick, QStringLiteral("Rosa"));
    // 1 stands for a user who is online; the stranger below is not signed on and gives 0.
    QCOMPARE(first.Status, quint8(1));
    QCOMPARE(first.Gender, quint8(1));
    QCOMPARE(first.Age, quint16(31));
    QVERIFY(!first.Authorize);
    // The second argument marks the last hit and must be false here, or a listener would stop too
    // early.
    QVERIFY(!found[0][1].toBool());
    const auto second = found[1][0].value<IcqFoundUser>();
    QCOMPARE(second.UIN, kStrangerUin);
    QCOMPARE(second.Status, quint8(0));
    QVERIFY(second.Authorize);
    QVERIFY(found[1][1].toBool()); // the search is complete
    search(QStringLiteral("nobody"));
    QVERIFY(notFound.wait(3000));
    // A search without hits ends in OnUserNotFound alone and adds no empty hit.
    QCOMPARE(found.count(), 2);
}

// Servers differ in how they end a search and in the length word of each hit; every search
// still reports every readable hit and ends in exactly one final event.
void TestIcqClient::searchEndsWhateverTheServerSends_data() {
    QTest::addColumn<int>("shortfall");
    QTest::addColumn<bool>("endsWithUinZero");
    QTest::addColumn<QString>("nick");
    QTest::addColumn<int>("hits");
    // The length word of a hit claims two bytes fewer than the hit has; both hits must still be
    // read in full.
    QTest::newRow("length two bytes short") << 2 << false << QStringLiteral("Ro") << 2;
    // The closing record carries no user, so it ends the search without being counted as a hit.
    QTest::newRow("last record for UIN 0") << 0 << true << QStringLiteral("Ro") << 2;
    QTest::newRow("both") << 2 << true << QStringLiteral("Ro") << 2;
    // With no hit before it, the closing record has to lead to OnUserNotFound.
    QTest::newRow("only a UIN 0 record") << 0 << true << QStringLiteral("nobody") << 0;
}

void TestIcqClient::searchEndsWhateverTheServerSends() {
    QFETCH(int, shortfall);
    QFETCH(bool, endsWithUinZero);
    QFETCH(QString, nick);
    QFETCH(int, hits);
    IcqHarness h;
    h.server.accounts[kStrangerUin].nick = "Rolf";
    // These two switches change the form of the server's replies and nothing on the client's side.
    h.server.foundLengthShortfall = shortfall;
    h.server.searchEndsWithUinZero = endsWithUinZero;
    QVERIFY(h.login());
    QSignalSpy found(&h.client, &TICQClient::OnUserFound);
    QSignalSpy notFound(&h.client, &TICQClient::OnUserNotFound);
    QSignalSpy errors(&h.client, &TICQClient::OnError);
    h.client.SearchWhitePages(QString(), QString(), nick, QString(), 0, 0, 0, QString(), QString(),
                              QString(), QString(), QString(), QString(), QString(), QString(),
                              QString(), QString(), QString(), QString(), false);
    // Adds up the final events: each OnUserNotFound, plus 1 when the newest hit is marked as the
    // last. Any value above zero ends the wait.
    QTRY_VERIFY_WITH_TIMEOUT(notFound.count() + (found.isEmpty() ? 0 : found.last()[1].toBool()),
                             3000);
    QTest::qWait(50); // nothing further may follow
    QCOMPARE(found.count(), hits);
    QCOMPARE(notFound.count(), hits ? 0 : 1);
    // With two hits the marks have to be false, then true; a mark on both would end the search
    // twice.
    for (int i = 0; i < hits; ++i)
        QCOMPARE(found[i][1].toBool(), i + 1 == hits);
    if (hits) {
        QCOMPARE(found[0][0].value<IcqFoundUser>().UIN, kFriendUin);
        QCOMPARE(found[1][0].value<IcqFoundUser>().Nick, QStringLiteral("Rolf"));
        // No age was set for the stranger, so 0 is expected even when the length word is short.
        QCOMPARE(found[1][0].value<IcqFoundUser>().Age, quint16(0));
    }
    // These forms of reply are accepted silently and are not reported as protocol errors.
    QCOMPARE(errors.count(), 0);
}

void TestIcqClient::searchByUin() {
    IcqHarness h;
    QVERIFY(h.login());
    QSignalSpy found(&h.client, &TICQClient::OnUserFound);
    QSignalSpy notFound(&h.client, &TICQClient::OnUserNotFound);
    h.client.SearchByUIN(kFriendUin);
    QVERIFY(found.wait(3000));
    // The request has to carry the UIN unchanged; the hit alone would not show what the server was
    // asked.
    QCOMPARE(h.server.lastSearchedUin, kFriendUin);
    QCOMPARE(found[0][0].value<IcqFoundUser>().Email, QStringLiteral("rosa@example.org"));
    // A search by UIN gives at most one hit, so that hit is the last one as well.
    QVERIFY(found[0][1].toBool());
    h.client.SearchByUIN(123);
    QVERIFY(notFound.wait(3000));
}

void TestIcqClient::serverListAndAddedYou() {
    IcqHarness h;
    // Each item is a name and a type. The types differ so that the entries can be checked for
    // keeping their own type and their order.
    h.server.serverLists[kOwnUin] = {
        {"300400", 0}, {"111", 2}, {"222", 3}, {"333", 14}, {"not-a-uin", 0}};
    QVERIFY(h.login());
    QSignalSpy list(&h.client, &TICQClient::OnServerListRecv);
    h.client.RequestContactList();
    QVERIFY(list.wait(3000));
    // A copy that can be changed, since DestroyUINList() empties the list it is given.
    auto entries = list[0][0].value<IcqServerList>();
    QCOMPARE(entries.size(), 4); // the group and the item without a UIN are left out
    QCOMPARE(entries[0].UIN, QStringLiteral("300400"));
    QCOMPARE(entries[0].Type, quint16(0));
    QCOMPARE(entries[0].Name, QStringLiteral("Nick300400"));
    QCOMPARE(entries[1].Type, quint16(2));
    QCOMPARE(entries[2].Type, quint16(3));
    QCOMPARE(entries[3].Type, quint16(14));
    h.client.DestroyUINList(entries);
    QVERIFY(entries.isEmpty());

    QSignalSpy added(&h.client, &TICQClient::OnAddedYou);
    // The same notice can come as a packet of its own, family 0x13 and subtype 0x1C, instead of as
    // a message. Its body here is just the UIN as a counted string.
    ByteWriter w;
    w.bstring("424242");
    h.server.sendSnac(0x13, 0x1C, w.data());
    QVERIFY(added.wait(3000));
    QCOMPARE(added[0][0].toUInt(), 424242u);
}

void TestIcqClient::keepAlivesAreSent() {
    IcqHarness h;
    // Set before signing on, and short enough for a keep-alive to fall within the three seconds
    // waited below.
    h.client.setKeepAliveInterval(1);
    QVERIFY(h.login());
    QSignalSpy keepAlive(&h.server, &FakeOscarServer::keepAliveArrived);
    QVERIFY(keepAlive.wait(3000));
    QVERIFY(h.client.LoggedIn());
}

void TestIcqClient::garbageFromTheServer_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("dropsConnection");
    // Wraps data in a correct FLAP frame: marker 2A, channel, a fixed sequence number and the true
    // length. Damage in the rows that use it therefore lies inside the frame, and the next frame
    // can still be found.
    auto flap = [](quint8 channel, const QByteArray& data) {
        ByteWriter w;
        w.u8(0x2A).u8(channel).u16(7).u16(static_cast<quint16>(data.size())).bytes(data);
        return w.data();
    };
    // Puts the ten-byte SNAC header (family, subtype, flags and request id) before the body and
    // sends it on channel 2.
    auto snac = [&](quint16 family, quint16 subtype, const QByteArray& body) {
        ByteWriter w;
        w.u16(family).u16(subtype).u16(0).u32(0).bytes(body);
        return flap(2, w.data());
    };
    // The first byte is "G" and not 2A, so there is no frame to read. This row and the next damage
    // the frame itself and must end the connection; the rows after them must not.
    QTest::newRow("no FLAP marker") << QByteArray("GET / HTTP/1.0\r\n\r\n") << true;
    QTest::newRow("unknown FLAP channel") << QByteArray::fromHex("2a09000100020000") << true;
    // Three bytes where the header alone needs ten.
    QTest::newRow("SNAC shorter than its header")
        << flap(2, QByteArray::fromHex("000400")) << false;
    // The length byte announces nine digits and three follow. The literal is split because "3"
    // would otherwise be read as part of the hex escape.
    QTest::newRow("message cut inside the UIN")
        << snac(4, 7,
                QByteArray::fromHex("01020304050607080001") + QByteArray("\x09"
                                                                         "300",
                                                                         4))
        << false;
    // The length is right, but the sender "abc" cannot be turned into a number.
    QTest::newRow("message with a UIN of letters")
        << snac(4, 7,
                QByteArray::fromHex("01020304050607080001") +
                    QByteArray("\x03"
                               "abc",
                               4) +
                    QByteArray::fromHex("00000000"))
        << false;
    // The TLV claims 0fff, or 4095 bytes, and one byte follows.
    QTest::newRow("TLV longer than the message")
        << snac(4, 7,
                QByteArray::fromHex("01020304050607080001") +
                    QByteArray("\x03"
                               "123",
                               4) +
                    QByteArray::fromHex("0000000000020fff41"))
        << false;
    // The UIN is announced with five characters and the packet ends after three.
    QTest::newRow("contact status cut short")
        << snac(3, 0x0B, QByteArray::fromHex("05313233")) << false;
    // The outer TLV is correct with its four bytes, but the chunk size inside it promises far more
    // than the two bytes left.
    QTest::newRow("directory reply with a lying chunk size")
        << snac(0x15, 3, QByteArray::fromHex("00010004ff00aabb")) << false;
    // The count ffff announces 65535 items, and the packet ends within the first. The reader has
    // to stop at the end of the data and not rely on the count.
    QTest::newRow("server list counting more items than sent")
        << snac(0x13, 6, QByteArray::fromHex("00ffff0003313233")) << false;
    // A message on channel 2 whose TLV 5 is present but holds a single byte, too little for the
    // rendezvous data expected in it.
    QTest::newRow("rendezvous without a body")
        << snac(4, 7,
                QByteArray::fromHex("01020304050607080002") +
                    QByteArray("\x03"
                               "123",
                               4) +
                    QByteArray::fromHex("000000000005000100"))
        << false;
}

void TestIcqClient::garbageFromTheServer() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, dropsConnection);
    IcqHarness h;
    QVERIFY(h.login());
    QSignalSpy errors(&h.client, &TICQClient::OnError);
    QSignalSpy failed(&h.client, &TICQClient::OnConnectionFailed);
    QSignalSpy received(&h.client, &TICQClient::OnMessageRecv);
    h.server.sendRaw(bytes);
    if (dropsConnection) {
        QVERIFY(failed.wait(3000));
        QCOMPARE(errors[0][0].toInt(), int(ERR_PROTOCOL));
        QVERIFY(!h.client.LoggedIn());
        // The session is over in these rows, so the check with a good message does not apply.
        return;
    }
    // The packet is skipped and the session goes on: a good message still gets through.
    h.server.sendMessage(kFriendUin, 1, "still here");
    QVERIFY(received.wait(3000));
    // One message in total: the damaged packet was not shown as a message of its own.
    QCOMPARE(received.count(), 1);
    QCOMPARE(failed.count(), 0);
    QVERIFY(h.client.LoggedIn());
    // Reporting the damage is optional here, but an error that is reported has to be of this kind.
    for (const auto& e : errors)
        QCOMPARE(e[0].toInt(), int(ERR_PROTOCOL));
}

void TestIcqClient::operationsWhileOfflineReportAnError() {
    IcqHarness h;
    QSignalSpy errors(&h.client, &TICQClient::OnError);
    // No id is given out, since nothing can be acknowledged without a session.
    QCOMPARE(h.client.SendMessageAdvanced(kFriendUin, QStringLiteral("hi")), 0u);
    h.client.SearchByUIN(kFriendUin);
    h.client.RequestContactList();
    // Three calls, three errors, counted without a wait: each call reports before it returns.
    QCOMPARE(errors.count(), 3);
    for (const auto& e : errors)
        QCOMPARE(e[0].toInt(), int(ERR_WARNING));
    h.client.SetStatus(S_AWAY); // remembered for the next login
    QCOMPARE(h.client.Status(), quint32(S_AWAY));
}

void TestIcqClient::lostConnectionAfterLogin() {
    IcqHarness h;
    QVERIFY(h.login());
    QSignalSpy errors(&h.client, &TICQClient::OnError);
    QSignalSpy failed(&h.client, &TICQClient::OnConnectionFailed);
    h.server.closeClient();
    QVERIFY(failed.wait(3000));
    // The server ended the session without being asked to, so this is an error, unlike the
    // client's own Disconnect().
    QCOMPARE(errors[0][0].toInt(), int(ERR_SOCKET));
    QVERIFY(!h.client.LoggedIn());
    // And it can sign on again.
    QVERIFY(h.login());
}

void TestIcqClient::disconnectFromAHandlerStopsTheRest() {
    IcqHarness h;
    QVERIFY(h.login());
    // This spy is connected before the handler below, so the event is recorded before the handler
    // disconnects.
    QSignalSpy change(&h.client, &TICQClient::OnStatusChange);
    QSignalSpy failed(&h.client, &TICQClient::OnConnectionFailed);
    // Disconnects while the client is still handing out the event, so the client has to notice the
    // change when the handler returns.
    connect(&h.client, &TICQClient::OnStatusChange, &h.client, [&h] { h.client.Disconnect(); });
    // Two frames in one read: the second must not be handled after the disconnect.
    h.server.sendUserOnline(kFriendUin, S_AWAY, 0, 0, 0);
    h.server.sendUserOnline(kStrangerUin, S_AWAY, 0, 0, 0);
    QVERIFY(change.wait(3000));
    // Gives the second status time to turn up, if it were still going to be handled.
    QTest::qWait(200);
    QCOMPARE(change.count(), 1);
    QCOMPARE(failed.count(), 0); // asked for: no failure reported
    QVERIFY(!h.client.LoggedIn());
}

void TestIcqClient::richTextKeptWhenAskedTo() {
    IcqHarness h;
    // incomingMessagesOnEachChannel() relies on the default, which converts; here the conversion
    // is switched off before signing on.
    h.client.setConvertToPlaintext(false);
    QVERIFY(h.login());
    QSignalSpy received(&h.client, &TICQClient::OnMessageRecv);
    h.server.sendMessage(kFriendUin, 2, "{\\rtf1 hi\\par}");
    QVERIFY(received.wait(3000));
    // The source has to arrive character for character, including the \par that the conversion
    // would remove.
    QCOMPARE(received[0][0].toString(), QStringLiteral("{\\rtf1 hi\\par}"));
}

// Sockets, timers and queued events need an application object and its event loop, but no display.
QTEST_GUILESS_MAIN(TestIcqClient)
#include "test_icq_client.moc"
