// The ICQ window's contact list, message pages and history window against the scripted
// server, through their object names: the account's contact file at login, the server's list
// and deletes, adding from the details window, messages in and out with their history.
#include "IcqTestHarness.h"
#include "IcqWindowFixture.h"
#include "TestFiles.h"

#include "ContactListModel.h"
#include "HistoryLog.h"
#include "IcqContactsPage.h"
#include "IcqMessagePage.h"
#include "IcqMessagePages.h"
#include "IcqStatus.h"
#include "IcqStatusIcon.h"
#include "UserMessages.h"
#include "frmICQ_UserHistory1.h"
#include "frmICQsearch1.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeView>

using namespace vantrel;
using namespace vantrel::testing;
using namespace vantrel::icq;
using namespace vantrel::icq::test;

// Drives the real window with a real client against a scripted server in the same process, and
// checks the rows, pages, message boxes and files that result. Each test builds its own Fixture,
// so no contact file, history or server state carries over. The usual course is to write the
// contact file and script the server, call signOn(), act through named widgets and actions, and
// then wait for the answer. Results that depend on the network are polled or awaited with a signal
// spy, while the effects of a local action are compared at once. Account and contact file must be
// prepared before signOn(), because login reads them.
class TestIcqContactsWindow : public QObject {
    Q_OBJECT
private slots:
    void loginLoadsTheContactFile();
    void serverListRowsAreNeverWritten();
    void addContactRecordWritesOnce();
    void strangersMessagesOpenOnePage();
    void acknowledgementTypes_data();
    void acknowledgementTypes();
    void enterSendsShiftEnterDoesNot();
    void messagesGoToThePageTypedIn();
    void historyWindowReadsBackTheLog();
    void historyKeepsTheCodePageInForce();
    void signingOffShowsEveryContactOffline();
    void aNickTheFileCannotHoldIsStoredReplaced();
};

static const QString kOwn = QString::number(kOwnUin);
static const QString kFriend = QString::number(kFriendUin);
static const QString kStranger = QString::number(kStrangerUin);

// The surroundings of one test. The order of the members matters: they are destroyed in reverse,
// so the window goes before the client, the directory and the scoring it was given in setHost().
// The message catcher is also in place before the window exists.
struct Fixture {
    IcqHarness h;
    QTemporaryDir dir;
    FixedScoring scoring;
    CaughtMessages caught;
    // Two short names for the catcher's own lists, not copies, so messages that appear later show
    // up here too.
    QStringList& errors = caught.errors;
    QStringList& boxes = caught.boxes; // every other message box, "caption: text"
    TfrmICQsearch1 window;
    QStringList details; // user details asked for: UIN and " authorize"

    Fixture() {
        // The account's contact file and the histories lie below this directory. It is made here
        // so that a test can write a contact file before the window has done anything.
        QDir(dir.path()).mkpath(QStringLiteral("VT-ICQ/History"));
        scoring.profile.name = QStringLiteral("Anna");
        window.setHost({&h.client, dir.path(), &scoring});
        window.setOwnNick(QStringLiteral("Me"));
        // The details window itself is not opened. Each request is recorded as text instead, with
        // " authorize" added when the request carries that flag, so a test can compare the whole
        // sequence.
        QObject::connect(&window, &TfrmICQsearch1::userDetailsRequested,
                         [this](const QString& uin, bool authorize) {
                             details
                                 << uin + (authorize ? QStringLiteral(" authorize") : QString());
                         });
    }

