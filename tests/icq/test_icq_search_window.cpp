// The ICQ window against the scripted server, through its object names: signing on and
// failing to, the score file of the account, search results with the stored scores of the
// current profile, the search by UIN, sorting by a column, the settings in force and a change
// of language.
#include "IcqTestHarness.h"
#include "IcqWindowFixture.h"
#include "Uregistry.h"

#include "CurrentSettings.h"
#include "IcqMeta.h"
#include "IcqStatusBar.h"
#include "Languages.h"
#include "ModalDialog.h"
#include "ProgramFolder.h"
#include "Uconstants.h"
#include "UserMessages.h"
#include "frmICQsearch1.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTreeView>

using namespace vantrel;
using namespace vantrel::icq;
using namespace vantrel::icq::test;

// Drives the ICQ window through its named widgets while a scripted server answers the client, and
// checks what the window then shows. Each test builds its own WindowFixture, which joins the
// harness's client and server, a temporary folder for the score file, a scoring object with the
// current profile, and the list of caught messages. Answers arrive through the event loop, so a
// test waits on a signal or a QTRY macro before it reads rows. The language and the settings
// record belong to the whole program, and the tests that change them put them back.
class TestIcqSearchWindow : public QObject {
    Q_OBJECT
private slots:
    void signingOnCreatesTheScoreFile();
    void searchShowsTheCurrentProfilesScores();
    void actionsNeedTheLoginAndTheAccount();
    void statusBarAndIconFollowTheConnection();
    void longStatusTextTakesTheBarsWidth();
    void statusMenuOpensFromTheKeyboard_data();
    void statusMenuOpensFromTheKeyboard();
    void connectionErrorNamesTheServerAndWhy_data();
    void connectionErrorNamesTheServerAndWhy();
    void searchByUinTakesOnlyANumber();
    void columnClickSortsByText_data();
    void columnClickSortsByText();
    void optionsGiveTheClientTheConnectionSettings();
    void languageChangeRetitlesTheWindow();
    void countriesFollowTheLanguageAndSearchInEnglish();
    void scoreColumnShowsTheWholeScore();
};

// Members are built in the order written and destroyed in reverse, and the order matters. The two
// references point into members above them, and the window goes before the client, folder and
// scoring it was given.
struct WindowFixture {
    IcqHarness h;
    QTemporaryDir dir;
    FixedScoring scoring;
    // An alias for the name inside scoring, so assigning to it changes the current profile without
    // telling the window.
    QString& profile = scoring.profile.name;
    CaughtMessages caught;
    QStringList& errors = caught.errors;
    TfrmICQsearch1 window;
    QStringList opened; // the details windows asked for: UIN and " authorize"

    WindowFixture() {
        // The folder of the score file that cmpFile() names; it exists before the window is given
        // its parent.
        QDir(dir.path()).mkpath(QStringLiteral("VT-ICQ"));
        profile = QStringLiteral("Bartholomew Featherstonehaugh");
        window.setHost({&h.client, dir.path(), &scoring});
        window.setOwnNick(QStringLiteral("Me"));
        // Records the request instead of opening a details window. A user who must authorize gives
        // "555666 authorize", another one just "300400".
        QObject::connect(&window, &TfrmICQsearch1::userDetailsRequested,
                         [this](const QString& uin, bool authorize) {
                             opened << uin + (authorize ? QStringLiteral(" authorize") : QString());
                         });
    }
    // 100200 is the UIN the harness signs on with, as the window title shows.
    QString cmpFile() const { return dir.filePath(QStringLiteral("VT-ICQ/100200.cmp")); }
    // Returns false if no login comes within 5 seconds. The spy is made before the status change,
    // so the signal cannot be missed.
    bool signOn() {
        QSignalSpy loggedIn(&h.client, &TICQClient::OnLogin);
        window.ChangeStatus(S_ONLINE);
        return loggedIn.wait(5000);
    }
    // The rows as the list shows them, cells between "|".
    QStringList rows() const {
        // Asks the list for its own model, so after a sort the rows come in the order shown.
        const QAbstractItemModel* model = list()->model();
        QStringList out;
        for (int r = 0; r < model->rowCount(); ++r) {
            QStringList cells;
            // An empty cell still gets its separator: eight columns give seven bars, and a row
            // without a score starts with one. Checks by section number rely on this.
            for (int c = 0; c < model->columnCount(); ++c)
                cells << model->index(r, c).data().toString();
            out << cells.join(QLatin1Char('|'));
        }
        return out;
    }
    QTreeView* list() const { return window.findChild<QTreeView*>(QStringLiteral("lvSearchList")); }
    // A click on the row whose UIN column shows the text.
    void choose(const QString& uin) {
        const QStringList shown = rows();
        for (int r = 0; r < shown.size(); ++r)
            if (shown[r].section(QLatin1Char('|'), 1, 1) == uin) {
                // Clicks in the nick column, though the row was found by its UIN.
                const QModelIndex cell = list()->model()->index(r, 2);
                // visualRect gives a place in the viewport, so the click goes to the viewport, not
                // to the list. The window must be shown with the results page in front, or there
                // is no place to click.
                QTest::mouseClick(list()->viewport(), Qt::LeftButton, {},
                                  list()->visualRect(cell).center());
                return;
            }
        // QFAIL marks the test as failed but returns from this method only; the caller goes on.
        QFAIL(qPrintable(QStringLiteral("no row of ") + uin));
    }
    // Takes the logical column number; the header works out where that column now starts, and the
    // click lands 4 pixels inside it.
    void clickHeader(int column) {
        QHeaderView* header = list()->header();
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(column) + 4, 4));
    }
    // Fills in the nick and presses the White Pages button, leaving the other fields as they are.
    // click() also works while the window is not shown. The results come later, so callers have to
    // wait for them.
    void search(const QString& nick) {
        window.findChild<QLineEdit*>(QStringLiteral("edNickName"))->setText(nick);
        window.findChild<QPushButton*>(QStringLiteral("btnSearchWhitePages"))->click();
    }
};

