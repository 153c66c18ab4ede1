// The user details window against the scripted server, through its object names: one window
// per UIN, the cache file written once at the seventh reply, a cached user shown offline, the
// score of a user without a gender, adding a contact, the home-page links and the notice that
// somebody added the own account.
#include "IcqTestHarness.h"
#include "IcqWindowFixture.h"

#include "ContactListModel.h"
#include "IcqContactsPage.h"
#include "IcqFiles.h"
#include "IcqMeta.h"
#include "Languages.h"
#include "ProgramFolder.h"
#include "Ucompatibility.h"
#include "UserDetailsWindows.h"
#include "UserInfoFile.h"
#include "frmICQ_UserDetails1.h"
#include "frmICQ_YouWereAdded1.h"
#include "frmICQsearch1.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeView>
#include <QTreeWidget>

using namespace vantrel;
using namespace vantrel::icq;
using namespace vantrel::icq::test;

// Drives the details windows through a real main window. Each case builds its own DetailsFixture,
// which joins a client, a temporary folder and a fixed scoring source to that window. User data
// arrives in one of two ways: from the scripted server after a login, or from a cache file that
// everything() fills and the case saves before it opens the window. The results are then read back
// through child(), text() and rows(), and from the score store, the contact list and the files on
// disk. Closed windows are deleted late, so a case that counts or reopens them must first deliver
// the pending deletions.
class TestIcqDetailsWindow : public QObject {
    Q_OBJECT
private slots:
    void openedTwiceIsOneWindow();
    void sevenRepliesWriteTheCacheOnce();
    void cachedUserFillsEveryPageOffline();
    void unreadTablesStoreNoScore();
    // Qt Test runs the slot of the same name without the _data ending once for each row that this
    // one adds, so the two names must stay in step.
    void genderNotGivenScoresAsAWoman_data();
    void genderNotGivenScoresAsAWoman();
    void addingAContact();
    void homePagesOpenWebAddressesOnly_data();
    void homePagesOpenWebAddressesOnly();
    void addedYouNoticeOpensTheDetails();
    void workPageShowsItsCaptionsWhole_data();
    void workPageShowsItsCaptionsWhole();
    void longValueIsCutWithTheWholeInItsToolTip();
};

// Member order matters. The window is handed pointers to the client and to the scoring, so it is
// declared after them and destroyed before them.
struct DetailsFixture {
    IcqHarness h;
    QTemporaryDir dir;
    FixedScoring scoring;
    // This and the next member refer into the scoring object rather than copying it, so a case
    // that changes f.profile changes what the window scores with. Make such changes before opening
    // the details.
    Profile& profile = scoring.profile;
    CorrelationTables& tables = scoring.table;
    CaughtMessages caught;
    QStringList& errors = caught.errors;
    TfrmICQsearch1 window;
    QList<QUrl> opened;

    // Makes the cache folder first, as cases save files there before any window has opened. The
    // birth is given as day, month, year, so {5, 3, 1975} is 5 March 1975.
    DetailsFixture() {
        QDir(dir.path()).mkpath(QStringLiteral("VT-ICQ/Cache"));
        profile.name = QStringLiteral("Bartholomew");
        profile.setBirth({5, 3, 1975});
        profile.male = true;
        window.setHost({&h.client, dir.path(), &scoring});
        window.setOwnNick(QStringLiteral("Me"));
        UserDetailsHost host;
        // Links are recorded instead of being passed to the desktop, so the cases can compare the
        // addresses and no browser starts.
        host.openUrl = [this](const QUrl& url) { opened << url; };
        window.setDetailsHost(std::move(host));
    }
    QString cacheFile(quint32 uin) const {
        return dir.filePath(QStringLiteral("VT-ICQ/Cache/%1.dat").arg(uin));
    }
    QString cmpFile() const { return dir.filePath(QStringLiteral("VT-ICQ/100200.cmp")); }
    TfrmICQ_UserDetails1* open(quint32 uin, bool authorization = false) {
        return window.OpenUserDetails(QString::number(uin), authorization);
    }
    // A closed window may still wait for its deferred deletion, which would otherwise need a
    // return to the event loop. Delivering those events here makes the count cover living windows
    // only, and it also clears any QPointer to a closed one.
    int openWindows() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return window.detailsWindows()->OpenDetailsList().size();
    }
};

