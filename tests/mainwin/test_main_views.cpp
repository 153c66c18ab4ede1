// The main window's views on a session of their own, with no main window around them: each
// follows the session's signals by itself, and what the user picks in it goes to the session.
#include "BaseSession.h"
#include "DayPanel.h"
#include "DiagramPanel.h"
#include "ImageControl.h"
#include "ProfilePanel.h"
#include "ProfileTable.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace vantrel;

namespace {

// A session on a base of two people, its today 14 December 2026, the first one selected.
struct SessionFixture {
    // The folder is declared before the session, so the session is destroyed first and the base's
    // file is still in place while that happens.
    QTemporaryDir folder;
    BaseSession session;

    // The base is made the way a real one is: rows are appended to a table, saved to a file and
    // opened by the session. A failure at any step ends the whole program through qFatal, so no
    // test runs on a half-made session.
    SessionFixture() {
        ProfileTable table;
        const auto add = [&](const char* name, int16_t day, int16_t month, int year, bool male) {
            ProfileRecord r;
            r.firstLast = QString::fromUtf8(name);
            r.day = day;
            r.month = month;
            r.year = year;
            r.male = male;
            return table.append(r).ok();
        };
        if (!add("Dora Vale", 17, 5, 1990, false) || !add("Emil Brandt", 3, 2, 1961, true))
            qFatal("cannot make the base");
        const QString data = folder.path() + QLatin1Char('/');
        if (!table.save(data + QStringLiteral("Two.VTX")).ok() ||
            !session.openBase(data, QStringLiteral("Two.VTX")).ok())
            qFatal("cannot open the base");
        // Today is fixed here instead of taken from the clock, because the day counts and cycle
        // values written out in the tests hold for this day only. Row 0 is Dora Vale and row 1
        // Emil Brandt, as the tests expect.
        session.setToday({14, 12, 2026});
        session.setCurrentDate({14, 12, 2026});
        session.selectProfile(session.profileList().idAt(0));
    }
};

// The search goes through all levels below the parent and needs both the type and the object name
// to match. A missing control ends the program, so callers use the result without checking for
// null.
template <typename T> T* child(QObject* parent, const char* name) {
    T* found = parent->findChild<T*>(QLatin1String(name));
    if (!found)
        qFatal("no %s", name);
    return found;
}

// The day panel on its own parents.
struct DayFixture : SessionFixture {
    // The base part of the fixture is built first, so the panel gets a session that already has a
    // date and a profile. The parent widgets stand above the panel because members are made in
    // this order and destroyed in reverse: they exist when the panel is built and outlive it.
    QWidget upper, profileGroup, dateGroup, diagramArea;
    DayPanel day{session, &upper, &profileGroup, &dateGroup, &diagramArea, nullptr};
};

// The profile panel on its own parents.
struct ProfileFixture : SessionFixture {
    QWidget upper, dateGroup;
    QGroupBox profileGroup;
    ProfilePanel panel{session, &upper, &profileGroup, &dateGroup, nullptr};
};

// The diagram panel on its own diagram area, with its pictures loaded.
struct DiagramFixture : SessionFixture {
    QWidget area;
    DiagramPanel panel{session, &area, nullptr};
    DiagramFixture() {
        QString missing;
        // The pictures have to be loaded before the first drawing. The text put into missing goes
        // into the message that ends the program.
        if (!panel.loadPictures(&missing))
            qFatal("no diagram pictures: %s", qPrintable(missing));
        panel.draw();
    }
    // The deep copy keeps the pixels of this moment, whatever is drawn into the control later, so
    // two diagrams can be compared.
    QImage diagram() { return child<ImageControl>(&area, "Image1")->image().copy(); }
};

} // namespace

// QtTest calls the private slots in the order of their declaration, initTestCase before the tests,
// and runs a test once for each row added by the slot of the same name with _data. Each test makes
// its own fixture, so nothing carries over.
class TestMainViews : public QObject {
    Q_OBJECT
private slots:
    // The expected texts hold English month names in day-month order; with the default locale set
    // here they do not depend on the system's language.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom)); }