// A missing file and an empty one both give an empty array, so callers compare with the content
// they expect.
static QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void TestIcqSearchWindow::signingOnCreatesTheScoreFile() {
    WindowFixture f;
    QCOMPARE(f.window.statusText(), QStringLiteral("Offline"));
    QVERIFY(f.signOn());
    // A new score file holds the heading line alone. It is read without text conversion, so the
    // tabs and the CR LF ending are checked byte for byte.
    QCOMPARE(fileBytes(f.cmpFile()), QByteArray("Profile\tUIN\tCmp\r\n"));
    QCOMPARE(f.window.windowTitle(), QStringLiteral("VT-ICQ Client   Me (100200)"));
    QCOMPARE(f.window.statusText(), QStringLiteral("Online"));
    QVERIFY(f.errors.isEmpty());
}

void TestIcqSearchWindow::searchShowsTheCurrentProfilesScores() {
    WindowFixture f;
    FakeAccount& other = f.h.server.accounts[kStrangerUin];
    other.nick = "<b>Rolf</b>"; // shown as it is, never as markup
    // Gender 2 and age 40 appear together in one cell, as "M-40".
    other.gender = 2;
    other.age = 40;
    other.authRequired = true;
    QVERIFY(f.signOn());
    // Scores are stored after signing on, because that is when the account's file is created. The
    // friend's score belongs to the current profile and the stranger's to Anna, so the first
    // search must show +35 for one and nothing for the other.
    QVERIFY(f.window.scores().setScore(f.profile, QString::number(kFriendUin), 35).ok());
    QVERIFY(f.window.scores()
                .setScore(QStringLiteral("Anna"), QString::number(kStrangerUin), -12)
                .ok());
    // Counts the users found over all searches of this test; the wait after the change of profile
    // needs the total.
    QSignalSpy found(&f.h.client, &TICQClient::OnUserFound);
    f.search(QStringLiteral("R"));
    QTRY_COMPARE_WITH_TIMEOUT(f.rows().size(), 2, 3000);
    QCOMPARE(f.rows(),
             (QStringList{QStringLiteral("+35|300400|Rosa|Rosa|Klee|rosa@example.org|F-31|Always"),
                          QStringLiteral("|555666|<b>Rolf</b>||||M-40|Authorize")}));
    QCOMPARE(f.window.statusText(), QStringLiteral("Search complete 2 users found"));
    // The details open for the chosen row's own user, through a sort that moves it and for
    // the menu and a double click alike.
    f.window.findChild<QTabWidget*>(QStringLiteral("pcMain"))->setCurrentIndex(1);
    // The clicks below need real positions, which the list has only on a visible page.
    f.window.show();
    f.choose(QStringLiteral("555666"));
    QCOMPARE(f.window.chosenUin(), kStrangerUin);
    // The stranger is in the second row and stays there after this sort; the next one moves it to
    // the first. The choice must follow the user, not the row number, for the menu to open 555666.
    f.clickHeader(FoundUsersModel::AuthorizeColumn); // "Always" before "Authorize"
    f.clickHeader(FoundUsersModel::CmpColumn);       // "" before "+35"
    QVERIFY(f.rows()[0].startsWith(QStringLiteral("|555666|")));
    f.window.findChild<QAction*>(QStringLiteral("mnUsersInfo1"))->trigger();
    QCOMPARE(f.opened, QStringList{QStringLiteral("555666 authorize")});
    f.clickHeader(FoundUsersModel::NickColumn); // "<b>Rolf</b>" before "Rosa"
    const QModelIndex rosa = f.list()->model()->index(1, FoundUsersModel::NickColumn);
    QCOMPARE(rosa.data().toString(), QStringLiteral("Rosa"));
    const QPoint onRosa = f.list()->visualRect(rosa).center();
    // Click and double click together add a single entry to opened, so a single click opens
    // nothing.
    QTest::mouseClick(f.list()->viewport(), Qt::LeftButton, {}, onRosa);
    QTest::mouseDClick(f.list()->viewport(), Qt::LeftButton, {}, onRosa);
    QCOMPARE(f.opened, (QStringList{QStringLiteral("555666 authorize"), QStringLiteral("300400")}));
    // Another profile sees only its own scores.
    f.profile = QStringLiteral("Anna");
    f.search(QStringLiteral("R"));
    // The list already holds two rows from the first search, so waiting for two rows could succeed
    // too early. Two users from each search make four signals.
    QTRY_COMPARE_WITH_TIMEOUT(found.count(), 4, 3000);
    // The new results come in the server's order, friend first, although the last sort had put the
    // stranger first.
    QCOMPARE(f.rows()[0].section(QLatin1Char('|'), 0, 0), QString());
    QCOMPARE(f.rows()[1].section(QLatin1Char('|'), 0, 0), QStringLiteral("-12"));
    // A search without a hit must also clear the rows of the one before.
    f.search(QStringLiteral("nobody"));
    QTRY_COMPARE_WITH_TIMEOUT(f.window.statusText(), QStringLiteral("User not found"), 3000);
    QVERIFY(f.rows().isEmpty());
}