// Looks a widget up by object name and type. A missing one ends the whole run through qFatal, so
// callers may use the result without a null test, and renaming a widget shows up at once.
template <typename T> static T* child(QWidget* w, const char* name) {
    T* c = w->findChild<T*>(QLatin1String(name));
    if (!c)
        qFatal("no child %s", name);
    return c;
}
// The same helper serves fields that are line edits, such as edUIN, and fields that are labels,
// such as labNick. The line edit is tried first without insisting; only the label lookup is fatal.
static QString text(QWidget* w, const char* name) {
    if (auto* edit = w->findChild<QLineEdit*>(QLatin1String(name)))
        return edit->text();
    return child<QLabel>(w, name)->text();
}
// Joins the two columns with an equals sign, the form in which IcqUserInfo keeps its lists, so a
// row with Hiking and Alps reads "Hiking=Alps" and can be compared with the stored line directly.
static QStringList rows(QWidget* w, const char* name) {
    auto* list = child<QTreeWidget>(w, name);
    QStringList out;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        out << list->topLevelItem(i)->text(0) + QLatin1Char('=') + list->topLevelItem(i)->text(1);
    return out;
}

void TestIcqDetailsWindow::openedTwiceIsOneWindow() {
    DetailsFixture f;
    QVERIFY(f.h.login());
    TfrmICQ_UserDetails1* first = f.open(kFriendUin);
    QVERIFY(first);
    // The same pointer must come back: a second opening finds the existing window instead of
    // building another one with its own request.
    QCOMPARE(f.open(kFriendUin), first);
    QCOMPARE(f.openWindows(), 1);
    QVERIFY(f.open(kStrangerUin) != first);
    QCOMPARE(f.openWindows(), 2);
    // Only UINs of digits name windows.
    QVERIFY(!f.window.OpenUserDetails(QStringLiteral("../300400"), false));
    // Closing frees the window and takes it off the list; the next opening makes a new one.
    QPointer<TfrmICQ_UserDetails1> closed = first;
    child<QPushButton>(first, "btnClose")->click();
    // This call has to come before the QPointer check below, because it is what carries out the
    // pending deletion.
    QCOMPARE(f.openWindows(), 1);
    QVERIFY(closed.isNull());
    QVERIFY(f.open(kFriendUin));
    QCOMPARE(f.openWindows(), 2);
}

