// The base windows from the main window: the menu items and tool buttons, adding a profile, the
// Search window taking a profile, the Database Manager, and the hints of the profile links.
#include "MainFormFixture.h"

#include "DateField.h"
#include "ModalDialog.h"
#include "ProfileLinks.h"
#include "UserMessages.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace vantrel;
using namespace vantrel::testing;

// Drives the main window through its widgets, which are looked up by object name, and checks what
// the window shows and stores. Each test builds its own MainFormFixture, writes one or more base
// files, and only then starts the window on one of them, so no window state passes between tests.
// Where a command opens a dialog, the test first registers a handler with onModal, then triggers
// the command and checks the main window afterwards. The message asker is the one thing shared
// across tests, so it is set before and reset after each of them.
class TestMainwinProfiles : public QObject {
    Q_OBJECT
private slots:
    // Answers every question with Yes, so no message box waits for a user in the middle of a test.
    void init() {
        setMessageAsker([](auto...) { return QMessageBox::Yes; });
    }
    void cleanup() { setMessageAsker({}); }

    void profileCommandsAreEnabled() {
        MainFormFixture f;
        f.writeBase("Family.VTX", samplePeople());
        QVERIFY(f.start("Family.VTX"));
        // The name is passed on as the failure text, so a failed run tells which of the commands
        // was disabled.
        for (const char* name :
             {"New1", "EditProfile1", "Delete1", "SearchforProfile1", "Database1"})
            QVERIFY2(f.find<QAction>(name)->isEnabled(), name);
        for (const char* name : {"Add1", "btnEditProfile1", "Del1", "SearchProfile1"})
            QVERIFY2(f.find<QToolButton>(name)->isEnabled(), name);
    }

    // A long base drops down 16 rows, not the whole screen.
    void profileListsDropDownSixteenRows() {
        MainFormFixture f;
        QList<Person> people;
        // Numbers are padded to three digits, giving "Person 000" to "Person 299", so text order
        // and number order agree. 300 rows are far more than the list may show at once.
        for (int i = 0; i < 300; ++i)
            people.append(
                {QStringLiteral("Person %1").arg(i, 3, 10, QLatin1Char('0')), {1, 1, 1980}, true});
        f.writeBase("Many.VTX", people);
        QVERIFY(f.start("Many.VTX", 150));
        auto* combo = f.find<QComboBox>("Combo1");
        combo->showPopup();
        QAbstractItemView* view = combo->view();
        // The popup may need some turns of the event loop to appear, so this polls instead of
        // checking once.
        QTRY_VERIFY(view->isVisible());
        // Integer division drops a partly visible row: with rows of 20 pixels, a viewport of 318
        // gives 15. That is why 15 is accepted as well as 16.
        const int rows = view->viewport()->height() / view->sizeHintForRow(0);
        // Closed before the check, because a failing QVERIFY2 returns at once and would leave the
        // popup open.
        combo->hidePopup();
        QVERIFY2(rows >= 15 && rows <= 16, qPrintable(QString::number(rows)));
        QCOMPARE(f.find<QComboBox>("Combo2")->maxVisibleItems(), 16);
    }

    void addingFromTheMenuSelectsTheNewProfile() {
        MainFormFixture f;
        f.writeBase("Family.VTX", samplePeople());
        QVERIFY(f.start("Family.VTX"));
        // Registered before the trigger, as the checks after it rely on the dialog having been
        // filled in and closed by then.
        onModal("AddProfile1", [](QDialog* d) {
            d->findChild<DateField*>("DateTimePicker1")->setDate(QDate(1985, 7, 4));
            d->findChild<QLineEdit*>("Edit1")->setText("Berta Lind");
            d->findChild<QPushButton*>("BitBtn1")->click();
        });
        const QString birthMoonBefore = f.find<QLabel>("LabelMoon1")->text();
        f.find<QAction>("New1")->trigger();
        auto* combo = f.find<QComboBox>("Combo1");
        // The four sample people plus the new one.
        QCOMPARE(combo->count(), 5);
        // The birth panel and the caption show the new profile.
        QVERIFY(f.window->windowTitle().endsWith(QStringLiteral(": Berta Lind")));
        QVERIFY(f.find<QLabel>("LabelMoon1")->text() != birthMoonBefore);
        QCOMPARE(combo->currentText(), QStringLiteral("Berta Lind"));
        QCOMPARE(f.window->selectedProfile().name, QStringLiteral("Berta Lind"));
        // Reads the base back from disk into a separate table, which proves that the new profile
        // was saved and not just added to the window's list.
        ProfileTable saved;
        QVERIFY(saved.load(ProgramFolder::dataFolder() + "Family.VTX").ok());
        QCOMPARE(saved.count(), 5);
    }