void TestIcqSearchWindow::actionsNeedTheLoginAndTheAccount() {
    WindowFixture f;
    // Without a sign-on the search gives one message that says how to connect.
    f.search(QStringLiteral("R"));
    QCOMPARE(f.errors, QStringList{QStringLiteral(
                           "Not connected! Sign on from the status menu in the status bar of the "
                           "ICQ window (a right click on the bar, or Tab to the bar and Enter).")});
    // With no UIN and an empty password, the sign-on stops at a message and the status stays
    // Offline.
    f.h.client.setUIN(0);
    f.h.client.setPassword(QString());
    f.window.ChangeStatus(S_ONLINE);
    // Says where the settings are: the Options menu's Preferences, page VT-ICQ.
    QCOMPARE(f.errors.last(), QStringLiteral("Set your ICQ number (UIN) and password under "
                                             "Options > Preferences > VT-ICQ first."));
    QCOMPARE(f.window.statusText(), QStringLiteral("Offline"));
}

// A one-colour icon file for the program folder.
static void writeIcon(const QString& path, QRgb colour) {
    QImage icon(32, 32, QImage::Format_ARGB32);
    icon.fill(colour);
    // The format is named, so it does not depend on the file's ending. A failed save marks the
    // test as failed but returns only from this helper.
    QVERIFY(icon.save(path, "ICO"));
}

// Reads one pixel from the middle, which is enough because writeIcon fills the whole picture with
// one colour.
static QRgb applicationIconColour() {
    return QApplication::windowIcon().pixmap(32).toImage().pixel(16, 16);
}

// Follows one window through offline, online, DND, offline and a refused password. Status text,
// bar image and program icon are checked along the way, since each can go wrong alone.
void TestIcqSearchWindow::statusBarAndIconFollowTheConnection() {
    WindowFixture f;
    auto* bar = f.window.findChild<IcqStatusBar*>(QStringLiteral("StatusBar1"));
    QCOMPARE(bar->shownImage(), 7);
    // The icon has to be in the folder before the sign-on, as the change to online is what loads
    // it.
    writeIcon(f.dir.filePath(QStringLiteral("vt_online.ico")), qRgb(0, 200, 0));
    QVERIFY(f.signOn());
    QCOMPARE(applicationIconColour(), qRgb(0, 200, 0));
    QCOMPARE(bar->shownImage(), 0);
    f.window.findChild<QAction*>(QStringLiteral("mnDND1"))->trigger();
    QCOMPARE(f.window.statusText(), QStringLiteral("DND"));
    QCOMPARE(bar->shownImage(), 2);
    f.window.findChild<QAction*>(QStringLiteral("mnOffline1"))->trigger();
    QCOMPARE(f.window.statusText(), QStringLiteral("Offline"));
    QCOMPARE(bar->shownImage(), 7);
    // A refused password: the error is shown, the bar says so, and without vt_offline.ico the
    // program keeps the icon it has.
    f.h.client.setPassword(QStringLiteral("wrong"));
    QSignalSpy failed(&f.h.client, &TICQClient::OnConnectionFailed);
    f.window.ChangeStatus(S_ONLINE);
    // Read before the event loop runs again, while the attempt is still open.
    QCOMPARE(f.window.statusText(), QStringLiteral("Connecting"));
    QVERIFY(failed.wait(5000));
    QCOMPARE(f.window.statusText(), QStringLiteral("Connection failed"));
    QCOMPARE(f.errors.size(), 1);
    QCOMPARE(applicationIconColour(), qRgb(0, 200, 0));
}