// Follows one user from the search list to the cache file and the score, then checks the two sides
// of the limit: a reply after the seventh and a round that stops at six.
void TestIcqDetailsWindow::sevenRepliesWriteTheCacheOnce() {
    DetailsFixture f;
    FakeAccount& rosa = f.h.server.accounts[kFriendUin];
    // Markup in a value from the network must appear as typed. A label left to detect rich text
    // would show an italic Basel instead.
    rosa.city = "<i>Basel</i>";
    rosa.birthYear = 1980;
    rosa.birthMonth = 7;
    rosa.birthDay = 20;
    rosa.interests = {{113, "jazz"}};
    // There is no score file before the login, since its name is made from the own UIN, as in
    // 100200.cmp.
    QCOMPARE(f.window.scores().path(), QString());
    // The spy has to exist before the status change; a login signal sent earlier would be missed
    // and the wait would run into its time limit.
    QSignalSpy loggedIn(&f.h.client, &TICQClient::OnLogin);
    f.window.ChangeStatus(S_ONLINE);
    QVERIFY(loggedIn.wait(5000));
    // Opened from the search list's menu, for the selected row.
    f.window.findChild<QLineEdit*>(QStringLiteral("edNickName"))->setText(QStringLiteral("Rosa"));
    child<QPushButton>(&f.window, "btnSearchWhitePages")->click();
    auto* list = child<QTreeView>(&f.window, "lvSearchList");
    QTRY_COMPARE_WITH_TIMEOUT(list->model()->rowCount(), 1, 3000);
    const QModelIndex score = list->model()->index(0, 0);
    // The score column is empty until the details have been loaded; the same index is read again
    // below, once the score is known.
    QCOMPARE(score.data().toString(), QString());
    list->setCurrentIndex(score);
    f.window.findChild<QAction*>(QStringLiteral("mnUsersInfo1"))->trigger();
    // The score reaches the row of its UIN, whether or not the row is still chosen.
    list->clearSelection();
    TfrmICQ_UserDetails1* w = f.window.detailsWindows()->find(QStringLiteral("300400"));
    QVERIFY(w);
    QVERIFY(!w->authorization()); // the row says "Always"
    // The title stays at this text until data has arrived, so at this point no reply has been
    // handled yet.
    QCOMPARE(w->windowTitle(), QStringLiteral("Loading..."));
    // The appearance of the file serves as the sign that all seven replies are in, which is why
    // the count can be compared right after it.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(f.cacheFile(kFriendUin)), 3000);
    QCOMPARE(w->info().replies, 7);
    QCOMPARE(w->windowTitle(),
             QStringLiteral("Info about Rosa (and compatibility with Bartholomew)"));
    QCOMPARE(text(w, "labCity"), QStringLiteral("<i>Basel</i>")); // plain text
    QCOMPARE(child<QLabel>(w, "labCity")->textFormat(), Qt::PlainText);
    // The server sent category number 113 with the text "jazz"; the page shows the category by its
    // name, Music.
    QCOMPARE(rows(w, "InterestsListView"), QStringList{QStringLiteral("Music=jazz")});
    const auto cached = loadUserInfoFile(f.cacheFile(kFriendUin), CodePage::defaultCodePage());
    QVERIFY(cached.ok());
    QCOMPARE(cached->general.City, QStringLiteral("<i>Basel</i>"));
    QCOMPARE(cached->more.BirthDay, quint16(20));
    // The score is stored for the current profile.
    QVERIFY(w->cmp() != 0);
    QCOMPARE(text(w, "SumLabel1"), ScoreText(w->cmp()));
    // The profile is called "Bartholomew" but is looked up in small letters: scores are found
    // whatever the case of the profile name.
    QCOMPARE(f.window.scores().score(QStringLiteral("bartholomew"), QStringLiteral("300400")),
             std::optional<int>(w->cmp()));
    QCOMPARE(score.data().toString(), ScoreText(w->cmp()));

    // An eighth reply is shown but not cached.
    QFile::remove(f.cacheFile(kFriendUin));
    // The signal is emitted directly, without the server, so exactly one more reply arrives. The
    // file was removed just before, so writing it again would show.
    IcqGeneralInfo again;
    again.UIN = kFriendUin;
    again.NickName = QStringLiteral("Rosie");
    emit f.h.client.OnUserGeneralInfo(again);
    QCOMPARE(text(w, "labNick"), QStringLiteral("Rosie"));
    QVERIFY(!QFile::exists(f.cacheFile(kFriendUin)));

    // A request answered with six replies leaves no file; "Update" asks again.
    f.h.server.withheldInfoReplies = {quint16(META_EMAILS)};
    // The update starts a new round and the count begins again: it ends at 6, not at the earlier
    // replies plus 6.
    child<QPushButton>(w, "btnUpdateFromDB")->click();
    // A file that must not appear gives nothing to wait for, so the case allows a fixed time for
    // the six replies to come in.
    QTest::qWait(300);
    QCOMPARE(w->info().replies, 6);
    QVERIFY(!QFile::exists(f.cacheFile(kFriendUin)));
    QVERIFY(f.errors.isEmpty());
}