    void searchWindowTakesTheFirstProfile() {
        MainFormFixture f;
        f.writeBase("Family.VTX", samplePeople());
        QVERIFY(f.start("Family.VTX"));
        onModal("SearchForm1", [](QDialog* d) {
            QCOMPARE(d->findChild<QListView*>("ListBox1")->model()->rowCount(), 4);
            QVERIFY(!d->findChild<QPushButton*>("BitBtn2")->isEnabled());
            // "car" matches Carla Stone. No row is picked in the list, so BitBtn1 has to take the
            // first match by itself.
            QTest::keyClicks(d->findChild<QLineEdit*>("Edit1"), "car");
            d->findChild<QPushButton*>("BitBtn1")->click();
        });
        f.find<QToolButton>("SearchProfile1")->click();
        QCOMPARE(f.find<QComboBox>("Combo1")->currentText(), QStringLiteral("Carla Stone"));
        QCOMPARE(f.window->selectedProfile().name, QStringLiteral("Carla Stone"));
    }

    void managerLoadsAnotherBase() {
        MainFormFixture f;
        f.writeBase("Family.VTX", samplePeople());
        f.writeBase("Work.VTX", {{"Zed Quill", {1, 1, 1990}, true}});
        QVERIFY(f.start("Family.VTX"));
        onModal("frmBaseManager1", [](QDialog* d) {
            // Row 1 is Work.VTX, with Family.VTX above it.
            d->findChild<QListWidget*>("BasesListBox1")->setCurrentRow(1);
            d->findChild<QPushButton*>("btnLoad")->click();
        });
        f.find<QAction>("Database1")->trigger();
        // Work.VTX holds one person, so a count of 1 shows that the loaded base replaced the four
        // earlier profiles instead of joining them.
        QCOMPARE(f.find<QComboBox>("Combo1")->count(), 1);
        QCOMPARE(f.window->selectedProfile().name, QStringLiteral("Zed Quill"));
        QCOMPARE(CurrentBaseName(), QStringLiteral("Work.VTX"));
    }

    // The status line shows a base name whole where the bar has room for it, shortens only one
    // longer than that, and its hint always shows all of it.
    void baseNameFitsTheStatusLine_data() {
        // Column names and types must match the QFETCH lines in the test, which runs once for each
        // row added here.
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("whole");
        QTest::newRow("wider than the old panel") << QStringLiteral("Sample Friends.VTX") << true;
        QTest::newRow("long") << QStringLiteral("Familie und Freunde aus der Nachbarschaft.VTX")
                              << true;
        QTest::newRow("longer than the bar")
            << QStringLiteral("Familie und Freunde aus der Nachbarschaft, der Schule, dem Verein "
                              "und von der Arbeit.VTX")
            << false;
    }
    void baseNameFitsTheStatusLine() {
        QFETCH(QString, name);
        QFETCH(bool, whole);
        MainFormFixture f;
        f.writeBase(name, samplePeople());
        QVERIFY(f.start(name));
        auto* status = f.find<QLabel>("StatusPanel1");
        QCOMPARE(status->toolTip(), name);
        // Compares two booleans, so a row fails both when a fitting name is shortened and when the
        // overlong one is shown whole.
        QCOMPARE(status->text() == name, whole);
        QVERIFY(status->fontMetrics().horizontalAdvance(status->text()) <= status->width());
        // The hints keep a third of the bar.
        QVERIFY(f.find<QLabel>("StatusPanel0")->width() >= f.window->width() / 4);
    }

    void linkHintsFollowTheSelectedProfile() {
        MainFormFixture f;
        f.writeBase("Dating.VTX", samplePeople());
        QVERIFY(f.start("Dating.VTX"));
        auto* combo = f.find<QComboBox>("Combo1");
        combo->setCurrentIndex(1);
        // QComboBox emits activated only for a choice made by the user, not for setCurrentIndex,
        // so the signal is sent by hand.
        emit combo->activated(1);
        // The expected hints come from the name and the base alone, through profileLinksOf, so the
        // test checks that the window passes on the selected profile rather than the exact
        // wording.
        Profile p;
        p.name = "Bruno Marsh";
        const ProfileLinks links = profileLinksOf(p, "Dating.VTX", memberSiteOfBuild());
        QCOMPARE(f.find<QToolButton>("btnFoto1")->toolTip(), links.photoHint);
        QCOMPARE(f.find<QToolButton>("btnProfDescr1")->toolTip(), links.descriptionHint);
        // QString::contains is true for an empty argument, so the check makes sense only when the
        // build has an access parameter. When it has one, the hint must not show it.
        if (!memberSiteOfBuild().accessParameter.isEmpty())
            QVERIFY(!f.find<QToolButton>("btnFoto1")
                         ->toolTip()
                         .contains(memberSiteOfBuild().accessParameter));
    }
};

// Supplies main() with the application object the widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(TestMainwinProfiles)
#include "test_mainwin_profiles.moc"