// The message names the server and port, where they are set, and the system's reason in the
// language in force. PORT stands for the port nobody listens on.
// A status text wider than the English ones (a server's reason, another language) is shown
// whole where the bar has the room.
void TestIcqSearchWindow::longStatusTextTakesTheBarsWidth() {
    WindowFixture f;
    f.window.show();
    // Widths are only worth measuring once the window is on the screen and laid out.
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    auto* bar = f.window.findChild<IcqStatusBar*>(QStringLiteral("StatusBar1"));
    auto* panel = bar->findChild<QLabel*>(QStringLiteral("StatusBar1Panel1"));
    QString text = QStringLiteral("Verbindung fehlgeschlagen:");
    // Lengthens the text until it takes at least 400 pixels in the panel's font, so the test does
    // not depend on the fonts of the machine.
    while (panel->fontMetrics().horizontalAdvance(text) < 400)
        text += QStringLiteral(" Zeitüberschreitung");
    // Checks the test's own condition: the window must have room for the text and 100 pixels more.
    // If this fails, the window is too narrow and nothing is said about the panel.
    QVERIFY(panel->fontMetrics().horizontalAdvance(text) + 100 < f.window.width());
    bar->setStatusText(text);
    // A changed text asks for a new layout through a posted event, which has to be handled before
    // the panel is measured.
    QApplication::processEvents();
    QCOMPARE(f.window.statusText(), text);
    // contentsRect leaves out the panel's frame, so this is the room the text really has.
    QVERIFY2(panel->contentsRect().width() >= panel->fontMetrics().horizontalAdvance(text),
             qPrintable(QString::number(panel->width())));
}

// Sign-on needs the status menu: Tab reaches the status bar, and these keys open the menu there.
void TestIcqSearchWindow::statusMenuOpensFromTheKeyboard_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier);
    QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier);
    QTest::newRow("Menu") << int(Qt::Key_Menu) << int(Qt::NoModifier);
    QTest::newRow("Shift+F10") << int(Qt::Key_F10) << int(Qt::ShiftModifier);
}

void TestIcqSearchWindow::statusMenuOpensFromTheKeyboard() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    WindowFixture f;
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    auto* bar = f.window.findChild<IcqStatusBar*>(QStringLiteral("StatusBar1"));
    auto* menu = f.window.findChild<QMenu*>(QStringLiteral("mpUserStatus"));
    // Tests the Tab bit alone, so a policy that also takes focus by click passes.
    QVERIFY(bar->focusPolicy() & Qt::TabFocus);
    QCOMPARE(bar->accessibleName(), QStringLiteral("Own Status Menu"));
    bar->setFocus(Qt::TabFocusReason);
    QVERIFY(bar->hasFocus());
    QTest::keyClick(bar, Qt::Key_A); // other keys leave it closed
    QVERIFY(!menu->isVisible());
    // keyClick must return while the menu is open. A menu run with exec() would hold the test here
    // until somebody closed it.
    QTest::keyClick(bar, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QTRY_VERIFY(menu->isVisible());
    // Its first item signs on.
    QCOMPARE(menu->actions().first()->objectName(), QStringLiteral("mnOnline1"));
    // An open popup holds mouse and keyboard, so it is closed before the window goes away.
    menu->close();
}