    // The name is the own UIN. The history's name joins own and contact UIN, so each pair has a
    // file to itself.
    QString lstFile() const { return dir.filePath(QStringLiteral("VT-ICQ/100200.lst")); }
    QString hstFile(const QString& contact) const {
        return dir.filePath(QStringLiteral("VT-ICQ/History/100200_%1.hst").arg(contact));
    }
    // Signs on as the user would and returns true once both sides are done: the client has
    // reported its login and the server has seen it become ready. Each wait is limited to five
    // seconds.
    bool signOn() {
        // The spies come before the status change, because a spy records only what is emitted
        // after it was made.
        QSignalSpy loggedIn(&h.client, &TICQClient::OnLogin);
        QSignalSpy ready(&h.server, &FakeOscarServer::clientSignedOn);
        window.ChangeStatus(S_ONLINE);
        // The server may become ready while the login is still awaited. wait() reacts only to a
        // new signal, so clientReady is looked at first; otherwise a signal already gone would
        // cost five seconds and fail.
        return loggedIn.wait(5000) && (h.server.clientReady || ready.wait(5000));
    }
    ContactListModel& model() { return window.contactsPage()->model(); }
    // Gives each row as its cells joined by "|", for instance
    // "300400|+35|Rosa|Rosa|Klee|||Always", so that one comparison covers order, number and
    // content of the rows.
    QStringList rows() {
        QStringList out;
        for (int r = 0; r < model().rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < ContactListModel::ColumnCount; ++c)
                cells << model().textAt(r, c);
            out << cells.join(QLatin1Char('|'));
        }
        return out;
    }
    // Gives -1 for a contact without a row. Rows move when the list is sorted, so tests look a
    // contact up again instead of keeping its number.
    int rowOf(const QString& uin) {
        for (int r = 0; r < model().rowCount(); ++r)
            if (model().uinAt(r) == uin)
                return r;
        return -1;
    }
    // The action must exist under this name, as the result of the search is used unchecked. A
    // disabled action ignores trigger(), so a test that sees no effect should look there first.
    void trigger(const char* action) {
        window.findChild<QAction*>(QLatin1String(action))->trigger();
    }
    // Makes the contact's row the current one, which the menu actions then work on. The contact
    // must have a row.
    void select(const QString& uin) {
        auto* view = window.findChild<QTreeView*>(QStringLiteral("lvContactList"));
        view->setCurrentIndex(model().index(rowOf(uin), 0));
    }
    IcqMessagePages* pages() { return window.messagePages(); }
    QTabWidget* pcMessages() { return window.findChild<QTabWidget*>(QStringLiteral("pcMessages")); }
    // Reads the history file afresh on each call, which lets a test poll it. A file that is
    // missing or unreadable counts as no entries. The log is read in its default code page, so
    // other code pages need a HistoryLog of their own.
    QList<HistoryEntry> history(const QString& contact) {
        HistoryLog log;
        return log.read(hstFile(contact)).ok() ? log.entries() : QList<HistoryEntry>();
    }
};

// Opened without text mode, so CR LF stays as it is on disk. A missing file gives empty bytes and
// so differs from any expected content.
static QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Written with LF line ends, which the program never writes: a rewrite shows.
static const QByteArray kContactFile =
    "UIN\tNick\tFirst\tLast\tEmail\tCmp\tAuthReq\tStatus\tIntIP\tExtIP\n"
    "300400\tRosa\tRosa\tKlee\trosa@example.org\t35\tFalse\t0\t\t\n"
    "777888\t\tIda\t\t\t-12\tTrue\t\t\t\n";

void TestIcqContactsWindow::loginLoadsTheContactFile() {
    Fixture f;
    writeFile(f.lstFile(), kContactFile);
    f.model().addServerRow(QStringLiteral("123")); // left from before: every login starts anew
    QSignalSpy statusChanged(&f.h.client, &TICQClient::OnStatusChange);
    QVERIFY(f.signOn());
    // The list shows the file's fields in another order and form: 35 becomes "+35" in the second
    // column, False becomes "Always" and True "Authorize". The email is in the file but not in the
    // row, and the stale 123 is gone.
    QCOMPARE(f.rows(), (QStringList{QStringLiteral("300400|+35|Rosa|Rosa|Klee|||Always"),
                                    QStringLiteral("777888|-12||Ida||||Authorize")}));
    QCOMPARE(f.h.client.ContactList(), (QStringList{kFriend, QStringLiteral("777888")}));
    // Only the second contact is checked here. The friend's status may have arrived already, and
    // the value would depend on timing.
    QCOMPARE(f.model().statusAt(1), qint64(kStatusNotYetReceived));
    // The friend is on line: the server says so, the row shows it and the IPs arrive.
    QTRY_COMPARE_WITH_TIMEOUT(f.model().statusAt(0), qint64(0), 3000);
    QTRY_COMPARE_WITH_TIMEOUT(f.model().textAt(0, ContactListModel::ExtIpColumn),
                              QStringLiteral("10.0.0.1"), 3000);
    // Going off line is a status of its own and not the same as "not yet received", which stands
    // for contacts the server has said nothing about.
    f.h.server.sendUserOffline(kFriendUin);
    QTRY_COMPARE_WITH_TIMEOUT(f.model().statusAt(0), qint64(kStatusWentOffline), 3000);
    // Statuses live in memory only.
    QCOMPARE(fileBytes(f.lstFile()), kContactFile);
    f.select(kFriend);
    f.trigger("mnUsersInfo2");
    f.select(QStringLiteral("777888"));
    f.trigger("mnUsersInfo2");
    // The flag follows the contact's AuthReq field: False for the friend, True for 777888.
    QCOMPARE(f.details, (QStringList{kFriend, QStringLiteral("777888 authorize")}));
    // A header click sorts by that column's text, ascending every time, and is the window's
    // one sort column.
    auto* header = f.window.findChild<QTreeView*>(QStringLiteral("lvContactList"))->header();
    // Two clicks tell a fixed direction from a toggle. Were the second click to sort downwards,
    // Rosa would stand in the first row.
    for (int click = 0; click < 2; ++click) {
        emit header->sectionClicked(ContactListModel::NickColumn);
        QCOMPARE(f.model().uinAt(0), QStringLiteral("777888")); // no nick comes first
    }
    QCOMPARE(f.window.sortColumn(), int(ContactListModel::NickColumn));
    QVERIFY(f.errors.isEmpty());
    // A lost connection: every contact's status is unknown again.
    f.h.server.closeClient();
    // Sorting has moved the friend to the second row, hence the lookup.
    QTRY_COMPARE_WITH_TIMEOUT(f.model().statusAt(f.rowOf(kFriend)), qint64(kStatusNotYetReceived),
                              3000);
}