// A cache file as a user with everything published leaves it.
static IcqUserInfo everything() {
    IcqUserInfo info;
    info.uin = kStrangerUin;
    IcqGeneralInfo& g = info.general;
    g.NickName = QStringLiteral("Rolf");
    g.FirstName = QStringLiteral("Rolf");
    g.LastName = QStringLiteral("Berg");
    g.Email = QStringLiteral("rolf@example.org");
    g.City = QStringLiteral("Chur");
    g.Street = QStringLiteral("Alpweg 1");
    g.Cellular = QStringLiteral("079 000");
    // Expected on the page as "+5:0". Read as a signed byte, 246 is -10: ten half hours, shown
    // with the sign turned.
    g.TimeZone = 246;
    g.Country = QStringLiteral("Germany"); // stored as the directory names it
    // 2 stands for a man here and is shown as "Male"; 0 means that no gender was given.
    info.more.Gender = 2;
    info.more.BirthYear = 1969;
    info.more.BirthMonth = 1;
    info.more.BirthDay = 30;
    info.more.HomePage = QStringLiteral("rolf.example.org");
    info.more.Lang1 = QStringLiteral("German");
    info.work.WCompany = QStringLiteral("Bahn");
    info.work.FAddress = QStringLiteral("Gleis 7");
    info.work.WCountry = QStringLiteral("Switzerland");
    info.about = QStringLiteral("First line\nSecond line");
    // "Music=" has a category but no text, and "no category" further down has no equals sign. Both
    // are there to be left out when the lists are shown.
    info.interests = {QStringLiteral("Hiking=Alps"), QStringLiteral("Music=")};
    info.emails = {QStringLiteral("r1@example.org"), QStringLiteral("r2@example.org")};
    info.pasts = {QStringLiteral("College=Chur"), QStringLiteral("no category")};
    info.affiliations = {QStringLiteral("Sports=Ski club")};
    return info;
}