void TestIcqSearchWindow::connectionErrorNamesTheServerAndWhy_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("server");
    QTest::addColumn<QString>("message");
    QTest::newRow("English, refused")
        << "English"
        << "127.0.0.1"
        << "The connection to the ICQ server 127.0.0.1, port PORT failed. The server and port are "
           "set under Options > Preferences > VT-ICQ.\n\nThe computer 127.0.0.1 refused the "
           "connection: no server answers on port PORT.";
    // The ending .invalid is reserved and never resolves, so the lookup fails on every machine.
    QTest::newRow("English, no such name")
        << "English"
        << "nonexistent.invalid"
        << "The connection to the ICQ server nonexistent.invalid, port PORT failed. The server and "
           "port are set under Options > Preferences > VT-ICQ.\n\nNo computer named "
           "nonexistent.invalid was found. Check the name and the network connection.";
    // The menu path is part of the translated text: Options > Preferences must read Optionen >
    // Einstellungen here, as in the German menus.
    QTest::newRow("Deutsch, refused")
        << "Deutsch"
        << "127.0.0.1"
        << "Die Verbindung zum ICQ-Server 127.0.0.1, Port PORT, ist fehlgeschlagen. Server und "
           "Port "
           "stellen Sie unter Optionen > Einstellungen > VT-ICQ ein.\n\nDer Rechner 127.0.0.1 hat "
           "die Verbindung abgelehnt: An Port PORT antwortet kein Server.";
    QTest::newRow("Deutsch, no such name")
        << "Deutsch"
        << "nonexistent.invalid"
        << "Die Verbindung zum ICQ-Server nonexistent.invalid, Port PORT, ist fehlgeschlagen. "
           "Server und Port stellen Sie unter Optionen > Einstellungen > VT-ICQ ein.\n\nEin "
           "Rechner namens nonexistent.invalid wurde nicht gefunden. Prüfen Sie den Namen und die "
           "Netzwerkverbindung.";
    QTest::newRow("Русский, refused")
        << "Русский"
        << "127.0.0.1"
        << "Не удалось подключиться к серверу ICQ 127.0.0.1, порт PORT. Сервер и порт задаются в "
           "разделе Параметры > Настройки > VT-ICQ.\n\nКомпьютер 127.0.0.1 отклонил подключение: "
           "на порту PORT сервер не отвечает.";
    QTest::newRow("Русский, no such name")
        << "Русский"
        << "nonexistent.invalid"
        << "Не удалось подключиться к серверу ICQ nonexistent.invalid, порт PORT. Сервер и порт "
           "задаются в разделе Параметры > Настройки > VT-ICQ.\n\nКомпьютер с именем "
           "nonexistent.invalid не найден. Проверьте имя и подключение к сети.";
}

void TestIcqSearchWindow::connectionErrorNamesTheServerAndWhy() {
    QFETCH(QString, language);
    QFETCH(QString, server);
    QFETCH(QString, message);
    WindowFixture f;
    // Loads the language file from the source tree. The language's name is both the folder and the
    // section; without the section the message would not be translated, so sectionFound is checked
    // first.
    const auto loaded = TextTable::instance().load(
        QStringLiteral(VANTREL_SOURCE_DIR "/data/Text/") + language + QStringLiteral("/lang.ini"),
        language, "windows-1252");
    QVERIFY(loaded.sectionFound);
    // A port nobody listens on: the connection is refused.
    QTcpServer closed;
    QVERIFY(closed.listen(QHostAddress::LocalHost));
    const quint16 port = closed.serverPort();
    // Closed at once: the number came from the system, and now nobody answers on it.
    closed.close();
    f.h.client.setICQServer(server);
    f.h.client.setICQPort(port);
    QSignalSpy failed(&f.h.client, &TICQClient::OnConnectionFailed);
    f.window.ChangeStatus(S_ONLINE);
    // Waits longer than the other tests do, because a failing name lookup can take more time than
    // a refused connection.
    QVERIFY(failed.wait(10000));
    // The text table is shared with the other tests. It is reset before the comparison, because a
    // failing QCOMPARE returns at once and would leave the language behind.
    TextTable::instance().resetToDefaults();
    // The replacement minds upper and lower case, so the German word "Port" stays and only PORT
    // becomes the number. Comparing the whole list also proves that there was just one message.
    QCOMPARE(f.errors,
             QStringList{QString(message).replace(QStringLiteral("PORT"), QString::number(port))});
}