    void dayPanelShowsTheSessionsDate_data();
    void dayPanelShowsTheSessionsDate();
    void dayPanelFollowsTheVisibleCycles();
    void dayPanelTellsTheSessionWhatTheUserPicks();
    void dayPanelLeavesItsTextsToTheComparison();
    void profilePanelShowsTheSelectedProfile_data();
    void profilePanelShowsTheSelectedProfile();
    void profilePanelTellsTheSessionWhatTheUserPicks();
    void profilePanelLeavesBothSidesToTheComparison();
    void diagramPanelDatesTheWeekLines();
    void diagramPanelFollowsTheVisibleCycles();
    void diagramPanelKeysMoveTheSessionsDate_data();
    void diagramPanelKeysMoveTheSessionsDate();
};

void TestMainViews::dayPanelShowsTheSessionsDate_data() {
    QTest::addColumn<Date>("date");
    QTest::addColumn<QString>("longDate");
    QTest::addColumn<QString>("shortDate");
    QTest::addColumn<QStringList>("values"); // physical, emotional, intellectual
    QTest::addColumn<bool>("todayEnabled");
    // Dora Vale, born 17 May 1990: 13,360 days on 14 December 2026, 13,408 on 31 January 2027.
    QTest::newRow("today") << Date{14, 12, 2026} << QStringLiteral("14 December, 2026")
                           << QStringLiteral("14 Dec 26") << QStringList{"-73", "78", "-81"}
                           << false;
    // Here the fraction shows that values are cut and not rounded: 13,408 leaves 22 of 23 days,
    // which gives -26.98, and the label has -26.
    QTest::newRow("another day") << Date{31, 1, 2027} << QStringLiteral("31 January, 2027")
                                 << QStringLiteral("31 Jan 27") << QStringList{"-26", "-78", "94"}
                                 << true;
}

void TestMainViews::dayPanelShowsTheSessionsDate() {
    QFETCH(Date, date);
    QFETCH(QString, longDate);
    QFETCH(QString, shortDate);
    QFETCH(QStringList, values);
    QFETCH(bool, todayEnabled);
    DayFixture f;
    f.session.setCurrentDate({1, 1, 2000}); // away first, so that the date changes
    f.session.setCurrentDate(date);
    QCOMPARE(child<QLabel>(&f.dateGroup, "CurrentCndDate1")->text(), longDate);
    QCOMPARE(child<QLabel>(&f.diagramArea, "DateLabelCur")->text(), shortDate);
    QCOMPARE(child<QCalendarWidget>(&f.upper, "CCalendar1")->selectedDate(), date.toQDate());
    QCOMPARE(child<QPushButton>(&f.dateGroup, "GoToday")->isEnabled(), todayEnabled);
    QCOMPARE(child<QLabel>(&f.profileGroup, "Prof1SP")->text(), values[0]);
    QCOMPARE(child<QLabel>(&f.profileGroup, "Prof1SE")->text(), values[1]);
    QCOMPARE(child<QLabel>(&f.profileGroup, "Prof1SN")->text(), values[2]);
}

void TestMainViews::dayPanelFollowsTheVisibleCycles() {
    DayFixture f;
    auto* mastery = child<QCheckBox>(&f.dateGroup, "ckbMastery");
    auto* physical = child<QCheckBox>(&f.profileGroup, "ckbPhys");
    // Both boxes are checked before the change as well, so the later checks prove that the panel
    // followed the session. Cycles go by index: 0 is physical and 3 is mastery.
    QVERIFY(!mastery->isChecked());
    QVERIFY(physical->isChecked());
    f.session.setCycleVisible(3, true);
    f.session.setCycleVisible(0, false);
    QVERIFY(mastery->isChecked());
    QVERIFY(!physical->isChecked());
}

void TestMainViews::dayPanelTellsTheSessionWhatTheUserPicks() {
    DayFixture f;
    // The session starts with the first three cycles visible; the click adds wisdom, the last of
    // the six.
    child<QCheckBox>(&f.dateGroup, "ckbWisdom")->click();
    QCOMPARE(f.session.visibleCycles(),
             (BaseSession::CycleSet{true, true, true, false, false, true}));
    // The date has to leave today before the button is pressed: on today GoToday is disabled, and
    // click() on a disabled button does nothing.
    child<QCalendarWidget>(&f.upper, "CCalendar1")->setSelectedDate(QDate(2027, 3, 9));
    QCOMPARE(f.session.currentDate(), (Date{9, 3, 2027}));
    QSignalSpy pressed(&f.day, &DayPanel::todayPressed);
    child<QPushButton>(&f.dateGroup, "GoToday")->click();
    QCOMPARE(pressed.size(), 1);
    QCOMPARE(f.session.currentDate(), (Date{14, 12, 2026}));
}

