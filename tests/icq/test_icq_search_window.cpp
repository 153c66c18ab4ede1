// The ICQ window against the scripted server, through its object names: signing on, the score
// file of the account, and search results with the stored scores of the current profile.
#include "IcqTestHarness.h"

#include "frmICQsearch1.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>

using namespace vantrel;
using namespace vantrel::icq;
using namespace vantrel::icq::test;

class TestIcqSearchWindow : public QObject {
    Q_OBJECT
private slots:
    void signingOnCreatesTheScoreFile();
    void searchShowsTheCurrentProfilesScores();
    void actionsNeedTheLoginAndTheAccount();
};

struct WindowFixture {
    IcqHarness h;
    QTemporaryDir dir;
    TfrmICQsearch1 window;
    QString profile = QStringLiteral("Bartholomew Featherstonehaugh");
    QStringList errors;

    WindowFixture() {
        QDir(dir.path()).mkpath(QStringLiteral("VT-ICQ"));
        window.setHost({&h.client, dir.path(), [] { return QStringLiteral("Me"); },
                        [this] { return profile; },
                        [this](const QString& text, const QString&) { errors << text; }});
    }
    QString cmpFile() const { return dir.filePath(QStringLiteral("VT-ICQ/100200.cmp")); }
    bool signOn() {
        QSignalSpy loggedIn(&h.client, &TICQClient::OnLogin);
        window.ChangeStatus(S_ONLINE);
        return loggedIn.wait(5000);
    }
    QStringList rows() const {
        auto* list = window.findChild<QTreeWidget*>(QStringLiteral("lvSearchList"));
        QStringList out;
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            QStringList cells;
            for (int c = 0; c < 8; ++c)
                cells << list->topLevelItem(i)->text(c);
            out << cells.join(QLatin1Char('|'));
        }
        return out;
    }
    void search(const QString& nick) {
        window.findChild<QLineEdit*>(QStringLiteral("edNickName"))->setText(nick);
        window.findChild<QPushButton*>(QStringLiteral("btnSearchWhitePages"))->click();
    }
};

static QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void TestIcqSearchWindow::signingOnCreatesTheScoreFile() {
    WindowFixture f;
    QCOMPARE(f.window.statusText(), QStringLiteral("Offline"));
    QVERIFY(f.signOn());
    QCOMPARE(fileBytes(f.cmpFile()), QByteArray("Profile\tUIN\tCmp\r\n"));
    QCOMPARE(f.window.windowTitle(), QStringLiteral("VT-ICQ Client   Me (100200)"));
    QCOMPARE(f.window.statusText(), QStringLiteral("Online"));
    QVERIFY(f.errors.isEmpty());
}

void TestIcqSearchWindow::searchShowsTheCurrentProfilesScores() {
    WindowFixture f;
    FakeAccount& other = f.h.server.accounts[kStrangerUin];
    other.nick = "<b>Rolf</b>"; // shown as it is, never as markup
    other.gender = 2;
    other.age = 40;
    other.authRequired = true;
    QVERIFY(f.signOn());
    QVERIFY(f.window.scores().setScore(f.profile, QString::number(kFriendUin), 35).ok());
    QVERIFY(f.window.scores()
                .setScore(QStringLiteral("Anna"), QString::number(kStrangerUin), -12)
                .ok());
    QSignalSpy found(&f.h.client, &TICQClient::OnUserFound);
    f.search(QStringLiteral("R"));
    QTRY_COMPARE_WITH_TIMEOUT(f.rows().size(), 2, 3000);
    QCOMPARE(f.rows(),
             (QStringList{QStringLiteral("+35|300400|Rosa|Rosa|Klee|rosa@example.org|F-31|Always"),
                          QStringLiteral("|555666|<b>Rolf</b>||||M-40|Authorize")}));
    QCOMPARE(f.window.statusText(), QStringLiteral("Search complete 2 users found"));
    // Another profile sees only its own scores.
    f.profile = QStringLiteral("Anna");
    f.search(QStringLiteral("R"));
    QTRY_COMPARE_WITH_TIMEOUT(found.count(), 4, 3000);
    QCOMPARE(f.rows()[0].section(QLatin1Char('|'), 0, 0), QString());
    QCOMPARE(f.rows()[1].section(QLatin1Char('|'), 0, 0), QStringLiteral("-12"));
    f.search(QStringLiteral("nobody"));
    QTRY_COMPARE_WITH_TIMEOUT(f.window.statusText(), QStringLiteral("User not found"), 3000);
    QVERIFY(f.rows().isEmpty());
}

void TestIcqSearchWindow::actionsNeedTheLoginAndTheAccount() {
    WindowFixture f;
    f.search(QStringLiteral("R"));
    QCOMPARE(f.errors, QStringList{QStringLiteral("Not connected!")});
    f.h.client.setUIN(0);
    f.h.client.setPassword(QString());
    f.window.ChangeStatus(S_ONLINE);
    QCOMPARE(f.errors.last(), QStringLiteral("Please set UIN & Password in Options Tab!"));
    QCOMPARE(f.window.statusText(), QStringLiteral("Offline"));
}

QTEST_MAIN(TestIcqSearchWindow)
#include "test_icq_search_window.moc"