void TestIcqSearchWindow::searchByUinTakesOnlyANumber() {
    WindowFixture f;
    const QStringList& messages = f.errors;
    QVERIFY(f.signOn());
    QSignalSpy searched(&f.h.server, &FakeOscarServer::searchArrived);
    bool stayedOpen = false;
    // The handler must be in place before the button is pressed, because the dialog is worked and
    // closed during that click. For the same reason it may write to stayedOpen by reference.
    testing::onModal(QStringLiteral("frmICQsearchByUIN1"), [&](QDialog* dialog) {
        auto* uin = dialog->findChild<QLineEdit*>(QStringLiteral("edUIN"));
        auto* ok = dialog->findChild<QPushButton*>(QStringLiteral("btnOk"));
        uin->setText(QStringLiteral("30O400")); // a letter O
        ok->click();
        stayedOpen = dialog->isVisible();
        // Spaces around the number are accepted: this searches for 300400.
        uin->setText(QStringLiteral(" 300400 "));
        ok->click();
    });
    f.window.findChild<QPushButton*>(QStringLiteral("btnSearchByUIN"))->click();
    QVERIFY(stayedOpen);
    QCOMPARE(messages.size(), 1);
    QVERIFY(messages[0].contains(QStringLiteral("'30O400' is not a UIN")));
    QTRY_COMPARE_WITH_TIMEOUT(f.rows().size(), 1, 3000);
    // Two presses of OK but one search at the server: the wrong entry was never sent.
    QCOMPARE(searched.count(), 1);
    QCOMPARE(f.h.server.lastSearchedUin, kFriendUin);
    QVERIFY(f.rows()[0].startsWith(QStringLiteral("|300400|Rosa|")));
    // Cancelled: the bar shows the account's status again, not "Searching".
    testing::onModal(QStringLiteral("frmICQsearchByUIN1"), [](QDialog* dialog) {
        dialog->findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
    });
    f.window.findChild<QPushButton*>(QStringLiteral("btnSearchByUIN"))->click();
    QCOMPARE(f.window.statusText(), QStringLiteral("Online"));
    // Still one, so cancelling sent nothing.
    QCOMPARE(searched.count(), 1);
}

void TestIcqSearchWindow::columnClickSortsByText_data() {
    QTest::addColumn<int>("column");
    // The friend has "+35" and the stranger an empty cell, and empty text sorts first.
    QTest::newRow("CMP as text, empty first") << 0;
    // Compares "rolf" with "Rosa". Without regard to case, l comes before s and rolf is first; by
    // character code the capital R would put Rosa first.
    QTest::newRow("Nick without regard to case") << 2;
    // As text, "1" comes before "F". Compared as ages, 31 would come before 100.
    QTest::newRow("Age as text: 100 before F-31") << 6;
}

// The scripted server lists the friend (300400) first; each of these columns puts the stranger
// first, and a second click keeps that order.
void TestIcqSearchWindow::columnClickSortsByText() {
    QFETCH(int, column);
    WindowFixture f;
    FakeAccount& other = f.h.server.accounts[kStrangerUin];
    other.nick = "rolf";
    other.age = 100;
    QVERIFY(f.signOn());
    QVERIFY(f.window.scores().setScore(f.profile, QString::number(kFriendUin), 35).ok());
    f.window.findChild<QTabWidget*>(QStringLiteral("pcMain"))->setCurrentIndex(1);
    f.window.show();
    f.search(QStringLiteral("o"));
    QTRY_COMPARE_WITH_TIMEOUT(f.rows().size(), 2, 3000);
    QVERIFY(f.window.statusText().startsWith(QStringLiteral("Search complete")));
    // Makes sure of the starting order. If the stranger were already first, the clicks would prove
    // nothing.
    QVERIFY(f.rows()[0].contains(QStringLiteral("|300400|")));
    for (int click = 0; click < 2; ++click) {
        f.clickHeader(column);
        // On failure the rows are printed as they stood after the click.
        QVERIFY2(f.rows()[0].contains(QStringLiteral("|555666|")), qPrintable(f.rows().join(' ')));
    }
    QCOMPARE(f.window.sortColumn(), column);
}