void TestIcqContactsWindow::serverListRowsAreNeverWritten() {
    Fixture f;
    writeFile(f.lstFile(), kContactFile);
    // The second value is the kind of entry: the two with 0 are meant for the contact list, the
    // one with 2 turns up in VisibleList(). 300400 is in the contact file as well.
    f.h.server.serverLists[kOwnUin] = {{"555666", 0}, {"300400", 0}, {"424242", 2}};
    // Both actions need a connection, so each reports the same error and changes nothing. These
    // two messages are the only ones the whole test may produce.
    f.trigger("mnDeleteUserFromList");
    f.trigger("mnLoadcontactListformserver1");
    QCOMPARE(
        f.errors,
        (QStringList{
            QStringLiteral("Not connected! Sign on from the status menu in the status bar of the "
                           "ICQ window (a right click on the bar, or Tab to the bar and Enter)."),
            QStringLiteral(
                "Not connected! Sign on from the status menu in the status bar of the ICQ window "
                "(a right click on the bar, or Tab to the bar and Enter).")}));
    QVERIFY(f.signOn());
    f.trigger("mnLoadcontactListformserver1");
    // Two contacts from the file and one new from the server make three. 300400 is in both and
    // must not get a second row.
    QTRY_COMPARE_WITH_TIMEOUT(f.model().rowCount(), 3, 3000);
    // The server's list supplies a UIN and nothing more, so the other seven cells are empty.
    QCOMPARE(f.rows().last(), QStringLiteral("555666|||||||"));
    QCOMPARE(f.h.client.VisibleList(), QStringList{QStringLiteral("424242")});
    f.select(kStranger);
    f.h.server.sendUserOnline(kFriendUin, 1, 0, 0, 0); // the friend's row takes the focus
    QTRY_COMPARE_WITH_TIMEOUT(f.model().statusAt(f.rowOf(kFriend)), qint64(1), 3000);
    // The contact deleted must be the one the user selected, not the one whose status has just
    // changed.
    f.trigger("mnDeleteUserFromList");
    QCOMPARE(f.rowOf(kStranger), -1);
    QTRY_VERIFY_WITH_TIMEOUT(f.h.server.removedBuddies.contains(kStranger), 3000);
    // 555666 had a row but no record, so deleting it gives no cause to write the file. The LF line
    // ends would have become CR LF.
    QCOMPARE(fileBytes(f.lstFile()), kContactFile);
    // A contact of the file goes from the file as well; the statuses in memory go with it.
    f.select(QStringLiteral("777888"));
    f.trigger("mnDeleteUserFromList");
    // The rewrite shows in the CR LF line ends, and the friend's Status column has turned from 0
    // into the 1 the server sent. The difference 35 is stored without the plus sign of the
    // display.
    QCOMPARE(fileBytes(f.lstFile()),
             QByteArray("UIN\tNick\tFirst\tLast\tEmail\tCmp\tAuthReq\tStatus\tIntIP\tExtIP\r\n"
                        "300400\tRosa\tRosa\tKlee\trosa@example.org\t35\tFalse\t1\t\t\r\n"));
    // Still the two messages from before the login: neither deletion reported an error.
    QCOMPARE(f.errors.size(), 2);
}