// In compare mode the current-date label shows the partner's birth date: a date change must
// not write over it.
void TestMainViews::dayPanelLeavesItsTextsToTheComparison() {
    DayFixture f;
    auto* label = child<QLabel>(&f.dateGroup, "CurrentCndDate1");
    f.session.setCompareMode(true);
    label->setText(QStringLiteral("3 February, 1961"));
    // The session takes the new date while the label keeps the comparison's text. Leaving compare
    // mode then has to bring the label up to the date that was set meanwhile.
    f.session.setCurrentDate({17, 5, 1990});
    QCOMPARE(label->text(), QStringLiteral("3 February, 1961"));
    f.session.setCompareMode(false);
    QCOMPARE(label->text(), QStringLiteral("17 May, 1990"));
}

void TestMainViews::profilePanelShowsTheSelectedProfile_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<Date>("date");
    QTest::addColumn<QString>("birth");
    QTest::addColumn<QString>("years");
    QTest::addColumn<QString>("days");
    // The years are the days over the mean length of a year, rounded to two places: 24,055 /
    // 365.25 is 65.859, shown as 65.86.
    QTest::newRow("Emil Brandt today")
        << 1 << Date{14, 12, 2026} << QStringLiteral("3 February, 1961") << QStringLiteral("65.86")
        << QStringLiteral("24055");
    QTest::newRow("Dora Vale today") << 0 << Date{14, 12, 2026} << QStringLiteral("17 May, 1990")
                                     << QStringLiteral("36.58") << QStringLiteral("13360");
    // A date before the birth counts back.
    QTest::newRow("before the birth") << 1 << Date{1, 1, 1950} << QStringLiteral("3 February, 1961")
                                      << QStringLiteral("-11.09") << QStringLiteral("-4051");
}

void TestMainViews::profilePanelShowsTheSelectedProfile() {
    QFETCH(int, row);
    QFETCH(Date, date);
    QFETCH(QString, birth);
    QFETCH(QString, years);
    QFETCH(QString, days);
    ProfileFixture f;
    // Row 0 is already selected by the fixture, so the other row goes first to make the second
    // call a real change. The date comes last because in the main window choosing a profile brings
    // today back.
    f.session.selectProfile(f.session.profileList().idAt(1 - row)); // the other one first
    f.session.selectProfile(f.session.profileList().idAt(row));
    f.session.setCurrentDate(date);
    QCOMPARE(child<QLabel>(&f.profileGroup, "ProfileDate1")->text(), birth);
    QCOMPARE(child<QLabel>(&f.profileGroup, "Years1")->text(), years);
    QCOMPARE(child<QLabel>(&f.profileGroup, "Days1")->text(), days);
    QCOMPARE(child<QComboBox>(&f.profileGroup, "Combo1")->currentIndex(), row);
}

void TestMainViews::profilePanelTellsTheSessionWhatTheUserPicks() {
    ProfileFixture f;
    auto* profiles = child<QComboBox>(&f.profileGroup, "Combo1");
    QCOMPARE(profiles->currentText(), QStringLiteral("Dora Vale"));
    // activated is emitted by hand because QComboBox sends it for a user's choice only, not when
    // the index is set from code.
    emit profiles->activated(1);
    QCOMPARE(f.session.profile().name, QStringLiteral("Emil Brandt"));
    QCOMPARE(child<QLabel>(&f.profileGroup, "ProfileDate1")->text(),
             QStringLiteral("3 February, 1961"));
    auto* partners = child<QComboBox>(&f.dateGroup, "Combo2");
    emit partners->activated(0);
    QCOMPARE(f.session.partner().name, QStringLiteral("Dora Vale"));
    // The other direction: a partner set in the session has to appear in the list.
    f.session.selectPartner(f.session.profileList().idAt(1));
    QCOMPARE(partners->currentText(), QStringLiteral("Emil Brandt"));
}