void TestIcqSearchWindow::optionsGiveTheClientTheConnectionSettings() {
    WindowFixture f;
    // A reference to the program's own settings, so the window sees each change made here. The
    // copy below is what gets written back at the end.
    CurrentSettings& s = currentSettings();
    const CurrentSettings kept = s;
    // As a signed 32-bit number this is 4000000000 - 4294967296 = -294967296. The window has to
    // turn it back, so that the client gets 4000000000.
    s.nCQ_UIN = int(4000000000u); // beyond the signed range the store keeps it in
    s.sCQ_Pass = QStringLiteral("pass");
    s.sCQ_Server = QStringLiteral("login.example.org");
    s.nCQ_Port = 5191;
    // The stored 2 must reach the client as P_SOCKS5.
    s.nCQ_P_Type = 2;
    s.sCQ_P_Host = QStringLiteral("proxy.example.org");
    s.nCQ_P_Port = 1080;
    s.sCQ_P_User = QStringLiteral("user");
    s.sCQ_P_Pass = QStringLiteral("proxypass");
    // Authentication is off although a user name and password are set; the client must get all
    // three as they are.
    s.bCQ_P_Auth = false;
    s.bCQ_P_Resolve = true;
    // The code page is not in the settings record but in a stored setting of its own, which
    // ApplyOptions reads as well.
    QVERIFY(WriteStringSetting(QStringLiteral("sCodePage"), QStringLiteral("windows-1251")).ok());
    f.window.ApplyOptions();
    QCOMPARE(f.h.client.CodePage(), QStringLiteral("windows-1251"));
    // Written back as soon as the client has taken the other value over, so later tests find
    // windows-1252.
    QVERIFY(WriteStringSetting(QStringLiteral("sCodePage"), QStringLiteral("windows-1252")).ok());
    const TICQClient& c = f.h.client;
    QCOMPARE(c.UIN(), 4000000000u);
    QCOMPARE(c.Password(), QStringLiteral("pass"));
    QCOMPARE(c.ICQServer(), QStringLiteral("login.example.org"));
    QCOMPARE(c.ICQPort(), quint16(5191));
    QCOMPARE(c.ProxyType(), int(P_SOCKS5));
    QCOMPARE(c.ProxyHost(), QStringLiteral("proxy.example.org"));
    QCOMPARE(c.ProxyPort(), quint16(1080));
    QCOMPARE(c.ProxyUserID(), QStringLiteral("user"));
    QCOMPARE(c.ProxyPass(), QStringLiteral("proxypass"));
    QCOMPARE(c.ProxyAuth(), false);
    QCOMPARE(c.ProxyResolve(), true);
    // A proxy type the client does not know leaves the one it has.
    s.nCQ_P_Type = 7;
    f.window.ApplyOptions();
    QCOMPARE(c.ProxyType(), int(P_SOCKS5));
    s = kept;
}

void TestIcqSearchWindow::languageChangeRetitlesTheWindow() {
    WindowFixture f;
    const QString folder = f.dir.filePath(QStringLiteral("program/"));
    QDir().mkpath(folder + QStringLiteral("Text/Deutsch"));
    QFile ini(folder + QStringLiteral("Text/Deutsch/lang.ini"));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    // The texts differ from the words a user would expect, such as "Da" for online, so a match can
    // only come from this file.
    ini.write("[Deutsch]\nText.Search=Suche\nText.FirstName=Vorname\nText.UsersInfo=Info\n"
              "Text.Online=Da\nText.Nick=Spitzname\nText.Offline=Aus\n");
    ini.close();
    // The picture is created empty, and the language can be chosen all the same. The temporary
    // QFile closes it at the end of the statement.
    QFile(folder + QStringLiteral("Text/Deutsch.BMP")).open(QIODevice::WriteOnly);
    // The folder is set before the language is chosen, because the language's files are looked for
    // there.
    ProgramFolder::setCurrent(folder);
    QVERIFY(ChooseLanguage(QStringLiteral("Deutsch")).ok());
    auto* pages = f.window.findChild<QTabWidget*>(QStringLiteral("pcMain"));
    QCOMPARE(pages->tabText(1), QStringLiteral("Suche"));
    auto* firstName = f.window.findChild<QLineEdit*>(QStringLiteral("edFirstName"));
    QLabel* caption = nullptr;
    // The caption is found through its buddy, the field it belongs to, so the label needs no
    // object name.
    for (QLabel* label : f.window.findChildren<QLabel*>())
        if (label->buddy() == firstName)
            caption = label;
    QVERIFY(caption);
    QCOMPARE(caption->text(), QStringLiteral("Vorname"));
    QCOMPARE(f.list()->model()->headerData(2, Qt::Horizontal).toString(),
             QStringLiteral("Spitzname"));
    QCOMPARE(f.window.findChild<QAction*>(QStringLiteral("mnUsersInfo1"))->text(),
             QStringLiteral("Info"));
    QCOMPARE(f.window.findChild<QAction*>(QStringLiteral("mnOnline1"))->text(),
             QStringLiteral("Da"));
    // The status is translated too, though the connection did not change: Offline becomes Aus.
    QCOMPARE(f.window.statusText(), QStringLiteral("Aus"));
    // An empty name brings the English texts back, in the open window as well as for the tests
    // that follow.
    QVERIFY(ChooseLanguage(QString()).ok());
    QCOMPARE(pages->tabText(1), QStringLiteral("Search"));
    QCOMPARE(f.window.statusText(), QStringLiteral("Offline"));
}