// Opens first a user without a cache file and then one with a complete file, both without a login,
// and finally changes the language while the second window stays open.
void TestIcqDetailsWindow::cachedUserFillsEveryPageOffline() {
    DetailsFixture f;
    // Offline without a cache file: the message, and an empty window.
    TfrmICQ_UserDetails1* empty = f.open(kFriendUin);
    QCOMPARE(f.errors, QStringList{QStringLiteral(
                           "Not connected! Sign on from the status menu in the status bar of the "
                           "ICQ window (a right click on the bar, or Tab to the bar and Enter).")});
    QCOMPARE(empty->windowTitle(), QStringLiteral("Loading..."));
    QCOMPARE(text(empty, "labNick"), QString());
    // Cleared so that the next check of the errors speaks only for the window opened from the
    // cache.
    f.errors.clear();

    QVERIFY(saveUserInfoFile(f.cacheFile(kStrangerUin), everything(), CodePage::defaultCodePage())
                .ok());
    TfrmICQ_UserDetails1* w = f.open(kStrangerUin);
    QVERIFY(f.errors.isEmpty());
    // No reply was counted, so everything shown below comes from the file.
    QCOMPARE(w->info().replies, 0);
    QCOMPARE(w->windowTitle(),
             QStringLiteral("Info about Rolf (and compatibility with Bartholomew)"));
    // The zodiac values show a border case. 30 January 1969 lies before the Chinese new year of
    // that February, so the birth still belongs to 1968, the year of the Earth Monkey, while the
    // western sign is Aquarius.
    const QList<QPair<const char*, QString>> shown = {
        {"edUIN", QStringLiteral("555666")},
        {"labNick", QStringLiteral("Rolf")},
        {"labLast", QStringLiteral("Berg")},
        {"edEmail", QStringLiteral("rolf@example.org")},
        {"labStreet", QStringLiteral("Alpweg 1")},
        {"edCelluar", QStringLiteral("079 000")},
        {"labTimeZone", QStringLiteral("+5:0")},
        {"labGender", QStringLiteral("Male")},
        {"labAge", QStringLiteral("57.87")},
        {"labBirthDate", QStringLiteral("1969-01-30")},
        {"labZodiacName", QStringLiteral("Aquarius")},
        {"labZodiacChName", QStringLiteral("Monkey")},
        {"labZodiacElName", QStringLiteral("Earth")},
        {"labLanguage1", QStringLiteral("German")},
        {"labHomePage", QStringLiteral("rolf.example.org")},
        {"labWCompany", QStringLiteral("Bahn")},
        {"labWAddress", QStringLiteral("Gleis 7")},
        {"labCountry", QStringLiteral("Germany")},
        {"labWCountry", QStringLiteral("Switzerland")}};
    for (const auto& [name, value] : shown)
        QVERIFY2(text(w, name) == value, name);
    // Two men: no element score.
    QCOMPARE(text(w, "Zodiac3ProcLabel1"), QStringLiteral("0"));
    QVERIFY(!text(w, "BioPhPerc1").isEmpty());
    QCOMPARE(child<QPlainTextEdit>(w, "AboutMemo")->toPlainText(),
             QStringLiteral("First line\nSecond line"));
    QCOMPARE(child<QPlainTextEdit>(w, "memEmails")->toPlainText(),
             QStringLiteral("r1@example.org\nr2@example.org"));
    // Lines without a category or without a text are left out.
    QCOMPARE(rows(w, "InterestsListView"), QStringList{QStringLiteral("Hiking=Alps")});
    QCOMPARE(rows(w, "PastsListView"), QStringList{QStringLiteral("College=Chur")});
    QCOMPARE(rows(w, "AffiliationsListView"), QStringList{QStringLiteral("Sports=Ski club")});
    // The score is stored offline too, beside the file's other scores.
    QVERIFY(QFile::exists(f.cmpFile()));
    QCOMPARE(f.window.scores().score(f.profile.name, QStringLiteral("555666")),
             std::optional<int>(w->cmp()));

    // The texts follow a change of language; the network's texts stay.
    const QString folder = f.dir.filePath(QStringLiteral("lang/"));
    // A small language folder is built by hand: a flag picture beside the folder of the language,
    // and in that folder a lang.ini whose section carries the language's name.
    QDir(folder).mkpath(QStringLiteral("Text/Deutsch"));
    QFile flag(folder + QStringLiteral("Text/Deutsch.BMP"));
    QVERIFY(flag.open(QIODevice::WriteOnly));
    flag.write("BM");
    flag.close();
    QFile ini(folder + QStringLiteral("Text/Deutsch/lang.ini"));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write("[Deutsch]\nText.Infoabout=Info zu\nText.Male=Mann\nText.Work=Arbeit\n");
    ini.close();
    // The program folder must point to the new files before the language is chosen, because the
    // language is looked for there.
    ProgramFolder::setCurrent(folder);
    QVERIFY(ChooseLanguage(QStringLiteral("Deutsch")).ok());
    // Only the texts listed in lang.ini change. The ending "(and compatibility with ...)" has no
    // entry there and stays English, so a missing translation falls back text by text.
    QCOMPARE(w->windowTitle(), QStringLiteral("Info zu Rolf (and compatibility with Bartholomew)"));
    QCOMPARE(text(w, "labGender"), QStringLiteral("Mann"));
    QCOMPARE(child<QTabWidget>(w, "pcDetails")->tabText(1), QStringLiteral("Arbeit"));
    // lang.ini names no countries, so this name comes from another source. It works because the
    // cache keeps the English directory name, which can be translated each time it is shown.
    QCOMPARE(text(w, "labCountry"), QStringLiteral("Deutschland"));
    QCOMPARE(text(w, "labWCountry"), QStringLiteral("Schweiz"));
    // The chosen language holds for the whole program, so it is set back here, both to see the
    // labels return and to keep later cases in English.
    QVERIFY(ChooseLanguage(QString()).ok());
    QCOMPARE(text(w, "labCountry"), QStringLiteral("Germany"));
}

// While a correlation table is not read there is no score: none is stored for the user (a 0
// would read as a real score in the list and in the file).
void TestIcqDetailsWindow::unreadTablesStoreNoScore() {
    DetailsFixture f;
    // Set before the window opens, since loading the cached user is what triggers the scoring.
    f.scoring.tablesRead = false;
    QVERIFY(saveUserInfoFile(f.cacheFile(kStrangerUin), everything(), CodePage::defaultCodePage())
                .ok());
    f.open(kStrangerUin);
    QVERIFY(f.errors.isEmpty());
    // The expected result is an empty optional, meaning no entry at all, which differs from an
    // entry holding 0.
    QCOMPARE(f.window.scores().score(f.profile.name, QStringLiteral("555666")),
             std::optional<int>());
}