void TestIcqContactsWindow::addContactRecordWritesOnce() {
    Fixture f;
    Contact c;
    c.uin = kStranger;
    c.nick = c.first = QStringLiteral("Rolf");
    // Longer than the field allows. "Maximilian-Alexander", the 20 characters that remain, is
    // expected in both the row and the file.
    c.last = QStringLiteral("Maximilian-Alexander von Hohenberg");
    c.cmp = -7;
    c.authReq = true;
    // Refused before login with an error box, which is the single message expected at the end.
    QVERIFY(!f.window.AddContactRecord(c).ok()); // not signed in
    QVERIFY(f.signOn());
    auto* pcMain = f.window.findChild<QTabWidget*>(QStringLiteral("pcMain"));
    // Another page is put in front so that the return to the contacts page, checked below, is the
    // work of AddContactRecord().
    pcMain->setCurrentIndex(1);
    const Result<bool> added = f.window.AddContactRecord(c);
    // Two answers in one: ok() says that nothing went wrong, the value says whether a record was
    // written.
    QVERIFY(added.ok() && *added);
    QCOMPARE(pcMain->currentWidget()->objectName(), QStringLiteral("tsContacts"));
    QCOMPARE(f.rows(),
             QStringList{QStringLiteral("555666|-7|Rolf|Rolf|Maximilian-Alexander|||Authorize")});
    const QByteArray written = fileBytes(f.lstFile());
    QCOMPARE(written,
             QByteArray("UIN\tNick\tFirst\tLast\tEmail\tCmp\tAuthReq\tStatus\tIntIP\tExtIP\r\n"
                        "555666\tRolf\tRolf\tMaximilian-Alexander\t\t-7\tTrue\t\t\t\r\n"));
    QVERIFY(f.h.client.ContactList().contains(kStranger));
    // The UIN alone identifies a contact. A different nick under a known UIN gives a successful
    // result with the value false, and neither changes the file nor raises a message.
    c.nick = QStringLiteral("Other");
    const Result<bool> again = f.window.AddContactRecord(c);
    QVERIFY(again.ok() && !*again);
    QCOMPARE(fileBytes(f.lstFile()), written);
    QCOMPARE(f.errors, QStringList{QStringLiteral(
                           "Not connected! Sign on from the status menu in the status bar of the "
                           "ICQ window (a right click on the bar, or Tab to the bar and Enter).")});
}

void TestIcqContactsWindow::strangersMessagesOpenOnePage() {
    Fixture f;
    // Markup in a nick must be shown as typed, and the "&" tests the tab text: a tab bar takes a
    // single one as the mark of a shortcut key.
    f.h.server.accounts[kStrangerUin].nick = "<i>Rolf & Co</i>";
    QVERIFY(f.signOn());
    // An empty Messages page offers no button that cannot act.
    auto* close = f.window.findChild<QPushButton*>(QStringLiteral("btnClosePage"));
    auto* send = f.window.findChild<QPushButton*>(QStringLiteral("btnSendMessage"));
    QVERIFY(!close->isEnabled() && !send->isEnabled());
    QSignalSpy shortInfo(&f.h.client, &TICQClient::OnUserInfoShort);
    f.h.server.sendMessage(kStrangerUin, 1, "first <b>hello</b>");
    QTRY_COMPARE_WITH_TIMEOUT(shortInfo.count(), 1, 3000);
    QCOMPARE(f.pcMessages()->count(), 1);
    // The "&" is doubled so that one is displayed. The tags are plain characters.
    QCOMPARE(f.pcMessages()->tabText(0), QStringLiteral("<i>Rolf && Co</i>"));
    const QString longText(500, QLatin1Char('x'));
    f.h.server.sendMessage(kStrangerUin, 1, longText.toLatin1());
    // Each message is followed by a query for the stranger's short details, so the second reply
    // also shows that the second message has been handled.
    QTRY_COMPARE_WITH_TIMEOUT(shortInfo.count(), 2, 3000);
    QCOMPARE(f.pcMessages()->count(), 1);
    auto* pcMain = f.window.findChild<QTabWidget*>(QStringLiteral("pcMain"));
    QCOMPARE(pcMain->currentWidget()->objectName(), QStringLiteral("tsMessages"));
    IcqMessagePage* page = f.pages()->page(kStranger);
    const QStringList lines = page->historyMemo()->toPlainText().split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 2);
    // The line carries the UIN although the tab shows the nick: it was written before the details
    // had arrived. The history entry below has the UIN in place of a nick for the same reason.
    QVERIFY(lines[0].startsWith(kStranger + QStringLiteral(" (")));
    QVERIFY(lines[0].endsWith(QStringLiteral("): first <b>hello</b>")));
    QVERIFY(lines[1].endsWith(longText));
    const QList<HistoryEntry> logged = f.history(kStranger);
    QCOMPARE(logged.size(), 2);
    QCOMPARE(logged[0].uin, kStranger);
    QCOMPARE(logged[0].nick, kStranger);
    QCOMPARE(logged[0].message, QStringLiteral("first <b>hello</b>"));
    // The page shows all 500 characters, while a history record holds 450.
    QCOMPARE(logged[1].message, longText.left(450)); // a prefix, not a scrambled tail
    f.window.findChild<QPushButton*>(QStringLiteral("btnUserInfoFromChat"))->click();
    QCOMPARE(f.details, QStringList{kStranger + QStringLiteral(" authorize")});
    // Closed and opened again by the next message: the memo starts empty.
    QVERIFY(close->isEnabled() && send->isEnabled());
    // Closing removes the page but not the history, which goes on to three entries below while the
    // new page holds one line.
    close->click();
    QCOMPARE(f.pcMessages()->count(), 0);
    QVERIFY(!close->isEnabled() && !send->isEnabled());
    f.h.server.sendMessage(kStrangerUin, 1, "third");
    QTRY_COMPARE_WITH_TIMEOUT(f.pcMessages()->count(), 1, 3000);
    QTRY_COMPARE_WITH_TIMEOUT(f.history(kStranger).size(), 3, 3000);
    QCOMPARE(f.pages()->page(kStranger)->historyMemo()->toPlainText().count(QLatin1Char('\n')), 0);
    QVERIFY(f.errors.isEmpty());
}