// In compare mode both sides show the comparison's profiles on today, whatever the date.
void TestMainViews::profilePanelLeavesBothSidesToTheComparison() {
    ProfileFixture f;
    f.session.setCompareMode(true);
    Profile first = f.session.profile();
    f.session.selectPartner(f.session.profileList().idAt(1));
    Profile partner = f.session.partner();
    // The comparison's profiles are set to today here by the test itself, then handed to the
    // panel; the session's date changes only afterwards.
    SetTargetDate(first, {14, 12, 2026});
    SetTargetDate(partner, {14, 12, 2026});
    f.panel.showCompared(first, partner);
    f.session.setCurrentDate({1, 1, 1950});
    QCOMPARE(child<QLabel>(&f.profileGroup, "Days1")->text(), QStringLiteral("13360"));
    QCOMPARE(child<QLabel>(&f.dateGroup, "Days2")->text(), QStringLiteral("24055"));
    QCOMPARE(child<QLabel>(&f.dateGroup, "Years2")->text(), QStringLiteral("65.86"));
    // Back out of compare mode, the left side shows the day again.
    f.session.setCompareMode(false);
    // Days from 17 May 1990 back to 1 January 1950, the date set while compare mode was on.
    QCOMPARE(child<QLabel>(&f.profileGroup, "Days1")->text(), QStringLiteral("-14746"));
}

// 14 December 2026 is a Monday: the week lines stand on the next four Mondays.
void TestMainViews::diagramPanelDatesTheWeekLines() {
    DiagramFixture f;
    const char* labels[4] = {"21 Dec 26", "28 Dec 26", "4 Jan 27", "11 Jan 27"};
    for (int k = 0; k < 4; ++k) {
        auto* label = child<QLabel>(&f.area, qPrintable(QStringLiteral("DateLabel%1").arg(k)));
        QCOMPARE(label->text(), QLatin1String(labels[k]));
        // One day takes 400 / 30 = 13.33 of the width and the result is cut to a whole number: the
        // first line, 7 days on, is at 93.33 + 62, so x is 155, and the second at 248.
        QCOMPARE(label->x(), int((7 + 7 * k) * 400.0 / 30 + 62));
    }
    QVERIFY(child<ImageControl>(&f.area, "Image1")
                ->accessibleDescription()
                .startsWith(QStringLiteral("14 December, 2026: physical -73, emotional 78, "
                                           "intellectual -81")));
}

void TestMainViews::diagramPanelFollowsTheVisibleCycles() {
    DiagramFixture f;
    const QImage primaries = f.diagram();
    f.session.setCycleVisible(4, true);
    const QImage withPassion = f.diagram();
    QVERIFY(withPassion != primaries);
    f.session.setCycleVisible(4, false);
    // Hiding the cycle again has to give the very same pixels, so nothing of the added curve may
    // stay behind.
    QCOMPARE(f.diagram(), primaries);
    // Another profile of the same day count would draw the same: a new birth draws anew.
    f.session.selectProfile(f.session.profileList().idAt(1));
    QVERIFY(f.diagram() != primaries);
}

void TestMainViews::diagramPanelKeysMoveTheSessionsDate_data() {
    QTest::addColumn<Date>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<Date>("to");
    QTest::newRow("right") << Date{14, 12, 2026} << int(Qt::Key_Right) << Date{15, 12, 2026};
    QTest::newRow("left") << Date{1, 1, 2027} << int(Qt::Key_Left) << Date{31, 12, 2026};
    // The page keys move by 30 days, the span of the diagram, and not by a month: 14 December plus
    // 30 days is 13 January.
    QTest::newRow("page down") << Date{14, 12, 2026} << int(Qt::Key_PageDown) << Date{13, 1, 2027};
    QTest::newRow("page up") << Date{14, 12, 2026} << int(Qt::Key_PageUp) << Date{14, 11, 2026};
    // The last year the steps reach: the date stays.
    QTest::newRow("past the range")
        << Date{31, 12, 2644} << int(Qt::Key_Right) << Date{31, 12, 2644};
}

void TestMainViews::diagramPanelKeysMoveTheSessionsDate() {
    QFETCH(Date, from);
    QFETCH(int, key);
    QFETCH(Date, to);
    DiagramFixture f;
    f.session.setCurrentDate(from);
    // The key goes straight to the diagram's control, and the check reads the session, so the
    // whole way from key to date is covered.
    QTest::keyClick(child<ImageControl>(&f.area, "Image1"), Qt::Key(key));
    QCOMPARE(f.session.currentDate(), to);
}

QTEST_MAIN(TestMainViews)
#include "test_main_views.moc"