void TestIcqDetailsWindow::genderNotGivenScoresAsAWoman_data() {
    QTest::addColumn<bool>("profileMale");
    QTest::newRow("male profile: the element table") << true;
    QTest::newRow("female profile: two women") << false;
}

// Saves the user with gender 0 and compares the window with a score computed directly for a woman
// born on the same day. The profile's gender decides whether that makes a mixed pair.
void TestIcqDetailsWindow::genderNotGivenScoresAsAWoman() {
    QFETCH(bool, profileMale);
    DetailsFixture f;
    f.profile.male = profileMale;
    IcqUserInfo info = everything();
    info.more.Gender = 0;
    QVERIFY(saveUserInfoFile(f.cacheFile(kStrangerUin), info, CodePage::defaultCodePage()).ok());
    TfrmICQ_UserDetails1* w = f.open(kStrangerUin);
    // Births are given as day, month, year, and the false after the second one says "not male".
    // The result is optional, as there is no score without the tables, hence the check before it
    // is used.
    const auto expected =
        ScoreBirths(f.profile.birth(), profileMale, {30, 1, 1969}, false, f.tables);
    QVERIFY(expected);
    QCOMPARE(text(w, "Zodiac3ProcLabel1"), ScoreText(expected->element));
    // The element score counts only for a man and a woman. A male profile with this user gives a
    // value other than 0; a female profile makes two women and gives 0.
    QCOMPARE(expected->element != 0, profileMale);
    QCOMPARE(w->cmp(), SummaryScore(*expected));
    QCOMPARE(text(w, "labGender"), QString()); // nothing to show for gender 0
}

// Presses the add button three times: offline, where only a message follows; after the login,
// where the contact is stored; and again for the same user, where nothing may change.
void TestIcqDetailsWindow::addingAContact() {
    DetailsFixture f;
    const QString lst = f.dir.filePath(QStringLiteral("VT-ICQ/100200.lst"));
    QVERIFY(saveUserInfoFile(f.cacheFile(kStrangerUin), everything(), CodePage::defaultCodePage())
                .ok());
    // The second argument says that this user asks for authorization. It must travel through the
    // window into the new contact, where it is checked as authReq.
    TfrmICQ_UserDetails1* w = f.open(kStrangerUin, true);
    child<QPushButton>(w, "btnAddContact")->click();
    QCOMPARE(f.errors, QStringList{QStringLiteral(
                           "Not connected! Sign on from the status menu in the status bar of the "
                           "ICQ window (a right click on the bar, or Tab to the bar and Enter).")});
    QVERIFY(!QFile::exists(lst));

    QSignalSpy loggedIn(&f.h.client, &TICQClient::OnLogin);
    f.window.ChangeStatus(S_ONLINE);
    QVERIFY(loggedIn.wait(5000));
    child<QPushButton>(w, "btnAddContact")->click();
    const Contact* c = f.window.contactsPage()->model().contact(QStringLiteral("555666"));
    QVERIFY(c);
    QCOMPARE(c->nick, QStringLiteral("Rolf"));
    QCOMPARE(c->email, QStringLiteral("rolf@example.org"));
    QCOMPARE(c->cmp, w->cmp());
    QVERIFY(c->authReq);
    // The contact has to reach the client's own list as well as the model of the contacts page.
    QVERIFY(f.h.client.ContactList().contains(QStringLiteral("555666")));
    QCOMPARE(child<QTabWidget>(&f.window, "pcMain")->currentWidget()->objectName(),
             QStringLiteral("tsContacts"));
    // A contact already: nothing is written.
    QVERIFY(QFile::remove(lst));
    child<QPushButton>(w, "btnAddContact")->click();
    QVERIFY(!QFile::exists(lst));
    // The one message is still the offline one, so adding a known contact again raises no error.
    QCOMPARE(f.errors.size(), 1);
}