// One row for each kind of answer the contact's client may give. An empty box text means that no
// message box may appear, which is not the same as delivered: type 12 brings up no box, yet the
// text counts as unsent.
void TestIcqContactsWindow::acknowledgementTypes_data() {
    QTest::addColumn<int>("ackType");
    QTest::addColumn<QString>("box");
    QTest::addRow("accepted") << 0 << QString();
    QTest::addRow("away, delivered") << 4 << QString();
    QTest::addRow("occupied") << 9
                              << QStringLiteral(
                                     "Information: Message is not delivered\nOccupied status");
    QTest::addRow("do not disturb")
        << 10 << QStringLiteral("Information: Message is not delivered\nDND status");
    QTest::addRow("contact list") << 12 << QString();
    QTest::addRow("other") << 3 << QStringLiteral("Information: Message is not delivered");
}

void TestIcqContactsWindow::acknowledgementTypes() {
    QFETCH(int, ackType);
    QFETCH(QString, box);
    Fixture f;
    // The scripted contact answers with this type. It is set before signing on, so it is in force
    // when the message comes in.
    f.h.server.accounts[kFriendUin].ackType = quint8(ackType);
    QVERIFY(f.signOn());
    IcqMessagePage* page = f.pages()->OpenMessagePage(kFriend, QStringLiteral("Rosa"), 0, {});
    page->inputMemo()->setPlainText(QStringLiteral("How are you?"));
    QSignalSpy acks(&f.h.client, &TICQClient::OnAdvancedMsgAck);
    f.window.findChild<QPushButton*>(QStringLiteral("btnSendMessage"))->click();
    QVERIFY(acks.wait(3000));
    // Types 0 and 4 are the only ones that count as delivered. The message is then logged, shown
    // on the page and removed from the input.
    const bool delivered = ackType == 0 || ackType == 4;
    QCOMPARE(f.boxes, box.isEmpty() ? QStringList() : QStringList{box});
    // An undelivered text stays in the input so that the user can send it again without retyping.
    QCOMPARE(page->inputMemo()->toPlainText(),
             delivered ? QString() : QStringLiteral("How are you?"));
    const QList<HistoryEntry> logged = f.history(kFriend);
    QCOMPARE(logged.size(), delivered ? 1 : 0);
    if (delivered) {
        // An own message is logged under the own UIN and the nick set in the Fixture, although the
        // file is the contact's.
        QCOMPARE(logged[0].uin, kOwn);
        QCOMPARE(logged[0].nick, QStringLiteral("Me"));
        QCOMPARE(logged[0].message, QStringLiteral("How are you?"));
        QVERIFY(page->historyMemo()->toPlainText().startsWith(QStringLiteral("Me (")));
    }
    QVERIFY(f.errors.isEmpty());
}