// The country list is in the program's language; the directory is asked in English, so the
// search's bytes do not depend on the language.
void TestIcqSearchWindow::countriesFollowTheLanguageAndSearchInEnglish() {
    WindowFixture f;
    QVERIFY(f.signOn());
    auto* countries = f.window.findChild<QComboBox*>(QStringLiteral("cbCountry"));
    const int germany = countries->findData(49);
    // Greater than 0 rules out both -1, for not found, and the first entry of the list.
    QVERIFY(germany > 0);
    QCOMPARE(countries->itemText(germany), QStringLiteral("Germany"));
    countries->setCurrentIndex(germany);
    f.search(QStringLiteral("R"));
    QTRY_VERIFY_WITH_TIMEOUT(f.h.server.lastSearch.contains(WP_COUNTRY), 3000);
    // A copy, because the server's record is cleared and filled again below.
    const QHash<quint16, QByteArray> english = f.h.server.lastSearch;
    // The country goes out as a number of two bytes, low byte first: 49 is 0x31, so 31 00. The
    // length is given because the literal contains a zero byte.
    QCOMPARE(english.value(WP_COUNTRY), QByteArray("\x31\x00", 2));

    const QString folder = f.dir.filePath(QStringLiteral("program/"));
    QDir().mkpath(folder + QStringLiteral("Text/Deutsch"));
    QFile ini(folder + QStringLiteral("Text/Deutsch/lang.ini"));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write("[Deutsch]\nText.Search=Suche\n");
    ini.close();
    QFile(folder + QStringLiteral("Text/Deutsch.BMP")).open(QIODevice::WriteOnly);
    ProgramFolder::setCurrent(folder);
    QVERIFY(ChooseLanguage(QStringLiteral("Deutsch")).ok());
    // The choice is kept through the refill, under its German name and sorted in German.
    QCOMPARE(countries->currentText(), QStringLiteral("Deutschland"));
    QCOMPARE(countries->itemText(countries->findData(49)), QStringLiteral("Deutschland"));
    QVERIFY(countries->findData(20) < countries->findData(355)); // Ägypten before Albanien
    // The refill replaces the entries: no English name is left beside the German ones.
    QCOMPARE(countries->findText(QStringLiteral("Germany")), -1);
    // Without clearing it, the wait below would find the country of the first search and pass at
    // once.
    f.h.server.lastSearch.clear();
    f.search(QStringLiteral("R"));
    QTRY_VERIFY_WITH_TIMEOUT(f.h.server.lastSearch.contains(WP_COUNTRY), 3000);
    // Compares every field of the search, not just the country.
    QCOMPARE(f.h.server.lastSearch, english);
    QVERIFY(ChooseLanguage(QString()).ok());
    QCOMPARE(countries->currentText(), QStringLiteral("Germany"));
}

// The score column holds the status image with "-100" beside it, at the list's own font; a
// width the user sets is kept through a change of texts.
void TestIcqSearchWindow::scoreColumnShowsTheWholeScore() {
    WindowFixture f;
    QVERIFY(f.signOn());
    // Four characters with the sign, more than the other scores used here, so this text needs the
    // most room.
    QVERIFY(f.window.scores().setScore(f.profile, QString::number(kFriendUin), -100).ok());
    f.search(QStringLiteral("Rosa"));
    QTRY_COMPARE_WITH_TIMEOUT(f.rows().size(), 1, 3000);
    const QModelIndex score = f.list()->model()->index(0, 0);
    QCOMPARE(score.data().toString(), QStringLiteral("-100"));
    QVERIFY(!score.data(Qt::DecorationRole).value<QIcon>().isNull());
    // The cast to the base class below is needed because QTreeView declares sizeHintForColumn
    // protected, while it is public in QAbstractItemView.
    QTreeView* list = f.list();
    // What the list's own delegate needs for the row's image and text.
    const int needed = static_cast<QAbstractItemView*>(list)->sizeHintForColumn(0);
    QVERIFY2(list->columnWidth(0) >= needed,
             qPrintable(QStringLiteral("%1 < %2").arg(list->columnWidth(0)).arg(needed)));
    // Stands for the user dragging the column's edge.
    list->header()->resizeSection(0, 95);
    // Setting the texts again must not fit the column to its content any more.
    f.window.ApplyTexts();
    QCOMPARE(list->columnWidth(0), 95);
}

// The window needs a full QApplication, unlike the proxy tests, which run without a GUI.
QTEST_MAIN(TestIcqSearchWindow)
#include "test_icq_search_window.moc"