// Each row pairs a home page as the user typed it with the address expected to open; an empty
// second column means that the click must open nothing.
void TestIcqDetailsWindow::homePagesOpenWebAddressesOnly_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("opened");
    QTest::newRow("https") << "https://example.org/~rolf"
                           << "https://example.org/~rolf";
    // Scheme and host do not depend on case, and QUrl puts both into small letters.
    QTest::newRow("http, capitals") << "HTTP://Example.org"
                                    << "http://example.org";
    QTest::newRow("no scheme") << "www.example.org/rolf"
                               << "http://www.example.org/rolf";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("file") << "file:///etc/passwd"
                          << "";
    QTest::newRow("path") << "/usr/bin/xterm"
                          << "";
    // Parsed as a URL, the drive letter would look like a scheme named "c", so the path must not
    // pass as a web address.
    QTest::newRow("drive") << "C:\\Windows\\notepad.exe"
                           << "";
    QTest::newRow("script") << "javascript:alert(1)"
                            << "";
    QTest::newRow("mail") << "mailto:rolf@example.org"
                          << "";
    QTest::newRow("no host") << "http:///x"
                             << "";
    QTest::newRow("program name") << "calc"
                                  << "";
}

void TestIcqDetailsWindow::homePagesOpenWebAddressesOnly() {
    QFETCH(QString, page);
    QFETCH(QString, opened);
    DetailsFixture f;
    IcqUserInfo info = everything();
    info.more.HomePage = page;
    info.work.WHomePage = page;
    QVERIFY(saveUserInfoFile(f.cacheFile(kStrangerUin), info, CodePage::defaultCodePage()).ok());
    TfrmICQ_UserDetails1* w = f.open(kStrangerUin);
    // The private and the work home page follow the same rule, so both labels are clicked, with
    // the record cleared in between.
    for (const char* name : {"labHomePage", "labWHomePage"}) {
        f.opened.clear();
        QTest::mouseClick(child<QLabel>(w, name), Qt::LeftButton);
        // Comparing the emptiness first also protects the index below: a failed QCOMPARE leaves
        // the function before opened[0] is read.
        QCOMPARE(f.opened.isEmpty(), opened.isEmpty());
        if (!opened.isEmpty())
            QCOMPARE(f.opened[0], QUrl(opened));
    }
}

void TestIcqDetailsWindow::addedYouNoticeOpensTheDetails() {
    DetailsFixture f;
    QVERIFY(saveUserInfoFile(f.cacheFile(kStrangerUin), everything(), CodePage::defaultCodePage())
                .ok());
    // Emitted on the client directly, so no login is needed, and the details can be filled from
    // the cache file saved above.
    emit f.h.client.OnAddedYou(kStrangerUin);
    auto* notice = f.window.findChild<TfrmICQ_YouWereAdded1*>();
    QVERIFY(notice);
    // The notice is modal, yet the emit has already returned: it does not hold the caller in an
    // event loop of its own. Otherwise this line would be reached only after the notice was
    // closed.
    QVERIFY(notice->isModal());
    QCOMPARE(notice->windowTitle(), QStringLiteral("You Were Added"));
    QPointer<TfrmICQ_YouWereAdded1> gone = notice;
    child<QPushButton>(notice, "btnViewDetails")->click();
    // The notice is deleted late after the click; without delivering that event the QPointer would
    // still be set.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(gone.isNull());
    TfrmICQ_UserDetails1* w = f.window.detailsWindows()->find(QStringLiteral("555666"));
    QVERIFY(w);
    QVERIFY(!w->authorization());
    QCOMPARE(text(w, "labNick"), QStringLiteral("Rolf"));
}

// Every group of the Work page lies within the page and every caption within its group at its
// full height, also with a larger font than the design's.
void TestIcqDetailsWindow::workPageShowsItsCaptionsWhole_data() {
    QTest::addColumn<qreal>("points");
    // 0 stands for leaving the application font as it is, not for a size.
    QTest::newRow("the program's font") << 0.0;
    QTest::newRow("a larger font") << 11.0;
}