void TestIcqContactsWindow::enterSendsShiftEnterDoesNot() {
    Fixture f;
    QVERIFY(f.signOn());
    IcqMessagePage* page = f.pages()->OpenMessagePage(kFriend, QString(), 64, {});
    QCOMPARE(f.pcMessages()->tabText(0), kFriend); // no nick: the UIN
    QPlainTextEdit* input = page->inputMemo();
    QSignalSpy arrived(&f.h.server, &FakeOscarServer::messageArrived);
    // Nothing has been typed, so Enter must not send an empty message. The wait below would notice
    // one.
    QTest::keyClick(input, Qt::Key_Return); // empty: nothing
    QTest::keyClicks(input, QStringLiteral("one"));
    QTest::keyClick(input, Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClicks(input, QStringLiteral("two"));
    QCOMPARE(input->toPlainText(), QStringLiteral("one\ntwo"));
    // The time limit is part of the check: for 300 ms no message may arrive, neither from the
    // empty input nor from Shift+Enter, which only added a line break.
    QVERIFY(!arrived.wait(300));
    QSignalSpy acks(&f.h.client, &TICQClient::OnAdvancedMsgAck);
    QTest::keyClick(input, Qt::Key_Return);
    QVERIFY(acks.wait(3000));
    QCOMPARE(f.h.server.messages.size(), 1);
    QCOMPARE(f.h.server.messages[0].text, QStringLiteral("one\ntwo"));
    QCOMPARE(input->toPlainText(), QString());
    // The input holds at most what a history record holds.
    input->setPlainText(QString(460, QLatin1Char('y')));
    QCOMPARE(input->toPlainText().size(), 450);
}

// Rosa's page is opened first, then Ida's: Ida's page is the active one, and what is typed in
// a page goes to that page's contact and into that contact's history only.
void TestIcqContactsWindow::messagesGoToThePageTypedIn() {
    Fixture f;
    writeFile(f.lstFile(), kContactFile);
    // Ida's scripted account is put on line so that it can acknowledge the message sent to her.
    f.h.server.accounts[777888].online = true;
    QVERIFY(f.signOn());
    auto* pcMain = f.window.findChild<QTabWidget*>(QStringLiteral("pcMain"));
    auto* list = f.window.findChild<QTreeView*>(QStringLiteral("lvContactList"));
    f.select(kFriend);
    // The signal is emitted directly, which needs no mouse position. It opens Rosa's page; Ida's
    // is opened by the menu action, so both ways are covered.
    emit list->doubleClicked(list->currentIndex());
    // Opening a page brings the Messages page to the front. Going back to the contacts lets the
    // check below prove that the second opening does so too.
    pcMain->setCurrentWidget(f.window.findChild<QWidget*>(QStringLiteral("tsContacts")));
    f.select(QStringLiteral("777888"));
    f.trigger("mnSendMessage1");
    QCOMPARE(f.pcMessages()->count(), 2);
    QCOMPARE(f.pages()->activePage()->uin(), QStringLiteral("777888"));
    QCOMPARE(pcMain->currentWidget()->objectName(), QStringLiteral("tsMessages"));
    QSignalSpy acks(&f.h.client, &TICQClient::OnAdvancedMsgAck);
    QPlainTextEdit* idaInput = f.pages()->page(QStringLiteral("777888"))->inputMemo();
    QTest::keyClicks(idaInput, QStringLiteral("for Ida"));
    QTest::keyClick(idaInput, Qt::Key_Return);
    QVERIFY(acks.wait(3000));
    QCOMPARE(f.h.server.messages.size(), 1);
    QCOMPARE(f.h.server.messages[0].to, quint32(777888));
    QCOMPARE(f.h.server.messages[0].text, QStringLiteral("for Ida"));
    QCOMPARE(f.history(QStringLiteral("777888")).size(), 1);
    // Nothing has been sent to Rosa yet, so her history must still be empty.
    QCOMPARE(f.history(kFriend).size(), 0);
    // Enter in the page that is not the active one sends that page's text to its contact.
    QPlainTextEdit* rosaInput = f.pages()->page(kFriend)->inputMemo();
    QTest::keyClicks(rosaInput, QStringLiteral("for Rosa"));
    // Ida's page is still the active one. The target has to come from the page that holds the
    // input, or this text would go to Ida.
    QTest::keyClick(rosaInput, Qt::Key_Return);
    QVERIFY(acks.wait(3000));
    QCOMPARE(f.h.server.messages.size(), 2);
    QCOMPARE(f.h.server.messages[1].to, kFriendUin);
    QCOMPARE(f.h.server.messages[1].text, QStringLiteral("for Rosa"));
    QCOMPARE(f.history(kFriend).size(), 1);
    QCOMPARE(f.history(QStringLiteral("777888")).size(), 1);
    QCOMPARE(rosaInput->toPlainText(), QString());
    QVERIFY(f.errors.isEmpty());
}

void TestIcqContactsWindow::historyWindowReadsBackTheLog() {
    Fixture f;
    writeFile(f.lstFile(), kContactFile);
    // A message kept by the server while signed off is logged like any other.
    f.h.server.offline[kOwnUin] = {
        {kFriendUin, QDateTime(QDate(2026, 12, 1), QTime(9, 30)), 1, "while you were away"}};
    QVERIFY(f.signOn());
    QTRY_COMPARE_WITH_TIMEOUT(f.history(kFriend).size(), 1, 3000);
    f.h.server.sendMessage(kFriendUin, 1, "hello <b>you</b>");
    QTRY_COMPARE_WITH_TIMEOUT(f.history(kFriend).size(), 2, 3000);
    TfrmICQ_UserHistory1* window = f.window.OpenUserHistory(kOwn, kFriend);
    QVERIFY(window && window->isVisible());
    auto* memo = window->findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
    QStringList lines = memo->toPlainText().split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 2);
    // The history window shows the nick from the contact file. Markup in the next line is again
    // plain text.
    QVERIFY(lines[0].endsWith(QStringLiteral(" Rosa: while you were away")));
    QVERIFY(lines[1].endsWith(QStringLiteral(" Rosa: hello <b>you</b>")));
    QCOMPARE(window->windowTitle(), QStringLiteral("Messages History"));
    window->close();
    // Closing only hides the window, which is why the pointers to it and its memo are used again
    // below.
    QVERIFY(!window->isVisible());
    f.h.server.sendMessage(kFriendUin, 1, "again");
    QTRY_COMPARE_WITH_TIMEOUT(f.history(kFriend).size(), 3, 3000);
    // The third message came while the window was hidden. Opening must read the file again, as the
    // two line breaks, that is three lines, show.
    QCOMPARE(f.window.OpenUserHistory(kOwn, kFriend), window); // one per key, shown again
    QCOMPARE(memo->toPlainText().count(QLatin1Char('\n')), 2);
    QVERIFY(memo->toPlainText().endsWith(QStringLiteral(" Rosa: again")));
    QVERIFY(f.window.OpenUserHistory(kOwn, kStranger) != window);
    // The contact's UIN becomes part of a file name, so text that is not a UIN gets no window.
    QVERIFY(f.window.OpenUserHistory(kOwn, QStringLiteral("../x")) == nullptr);
}

