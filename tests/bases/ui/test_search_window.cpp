// The Search window through the object names of its controls: typing, flexible search, the
// Up and Down keys, the favourites and their pruning, taking a profile.
#include "BasesUiFixture.h"
#include "TestFiles.h"

#include "CurrentSettings.h"
#include "ProfileEditing.h"

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

using namespace vantrel;
using namespace vantrel::testing;

namespace {

QString selectedName(QAbstractItemView* list) {
    return list->currentIndex().data().toString();
}

int rows(QAbstractItemView* list) {
    return list->model()->rowCount();
}

void selectRow(QAbstractItemView* list, int row) {
    list->setCurrentIndex(list->model()->index(row, 0));
}

} // namespace

class TestSearchWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<BaseFixture> m_f;
    QLineEdit* edit() { return child<QLineEdit>(&m_f->search, "Edit1"); }
    QListView* list() { return child<QListView>(&m_f->search, "ListBox1"); }
    QListWidget* favourites() { return child<QListWidget>(&m_f->search, "FavoriteBox1"); }

private slots:
    void init() {
        m_f = std::make_unique<BaseFixture>();
        QDir().mkpath(m_f->data());
        m_f->writeBase("Family.VTX", {"Bea", "Carl", "Joanna", "Paul", "Vuve"});
        m_f->open("Family.VTX");
        m_f->search.show();
        QVERIFY(QTest::qWaitForWindowExposed(&m_f->search));
    }
    void cleanup() { m_f.reset(); }

    void typingSelectsFirstMatch() {
        QCOMPARE(rows(list()), 5);
        QVERIFY(!m_f->searchListStale());
        QCOMPARE(m_f->search.windowTitle(), QStringLiteral("Search for Profile by Name"));
        QTest::keyClicks(edit(), "pa");
        QCOMPARE(selectedName(list()), QStringLiteral("Paul"));
        // Without a match the selection stays.
        QTest::keyClicks(edit(), "x");
        QCOMPARE(selectedName(list()), QStringLiteral("Paul"));
        // ... but Enter does not take it: the typed name is none of the list.
        QTest::keyClick(edit(), Qt::Key_Return);
        QVERIFY(m_f->search.isVisible());
        QCOMPARE(m_f->profile.name, QStringLiteral("Bea"));
        // A name from the list is taken again.
        QTest::keyClick(edit(), Qt::Key_Backspace);
        QTest::keyClick(edit(), Qt::Key_Return);
        QCOMPARE(m_f->profile.name, QStringLiteral("Paul"));
    }

    void flexibleSearchFindsJoanna() {
        QTest::keyClicks(edit(), "an");
        QCOMPARE(selectedName(list()), QStringLiteral("Bea")); // no name starts with "an"
        child<QCheckBox>(&m_f->search, "cbFlex1")->click();
        QCOMPARE(selectedName(list()), QStringLiteral("Joanna"));
    }

    // Profiles added and deleted while the window is closed are found (or no longer found) by
    // typing at their new rows.
    void typingFollowsAddsAndDeletes() {
        m_f->search.hide();
        QVERIFY(m_f->actions->addProfile(ProfileInput{"Anton", Date{1, 2, 1980}, true}));
        m_f->select("Carl");
        QVERIFY(m_f->actions->deleteProfile());
        m_f->search.show();
        auto typed = [this](const char* text) {
            edit()->clear();
            QTest::keyClicks(edit(), text);
            return selectedName(list());
        };
        QCOMPARE(typed("ant"), QStringLiteral("Anton"));
        QCOMPARE(typed("vu"), QStringLiteral("Vuve"));
        QCOMPARE(typed("c"), QStringLiteral("Vuve")); // Carl is gone: the selection stays
        child<QCheckBox>(&m_f->search, "cbFlex1")->click();
        QCOMPARE(typed("ton"), QStringLiteral("Anton"));
    }

    // An edit leaves its row in place, out of the order the names are stored in: flexible
    // typing still finds the first row that holds the text.
    void flexibleTypingFindsAnEditedRowInPlace() {
        ProfileRecord bea = m_f->table.at(0);
        bea.firstLast = QStringLiteral("Zed");
        QVERIFY(m_f->table.edit(0, bea));
        QCOMPARE(m_f->session.profileList().nameAt(0), QStringLiteral("Zed"));
        child<QCheckBox>(&m_f->search, "cbFlex1")->click();
        QTest::keyClicks(edit(), "e");
        QCOMPARE(selectedName(list()), QStringLiteral("Zed")); // before Vuve
    }

    void downStaysOnTheLastEntry() {
        selectRow(list(), 3);
        QTest::keyClick(edit(), Qt::Key_Down);
        QCOMPARE(selectedName(list()), QStringLiteral("Vuve"));
        QTest::keyClick(edit(), Qt::Key_Down);
        QCOMPARE(selectedName(list()), QStringLiteral("Vuve"));
        QCOMPARE(edit()->text(), QStringLiteral("Vuve"));
        QCOMPARE(edit()->cursorPosition(), 4);
        selectRow(list(), 0);
        QTest::keyClick(edit(), Qt::Key_Up);
        QCOMPARE(selectedName(list()), QStringLiteral("Bea"));
        QCOMPARE(edit()->text(), QStringLiteral("Bea"));
    }

    void favouritesAreKeptOnceAndPrunedAfterDeletions() {
        const QString file = m_f->data() + "Family.fav";
        auto* add = child<QPushButton>(&m_f->search, "btnAddToFav1");
        for (const char* name : {"Paul", "Carl", "Joanna", "Carl"}) {
            selectRow(list(), m_f->session.profileList().find(name));
            add->click();
        }
        QCOMPARE(readFile(file), QByteArray("Carl\r\nJoanna\r\nPaul\r\n"));
        QCOMPARE(m_f->search.favourites(), (QStringList{"Carl", "Joanna", "Paul"}));

        // Two adjacent favourites' profiles leave the base; the next activation drops them.
        m_f->search.hide();
        for (const char* name : {"Carl", "Joanna"}) {
            m_f->select(name);
            QVERIFY(m_f->actions->deleteProfile());
        }
        QVERIFY(m_f->searchListStale());
        m_f->search.show();
        QCOMPARE(rows(list()), 3);
        QCOMPARE(m_f->search.favourites(), QStringList{"Paul"});
        QCOMPARE(readFile(file), QByteArray("Paul\r\n"));

        // Deleting the favourite itself.
        QFocusEvent in(QEvent::FocusIn);
        QApplication::sendEvent(favourites(), &in);
        favourites()->setCurrentRow(0);
        auto* del = child<QToolButton>(&m_f->search, "btnDelFomFav1");
        QVERIFY(del->isEnabled());
        QVERIFY(!add->isEnabled());
        del->click();
        QCOMPARE(readFile(file), QByteArray());
    }

    void activeListHasTheControlColours() {
        currentSettings().cCND = 0x00FFEEDD;
        currentSettings().cCNDTXT = 0x00102030;
        const QColor silver(0xC0, 0xC0, 0xC0), controls(0xDD, 0xEE, 0xFF);
        QFocusEvent in(QEvent::FocusIn);
        QApplication::sendEvent(favourites(), &in);
        QCOMPARE(favourites()->palette().color(QPalette::Base), controls);
        QCOMPARE(favourites()->palette().color(QPalette::Text), QColor(0x30, 0x20, 0x10));
        QCOMPARE(list()->palette().color(QPalette::Base), silver);
        QApplication::sendEvent(list(), &in);
        QCOMPARE(list()->palette().color(QPalette::Base), controls);
        QCOMPARE(favourites()->palette().color(QPalette::Base), silver);
        QVERIFY(child<QPushButton>(&m_f->search, "btnAddToFav1")->isEnabled());
        QVERIFY(!child<QToolButton>(&m_f->search, "btnDelFomFav1")->isEnabled());
    }

    void takingAProfileAndTheSecondButton() {
        QVERIFY(!child<QPushButton>(&m_f->search, "BitBtn2")->isEnabled());
        QTest::keyClicks(edit(), "v");
        child<QPushButton>(&m_f->search, "BitBtn1")->click();
        QVERIFY(!m_f->search.isVisible());
        QCOMPARE(m_f->combo1->currentText(), QStringLiteral("Vuve"));
        QCOMPARE(m_f->profile.name, QStringLiteral("Vuve"));
    }

    void favouritesReadWithAnyLineEnd() {
        m_f->search.hide();
        QFile f(m_f->data() + "Family.fav");
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("Vuve\rBea\nPaul");
        f.close();
        m_f->search.show();
        QCOMPARE(m_f->search.favourites(), (QStringList{"Bea", "Paul", "Vuve"}));
    }

    // Another program adds a favourite while the window is open: the window's add and delete
    // change the file as it is now, so that name stays.
    void favouritesAddedMeanwhileAreKept() {
        const QString file = m_f->data() + "Family.fav";
        selectRow(list(), 0);
        child<QPushButton>(&m_f->search, "btnAddToFav1")->click();
        QCOMPARE(readFile(file), QByteArray("Bea\r\n"));
        QFile other(file);
        QVERIFY(other.open(QIODevice::WriteOnly | QIODevice::Truncate));
        other.write("Bea\r\nPaul\r\n");
        other.close();
        selectRow(list(), 4);
        child<QPushButton>(&m_f->search, "btnAddToFav1")->click();
        QCOMPARE(readFile(file), QByteArray("Bea\r\nPaul\r\nVuve\r\n"));
        QCOMPARE(m_f->search.favourites(), (QStringList{"Bea", "Paul", "Vuve"}));
    }

    // A line that is no profile name is named, blocks no add, and is deleted from the list.
    void lineThatIsNoNameIsShownAndDeletable() {
        m_f->search.hide();
        const QString file = m_f->data() + "Family.fav";
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("Bea\r\nB\x1b"
                "ad\r\n");
        f.close();
        m_f->messages.clear();
        m_f->search.show();
        QVERIFY(!m_f->messages.isEmpty());
        QVERIFY2(m_f->messages.last().text.contains("Line 2 of " + file),
                 qPrintable(m_f->messages.last().text));
        QCOMPARE(m_f->search.favourites(), QStringList{"Bea"});
        selectRow(list(), 4);
        child<QPushButton>(&m_f->search, "btnAddToFav1")->click();
        QCOMPARE(readFile(file), QByteArray("Bea\r\nVuve\r\nB\x1b"
                                            "ad\r\n"));
        QCOMPARE(favourites()->count(), 3);
        QCOMPARE(favourites()->item(2)->text(), QStringLiteral("\"B\\x1bad\""));
        QFocusEvent in(QEvent::FocusIn);
        QApplication::sendEvent(favourites(), &in);
        favourites()->setCurrentRow(2);
        child<QToolButton>(&m_f->search, "btnDelFomFav1")->click();
        QCOMPARE(readFile(file), QByteArray("Bea\r\nVuve\r\n"));
    }

    // A favourites file that cannot be read is reported and left as it is, also when the
    // list's change would prune it. (Too large to be read, a failure that holds for root too.)
    void unreadableFavouritesAreReportedAndKept() {
        m_f->search.hide();
        const QString file = m_f->data() + "Family.fav";
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QVERIFY(f.resize(Favourites::kMaxFileBytes + 1));
        f.close();
        QVERIFY(m_f->actions->addProfile(ProfileInput{"Anton", Date{1, 2, 1980}, true}));
        m_f->messages.clear();
        m_f->search.show();
        QCOMPARE(QFileInfo(file).size(), Favourites::kMaxFileBytes + 1);
        QVERIFY(!m_f->messages.isEmpty());
        QVERIFY2(m_f->messages.last().text.contains(file), qPrintable(m_f->messages.last().text));
        // Nor does an add write over it.
        selectRow(list(), 0);
        child<QPushButton>(&m_f->search, "btnAddToFav1")->click();
        QCOMPARE(QFileInfo(file).size(), Favourites::kMaxFileBytes + 1);
    }
};

QTEST_MAIN(TestSearchWindow)
#include "test_search_window.moc"