void TestIcqDetailsWindow::workPageShowsItsCaptionsWhole() {
    QFETCH(qreal, points);
    // The font belongs to the whole application, so it is kept here to be put back for the cases
    // that follow. The larger one is set before the fixture builds its windows.
    const QFont kept = QApplication::font();
    if (points > 0) {
        QFont larger = kept;
        larger.setPointSizeF(points);
        QApplication::setFont(larger);
    }
    DetailsFixture f;
    QVERIFY(saveUserInfoFile(f.cacheFile(kStrangerUin), everything(), CodePage::defaultCodePage())
                .ok());
    TfrmICQ_UserDetails1* w = f.open(kStrangerUin);
    QWidget* page = child<QWidget>(w, "tsWork");
    // A page behind another tab has not been laid out yet, so it is brought to the front, and the
    // window must be exposed before its geometry means anything.
    child<QTabWidget>(w, "pcDetails")->setCurrentWidget(page);
    QVERIFY(QTest::qWaitForWindowExposed(w));
    // Put back ahead of the checks, because a failing check returns from the function at once.
    QApplication::setFont(kept);
    const QList<QGroupBox*> groups = page->findChildren<QGroupBox*>();
    // The exact number also keeps the loop from passing without having checked anything, should
    // the groups not be found.
    QCOMPARE(groups.size(), 3);
    for (QGroupBox* group : groups) {
        // A widget's geometry is given in the coordinates of its parent. These comparisons hold as
        // long as the groups sit directly on the page and the labels directly in their group.
        QVERIFY2(page->rect().contains(group->geometry()), qPrintable(group->objectName()));
        for (QLabel* label : group->findChildren<QLabel*>()) {
            const QString what = group->objectName() + QLatin1Char(' ') + label->text();
            QVERIFY2(group->contentsRect().contains(label->geometry()), qPrintable(what));
            QVERIFY2(label->height() >= label->minimumSizeHint().height(), qPrintable(what));
        }
    }
}

// Measures the window with ordinary values first and then opens the same user with a very long
// street: the width must stay the same and the text must give way.
void TestIcqDetailsWindow::longValueIsCutWithTheWholeInItsToolTip() {
    DetailsFixture f;
    QVERIFY(saveUserInfoFile(f.cacheFile(kStrangerUin), everything(), CodePage::defaultCodePage())
                .ok());
    TfrmICQ_UserDetails1* usual = f.open(kStrangerUin);
    QVERIFY(QTest::qWaitForWindowExposed(usual));
    const int usualWidth = usual->width();
    usual->close();
    // The first window has to be really gone. While it exists, opening the same UIN would return
    // it, and the changed cache file would not be read into a new one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    IcqUserInfo info = everything();
    // Twenty times twelve characters without the last space make 239, far more than the label can
    // hold.
    const QString street = QStringLiteral("Long Street ").repeated(20).trimmed();
    info.general.Street = street;
    QVERIFY(saveUserInfoFile(f.cacheFile(kStrangerUin), info, CodePage::defaultCodePage()).ok());
    TfrmICQ_UserDetails1* w = f.open(kStrangerUin);
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QCOMPARE(w->width(), usualWidth);
    auto* label = child<QLabel>(w, "labStreet");
    // The shown text ends in the single ellipsis character U+2026, not in three full stops.
    QVERIFY(label->text().endsWith(QChar(0x2026)));
    QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) <= label->width());
    QCOMPARE(label->toolTip(), street);
    // A short value shows whole, without a tool tip.
    QCOMPARE(text(w, "labNick"), QStringLiteral("Rolf"));
    QCOMPARE(child<QLabel>(w, "labNick")->toolTip(), QString());
}

// Supplies main() with the application object that the widgets need and runs the test slots in the
// order of their declaration. The .moc file is included after it because the Q_OBJECT class is
// declared in this source file and not in a header.
QTEST_MAIN(TestIcqDetailsWindow)
#include "test_icq_details_window.moc"