// The history is written and read in the code page in force; what it cannot hold is said on
// the page, not turned into "?" silently.
void TestIcqContactsWindow::historyKeepsTheCodePageInForce() {
    Fixture f;
    writeFile(f.lstFile(), kContactFile);
    // Set before signing on, so that the first message is already written in this code page.
    f.window.setCodePage(*CodePage::find(QStringLiteral("windows-1251")));
    QVERIFY(f.signOn());
    f.h.server.sendMessage(kFriendUin, 1, QStringLiteral("Привет, мир!").toUtf8());
    // Only the number of entries is used here, because history() reads in the default code page
    // and would show other letters.
    QTRY_COMPARE_WITH_TIMEOUT(f.history(kFriend).size(), 1, 3000);
    // Read back in windows-1251 (the file's bytes), not in the program's default code page.
    HistoryLog cyrillic(*CodePage::find(QStringLiteral("windows-1251")));
    QVERIFY(cyrillic.read(f.hstFile(kFriend)).ok());
    QCOMPARE(cyrillic.entries()[0].message, QStringLiteral("Привет, мир!"));
    IcqMessagePage* page = f.pages()->page(kFriend);
    // A single line on the page: this code page has all the letters, so no notice is due.
    QCOMPARE(page->historyMemo()->toPlainText().count(QLatin1Char('\n')), 0);
    // Letters windows-1251 lacks: kept as "?", and the page says which.
    f.h.server.sendMessage(kFriendUin, 1, QStringLiteral("Grüße").toUtf8());
    QTRY_COMPARE_WITH_TIMEOUT(f.history(kFriend).size(), 2, 3000);
    QVERIFY(cyrillic.read(f.hstFile(kFriend)).ok());
    // The file gets one "?" for each letter it cannot hold, ü and ß, while the page below still
    // shows the text as it came.
    QCOMPARE(cyrillic.entries()[1].message, QStringLiteral("Gr??e"));
    const QStringList lines = page->historyMemo()->toPlainText().split(QLatin1Char('\n'));
    // The two messages and the notice after the second one. The notice lists the characters
    // concerned.
    QCOMPARE(lines.size(), 3);
    QVERIFY(lines[1].endsWith(QStringLiteral("): Grüße")));
    QCOMPARE(lines[2], QStringLiteral("The history cannot hold these characters in the code page "
                                      "windows-1251 and keeps \"?\" in their place: ü ß"));
    // The history window reads the file in the same code page.
    TfrmICQ_UserHistory1* window = f.window.OpenUserHistory(kOwn, kFriend);
    auto* memo = window->findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
    QVERIFY(memo->toPlainText().split(QLatin1Char('\n'))[0].endsWith(
        QStringLiteral(" Rosa: Привет, мир!")));
    // Minimised and opened again: shown as a window, not left as a button.
    window->showMinimized();
    QCOMPARE(f.window.OpenUserHistory(kOwn, kFriend), window);
    QVERIFY(!(window->windowState() & Qt::WindowMinimized));
    QVERIFY(f.errors.isEmpty());
}

// Offline from the status menu: no contact keeps the image of its last status.
void TestIcqContactsWindow::signingOffShowsEveryContactOffline() {
    Fixture f;
    writeFile(f.lstFile(), kContactFile);
    QVERIFY(f.signOn());
    // The friend must be seen on line first, or the change to offline would prove nothing.
    QTRY_COMPARE_WITH_TIMEOUT(f.model().statusAt(f.rowOf(kFriend)), qint64(0), 3000);
    f.pages()->ShowMessagePage(kFriend, QStringLiteral("Rosa"), 0);
    f.trigger("mnOffline1");
    QVERIFY(!f.h.client.LoggedIn());
    // This includes 777888, whose status never came. Signing off on purpose marks contacts as
    // offline, while a lost connection leaves them as "not yet received".
    for (int row = 0; row < f.model().rowCount(); ++row)
        QCOMPARE(f.model().statusAt(row), qint64(kStatusWentOffline));
    // Icons cannot be compared as such, so both are drawn at 16 pixels and compared as images.
    const QImage offline = statusIcon(kStatusWentOffline).pixmap(16).toImage();
    QCOMPARE(f.pcMessages()->tabIcon(0).pixmap(16).toImage(), offline);
    QCOMPARE(fileBytes(f.lstFile()), kContactFile); // statuses stay in memory
}

// A peer's texts with a tab, a line break or a character the code page lacks: the contact is
// added with those replaced, and the user is told which fields changed.
void TestIcqContactsWindow::aNickTheFileCannotHoldIsStoredReplaced() {
    Fixture f;
    QVERIFY(f.signOn());
    Contact c;
    c.uin = kStranger;
    // Each field has one kind of trouble: a tab, which separates columns in the file, a letter
    // outside the code page, and a line break, which would end the record. The email has none.
    c.nick = QStringLiteral("Ro\tsa");
    c.first = QStringLiteral("\u03A9mega");
    c.last = QStringLiteral("two\r\nlines");
    c.email = QStringLiteral("r@example.org");
    const Result<bool> added = f.window.AddContactRecord(c);
    QVERIFY2(added.ok() && *added, qPrintable(added.message()));
    // Each character is replaced by one other, so CR LF becomes two blanks and the Omega one "?".
    // The record keeps its ten columns.
    QCOMPARE(fileBytes(f.lstFile()),
             QByteArray("UIN\tNick\tFirst\tLast\tEmail\tCmp\tAuthReq\tStatus\tIntIP\tExtIP\r\n"
                        "555666\tRo sa\t?mega\ttwo  lines\tr@example.org\t0\tFalse\t\t\t\r\n"));
    QCOMPARE(f.rows(), QStringList{QStringLiteral("555666|0|Ro sa|?mega|two  lines|||Always")});
    // The contact was added, so this is information and not an error. Email is not listed because
    // it was stored unchanged.
    QCOMPARE(f.boxes, QStringList{QStringLiteral(
                          "Information: Characters the contact list cannot hold were replaced (a "
                          "tab or line break by a blank, others by \"?\") in: Nick, First, Last")});
    QVERIFY(f.errors.isEmpty());
}

// Widgets need a full QApplication, which this macro creates.
QTEST_MAIN(TestIcqContactsWindow)
#include "test_icq_contacts_window.moc"
