// The main window driven through its controls' object names: start-up with good and bad
// bases, profile selection, date navigation to the range ends, automatic stepping, dragging
// over the diagram, the menus and the status line.
#include "DateField.h"
#include "MainFormFixture.h"
#include "ModalDialog.h"
#include "TypeDate.h"

#include "BgrColour.h"
#include "CurrentSettings.h"
#include "DateFormats.h"
#include "FakeOscarServer.h"
#include "IcqSession.h"
#include "ImageControl.h"
#include "LanguageLocale.h"
#include "LanguageRefresh.h"
#include "SkyPictures.h"
#include "StartUp.h"
#include "Uconstants.h"
#include "Ugraph.h"
#include "Uzodiac.h"
#include "frmICQ_UserHistory1.h"
#include "frmICQsearch1.h"

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStatusTipEvent>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

using namespace vantrel;
using namespace vantrel::testing;

// QtTest keeps the values of a data column as meta types, so Date has to be declared as one,
// outside any namespace and before the first addColumn of Date.
Q_DECLARE_METATYPE(vantrel::Date)

namespace {
// The arguments run from year to day, while Date itself is filled from day to year: d(2026, 12,
// 14) is the same as Date{14, 12, 2026}. Both forms are used in the tests, so mind the order when
// adding a row.
Date d(int year, int month, int day) {
    return {day, month, year};
}
// The date is read from the calendar on the window and not from the session, so a check with it
// also proves that the view was brought up to date.
Date calendarOf(const MainFormFixture& f) {
    return Date::fromQDate(f.find<QCalendarWidget>("CCalendar1")->selectedDate());
}
QString text(const MainFormFixture& f, const char* label) {
    return f.find<QLabel>(label)->text();
}
} // namespace

// A test on the main window first writes its bases and settings and then calls start, whose
// arguments are the stored base name and list position. start returns false when no base could be
// opened. Settings that have to be in force from the beginning must therefore be written before
// that call.
class TestMainForm : public QObject {
    Q_OBJECT
private slots:
    void startShowsTheStoredProfileToday();
    void closingTheMainWindowEndsTheProgram();
    void viewsFollowTheSessionAlone();
    void storedPositionOfTheList_data();
    void storedPositionOfTheList();
    void emptyBase();
    void baseThatCannotBeOpened_data();
    void baseThatCannotBeOpened();
    void anotherBaseChosenAtStart();
    void colourOfTheDayStaysReadable();
    void signsOutsideTheYearTable();
    void hintsAndCaptions_data();
    void hintsAndCaptions();
    void menuKeys_data();
    void menuKeys();
    void calendarShowsSixWeeks();
    void menuItemsHaveKeysOfTheirOwn_data();
    void menuItemsHaveKeysOfTheirOwn();
    void typedDateKeepsItsFourDigitYear();
    void pressedTogglesAreSeen();
    void leapDayProfile();
    void navigation_data();
    void navigation();
    void dragShowsThePointedDayAndRestores();
    void dragStartingOn31January();
    void pressWhileAutoStepping();
    void automaticStepping();
    void weekLabelsFollowTheWeekStart();
    void exitWritesTheListPositionCloseDoesNot();
    void menusAndToolBar();
    void menuAndToolBarShareTheirCommands_data();
    void menuAndToolBarShareTheirCommands();
    void hintsGoToTheStatusLine();
    void commandsOpenTheirWindows_data();
    void commandsOpenTheirWindows();
    void icqButtonShowsTheIcqWindow();
    void firstStartSeedsTheSampleBase();
    void languageMenuChangesTheTexts();
};

void TestMainForm::startShowsTheStoredProfileToday() {
    MainFormFixture f;
    f.writeBase(QStringLiteral("People.VTX"), samplePeople());
    // The stored position 1 selects Bruno Marsh, the second of the four sample people. Set Today
    // is disabled further down because the program starts on today.
    QVERIFY(f.start(QStringLiteral("People.VTX"), 1));
    QCOMPARE(f.find<QComboBox>("Combo1")->count(), 4);
    QCOMPARE(f.find<QComboBox>("Combo1")->currentText(), QStringLiteral("Bruno Marsh"));
    QCOMPARE(calendarOf(f), d(2026, 12, 14));
    QVERIFY(!f.find<QPushButton>("GoToday")->isEnabled());
    QCOMPARE(text(f, "Days1"), QString::number(DayCountBetween(d(1990, 5, 17), d(2026, 12, 14))));
    // The count is written out here on purpose: 13,360 days from 17 May 1990 to 14 December 2026.
    // The check of Days1 takes it from DayCountBetween, so the two checks together hold the label
    // and the function to the same number.
    QCOMPARE(text(f, "Prof1SP"), QString::number(CycleDisplayValue(CycleKind::Physical, 13360)));
    QCOMPARE(text(f, "StatusPanel1"), QStringLiteral("People.VTX"));
    QVERIFY(f.window->windowTitle().endsWith(QStringLiteral(": Bruno Marsh")));
    // The diagram was drawn from today, and its first column is the current day.
    const QImage& diagram = f.find<ImageControl>("Image1")->image();
    QCOMPARE(diagram.size(), QSize(400, 100));
    QVERIFY(f.errors.isEmpty());
    // One step forward enables Set Today again.
    f.find<QToolButton>("FFFsbtn")->click();
    QVERIFY(f.find<QPushButton>("GoToday")->isEnabled());
    f.find<QPushButton>("GoToday")->click();
    QCOMPARE(calendarOf(f), d(2026, 12, 14));
}

// Nothing but the session is told: its date, its cycles and its profile reach every view.
void TestMainForm::viewsFollowTheSessionAlone() {
    MainFormFixture f;
    f.writeBase(QStringLiteral("People.VTX"), samplePeople());
    QVERIFY(f.start(QStringLiteral("People.VTX"), 1)); // Bruno Marsh, born 17 May 1990
    // The test changes this session directly and touches no control, so whatever changes in the
    // window has come through the session's signals.
    BaseSession& session = f.window->session();
    const QImage before = f.find<ImageControl>("Image1")->image();

    session.setCurrentDate({15, 3, 2027});
    QCOMPARE(calendarOf(f), d(2027, 3, 15));
    // 15 March 2027 is 91 days after today, 17 in December, 31, 28 and 15, and 13,360 + 91 is
    // 13,451.
    QCOMPARE(text(f, "Days1"), QStringLiteral("13451"));
    QCOMPARE(text(f, "Prof1SP"), QString::number(CycleDisplayValue(CycleKind::Physical, 13451)));
    QVERIFY(text(f, "CurrentCndDate1").contains(QStringLiteral("2027")));
    QVERIFY(f.find<QPushButton>("GoToday")->isEnabled());
    const QImage march = f.find<ImageControl>("Image1")->image();
    QVERIFY(march != before);

    session.setCycleVisible(int(CycleKind::Mastery), true);
    QVERIFY(f.find<QCheckBox>("ckbMastery")->isChecked());
    // The picture is compared with the one of the same date, so only the added mastery curve can
    // make the difference.
    QVERIFY(f.find<ImageControl>("Image1")->image() != march);

    // A profile chosen in the session: the list, the birth panel, today and the caption.
    session.selectProfile(session.profileList().findId(QStringLiteral("Carla Stone")));
    QCOMPARE(f.find<QComboBox>("Combo1")->currentText(), QStringLiteral("Carla Stone"));
    // Choosing a profile also takes the date back from March to today; the 18,730 days below run
    // from 3 September 1975 to 14 December 2026.
    QCOMPARE(calendarOf(f), d(2026, 12, 14));
    QCOMPARE(text(f, "Days1"), QStringLiteral("18730"));
    QVERIFY(text(f, "ProfileDate1").contains(QStringLiteral("1975")));
    QVERIFY(f.window->windowTitle().endsWith(QStringLiteral(": Carla Stone")));
}

void TestMainForm::storedPositionOfTheList_data() {
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("selected");
    // The sample base has four people, so the valid positions are 0 to 3. Any other stored number,
    // too large or negative, has to fall back to the first profile and must not leave the window
    // without one.
    QTest::newRow("a position of the list") << 3 << 3;
    QTest::newRow("past the end selects the first") << 99 << 0;
    QTest::newRow("none stored by an empty list") << -1 << 0;
}

void TestMainForm::storedPositionOfTheList() {
    QFETCH(int, stored);
    QFETCH(int, selected);
    MainFormFixture f;
    f.writeBase(QStringLiteral("People.VTX"), samplePeople());
    QVERIFY(f.start(QStringLiteral("People.VTX"), stored));
    QCOMPARE(f.find<QComboBox>("Combo1")->currentIndex(), selected);
    QVERIFY(!text(f, "ProfileDate1").isEmpty());
    QVERIFY(!text(f, "Days1").isEmpty());
    // Choosing another entry in the list selects that profile.
    auto* combo = f.find<QComboBox>("Combo1");
    // setCurrentIndex only moves the list; the signal activated, which QComboBox sends for a
    // user's choice, is emitted by hand to complete the pick. Row 2 is Carla Stone, born 3
    // September 1975.
    combo->setCurrentIndex(2);
    emit combo->activated(2);
    QCOMPARE(text(f, "ProfileDate1"), FormatDate(d(1975, 9, 3), LongDatePictures(), 0));
}

void TestMainForm::emptyBase() {
    MainFormFixture f;
    f.writeBase(QStringLiteral("Empty.VTX"), {});
    QVERIFY(f.start(QStringLiteral("Empty.VTX")));
    auto* combo = f.find<QComboBox>("Combo1");
    QCOMPARE(combo->count(), 0);
    QCOMPARE(combo->property("dropDownWidth").toInt(), 25);
    QVERIFY(f.errors.isEmpty());
    // With nobody to draw, the diagram, its strip and the bars show the diagram's background,
    // never what their memory held.
    const QRgb background = bgrColour(uint32_t(currentSettings().cDIAGR)).rgb();
    for (const char* name : {"Image1", "Image2", "ImageBars"}) {
        // All three pictures are brought to one format first, so that pixel() gives opaque values
        // that compare directly with the background's.
        const QImage image =
            f.find<ImageControl>(name)->image().convertToFormat(QImage::Format_RGB32);
        // This check has to come before the loops: a null image has no rows, and the loops would
        // pass without looking at a single pixel.
        QVERIFY(!image.isNull());
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != background)
                    QFAIL(qPrintable(QStringLiteral("%1 at %2,%3").arg(name).arg(x).arg(y)));
    }
    // Navigation and the band search do nothing harmful without a profile.
    f.find<QToolButton>("FFFsbtn")->click();
    // The search for the next band and the click on the diagram, a press and a release, have no
    // profile to work on. There is no result to compare; the test only has to get through them.
    f.window->NextGreenZone1Click();
    f.find<ImageControl>("Image1")->setFocus();
    QTest::mouseClick(f.find<ImageControl>("Image1"), Qt::LeftButton, {}, QPoint(10, 10));
}

void TestMainForm::baseThatCannotBeOpened_data() {
    // Each row names a base that start cannot open for a different reason: no such file, a file
    // with other contents, and a name that leads to the folder.
    QTest::addColumn<QString>("baseName");
    QTest::addColumn<bool>("damaged");
    QTest::newRow("missing") << QStringLiteral("Missing.VTX") << false;
    QTest::newRow("damaged") << QStringLiteral("Broken.VTX") << true;
    QTest::newRow("stored empty: the folder itself") << QString() << false;
}

void TestMainForm::baseThatCannotBeOpened() {
    QFETCH(QString, baseName);
    QFETCH(bool, damaged);
    MainFormFixture f;
    if (damaged) {
        // The file is written past the program's own classes so that it exists without being a
        // base. It lives in this block, so it is closed and its text is on disk before start reads
        // it.
        QFile file(ProgramFolder::dataFolder() + baseName);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a base at all");
    }
    // Declining the Database Manager ends the program.
    f.answer = QMessageBox::No;
    QVERIFY(!f.start(baseName));
    // Two messages are expected, and the first has to name the base that failed, followed by a
    // line break and more text.
    QCOMPARE(f.errors.size(), 2);
    QVERIFY(f.errors[0].startsWith(QStringLiteral("Error: Cannot open %1\n").arg(baseName)));
    QTRY_VERIFY(!f.window->isVisible()); // the window closes, which ends the program
    // A failed start must not replace the stored name.
    QCOMPARE(ReadStringSetting(QStringLiteral("sBaseName")), baseName);
}

// The Database Manager offered at start gets the user back in with another base, which the
// next start opens.
void TestMainForm::anotherBaseChosenAtStart() {
    MainFormFixture f;
    f.writeBase(QStringLiteral("People.VTX"), samplePeople());
    // The handler has to be registered before start, because the dialog opens inside that call and
    // blocks it until it is closed. It picks the base from the list and presses the load button,
    // as the user would; start then goes on with that base.
    onModal(QStringLiteral("frmBaseManager1"), [](QDialog* d) {
        auto* list = d->findChild<QListWidget*>(QStringLiteral("BasesListBox1"));
        list->setCurrentItem(
            list->findItems(QStringLiteral("People.VTX"), Qt::MatchExactly).value(0));
        d->findChild<QPushButton*>(QStringLiteral("btnLoad"))->click();
    });
    // start is given a base that does not exist and still returns true, because the one picked in
    // the dialog was opened. The first person of the new base is then selected.
    QVERIFY(f.start(QStringLiteral("Missing.VTX")));
    QCOMPARE(f.find<QComboBox>("Combo1")->currentText(), QStringLiteral("Anna Leap"));
    QCOMPARE(ReadStringSetting(QStringLiteral("sBaseName")), QStringLiteral("People.VTX"));
    QVERIFY(f.window->isVisible());
}

// The colour of the day's captions are dark on light colours and light on dark ones.
void TestMainForm::colourOfTheDayStaysReadable() {
    MainFormFixture f;
    f.writeBase(QStringLiteral("People.VTX"), samplePeople());
    QVERIFY(f.start(QStringLiteral("People.VTX"), 0));
    auto* panel = f.find<QWidget>("ColorPanel1");
    int light = 0;
    int dark = 0;
    // The first round looks at today and each click at the end moves on one day, so 60 days in a
    // row are checked.
    for (int day = 0; day < 60; ++day) {
        const QColor colour = panel->palette().color(QPalette::Window);
        // The weights add up to 1000, so the limit of 150,000 stands for a brightness of 150 out
        // of 255. Yellow has (299 + 587) * 255 = 225,930 and is light; pure green has 587 * 255 =
        // 149,685 and is just dark.
        const bool isLight =
            299 * colour.red() + 587 * colour.green() + 114 * colour.blue() > 150'000;
        (isLight ? light : dark) += 1;
        QCOMPARE(f.find<QLabel>("ColorLabel1")->styleSheet(),
                 isLight ? QStringLiteral("color: black") : QStringLiteral("color: white"));
        // This label takes the opposite colour of the first one: white on days with a light
        // colour, black on days with a dark one.
        QCOMPARE(f.find<QLabel>("TheDayLabel2")->styleSheet(),
                 isLight ? QStringLiteral("color: white") : QStringLiteral("color: black"));
        f.find<QToolButton>("FFFsbtn")->click();
    }
    // Both kinds have to occur within the 60 days; otherwise one half of the rule would have gone
    // unchecked.
    QVERIFY(light > 0 && dark > 0);
}

// A birth year outside the year table: the western sign is shown, the Chinese pictures are
// cleared (not left with the previous person's signs) and the error says what it means.
void TestMainForm::signsOutsideTheYearTable() {
    MainFormFixture f;
    f.writeBase(QStringLiteral("Old.VTX"), {{QStringLiteral("Anna Leap"), {29, 2, 2000}, false},
                                            {QStringLiteral("Zeno Old"), {15, 6, 1600}, true}});
    // The start is made on the person with a year inside the table, so the Chinese pictures are
    // filled and there is something to clear.
    QVERIFY(f.start(QStringLiteral("Old.VTX"), 0));
    auto* animal = f.find<ImageControl>("ChZodIm1");
    auto* element = f.find<ImageControl>("ChEIm1");
    const QImage animalBefore = animal->image();
    const QString elementHint = element->toolTip();
    QVERIFY(f.errors.isEmpty());
    auto* combo = f.find<QComboBox>("Combo1");
    combo->setCurrentIndex(1);
    emit combo->activated(1);
    QCOMPARE(f.window->selectedProfile().name, QStringLiteral("Zeno Old"));
    // The western sign needs only day and month, 15 June, and so it is found even for the year
    // 1600.
    QCOMPARE(f.find<ImageControl>("ZodIm1")->toolTip(), Txt(ZodiacTextKey(6))); // Gemini
    QVERIFY(!f.find<ImageControl>("ZodIm1")->image().isNull());
    // The pictures and the hint must have been there before the change, or finding them empty now
    // would prove nothing.
    QVERIFY(!animalBefore.isNull() && !elementHint.isEmpty());
    QVERIFY(animal->image().isNull());
    QVERIFY(element->image().isNull());
    QCOMPARE(element->toolTip(), QString());
    QVERIFY(!f.errors.isEmpty());
    // The number in brackets is the position asked of the table: counted from 1645, the year 1600
    // gives -45. The message puts the range of years and the birth date in front of it.
    QCOMPARE(f.errors[0], QStringLiteral("Error: Signs and compatibility cover births from 1646 "
                                         "to 2644; 1600-06-15 lies outside these years. (List "
                                         "index out of bounds (-45))"));
}

void TestMainForm::hintsAndCaptions_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("tooltip");
    // The rows are made before the window of the test exists, so Txt reads the text table as it
    // stands then. Tests that switch the language put the table back for this reason.
    QTest::newRow("moon") << "MoonIm1" << Txt(QStringLiteral("Text.MoonPhaseForProfileBirthday"));
    QTest::newRow("best fit") << "btnBestFit"
                              << Txt(QStringLiteral("Text.BestCompatibilityDailog"));
    QTest::newRow("signum") << "btnSignum1" << QStringLiteral("Swap the two profiles");
}

void TestMainForm::hintsAndCaptions() {
    QFETCH(QString, control);
    QFETCH(QString, tooltip);
    MainFormFixture f;
    f.writeBase(QStringLiteral("People.VTX"), samplePeople());
    QVERIFY(f.start(QStringLiteral("People.VTX"), 0));
    // The control is looked up as a plain QWidget because the rows name controls of different
    // types. Only a push button has a caption of its own to compare, hence the cast further down.
    auto* widget = f.window->findChild<QWidget*>(control);
    QVERIFY(widget);
    QCOMPARE(widget->toolTip(), tooltip);
    if (auto* button = qobject_cast<QPushButton*>(widget))
        QVERIFY(button->text() != tooltip);
    // The compatibility box has one blank on each side, not two.
    QCOMPARE(f.find<QGroupBox>("CompareBox1")->title(),
             QStringLiteral(" Biorhythms Compatibility "));
}

void TestMainForm::menuKeys_data() {
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QStringList>("marked");
    QTest::newRow("English") << QStringList{"Profile", "Search", "Options", "Help"}
                             << QStringList{"&Profile", "&Search", "&Options", "&Help"};
    // Each title takes its first letter that no earlier title has. "Поиск" finds П taken and gets
    // о; "Помощь" finds П and о taken and gets м.
    QTest::newRow("Russian: two begin with the same letter")
        << QStringList{"Профиль", "Поиск", "Настройки", "Помощь"}
        << QStringList{"&Профиль", "П&оиск", "&Настройки", "По&мощь"};
    // An ampersand that belongs to the text is doubled so that it is shown and not read as a key
    // mark. R is then taken, and "Rest" moves on to e.
    QTest::newRow("an ampersand of the text")
        << QStringList{"R&D", "Rest"} << QStringList{"&R&&D", "R&est"};
}

void TestMainForm::menuKeys() {
    QFETCH(QStringList, titles);
    QFETCH(QStringList, marked);
    // withMenuKeys works on the titles alone, so this test needs no window.
    QCOMPARE(withMenuKeys(titles), marked);
}

// The calendar shows its weekday header and six whole weeks.
void TestMainForm::calendarShowsSixWeeks() {
    MainFormFixture f;
    f.writeBase(QStringLiteral("People.VTX"), samplePeople());
    QVERIFY(f.start(QStringLiteral("People.VTX"), 0));
    // This is the name Qt itself gives the table inside QCalendarWidget; the calendar offers no
    // public way to it. A Qt that named it otherwise would fail at the check for null below.
    auto* days = f.find<QCalendarWidget>("CCalendar1")
                     ->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"));
    QVERIFY(days);
    // Row 0 is the weekday header and rows 1 to 6 are the weeks.
    QCOMPARE(days->model()->rowCount(), 7);
    for (int row = 0; row < 7; ++row) {
        // A row counts as shown only if its top is not above the visible part and its bottom is
        // not below it. The height check after that rules out rows squeezed until the digits no
        // longer fit.
        QVERIFY2(days->rowViewportPosition(row) >= 0, qPrintable(QString::number(row)));
        QVERIFY2(days->rowViewportPosition(row) + days->rowHeight(row) <=
                     days->viewport()->height(),
                 qPrintable(QString::number(row)));
        QVERIFY(days->rowHeight(row) >= days->fontMetrics().height());
    }
}

// Digits typed into the calendar go into the program's date field: "11011600" (in the order of
// the locale) and Enter is 11 January 1600 (once it was 10 November 2600, read with
// a two-digit year), and the date refresh runs for it as for a double click. Escape drops what
// was typed.
void TestMainForm::typedDateKeepsItsFourDigitYear() {
    MainFormFixture f;
    f.writeBase(QStringLiteral("People.VTX"), samplePeople());
    QVERIFY(f.start(QStringLiteral("People.VTX"), 2)); // Carla Stone, born 3 September 1975
    auto* days = f.find<QCalendarWidget>("CCalendar1")
                     ->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"));
    auto* field = f.find<DateField>("CalendarDateField");
    // The digits are sent to the calendar's table and not to the field: typing there is what opens
    // the field. digitsInOrder arranges day, month and year by the field's own sections, so the
    // test holds for locales with another order.
    QTest::keyClicks(days, digitsInOrder(field->sections(), 11, 1, 1600));
    QVERIFY(field->isVisible());
    QTest::keyClick(field, Qt::Key_Return);
    QVERIFY(!field->isVisible());
    QCOMPARE(calendarOf(f), d(1600, 1, 11));
    // Days from birth to the date: 1600-01-11 lies 137,201 days before 1975-09-03.
    QCOMPARE(text(f, "Days1"), QStringLiteral("-137201"));

    // Only four digits are typed before Escape. The calendar has to keep the date accepted above,
    // not a date made from part of an entry.
    QTest::keyClicks(days, QStringLiteral("2412"));
    QTest::keyClick(field, Qt::Key_Escape);
    QVERIFY(!field->isVisible());
    QCOMPARE(calendarOf(f), d(1600, 1, 11));
}

// A step toggle that is down looks clearly unlike one that is up.
void TestMainForm::pressedTogglesAreSeen() {
    MainFormFixture f;
    f.writeBase(QStringLiteral("People.VTX"), samplePeople());
    QVERIFY(f.start(QStringLiteral("People.VTX"), 0));
    auto* toggle = f.find<QToolButton>("YFF1");
    // The button is drawn into a picture at each call, so the same function measures it up and
    // then down. The result is the mean lightness of its pixels, from 0 to 255.
    auto meanLightness = [toggle] {
        const QImage image = toggle->grab().toImage();
        qint64 sum = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                sum += QColor(image.pixel(x, y)).lightness();
        return sum / (image.width() * image.height());
    };
    const qint64 up = meanLightness();
    toggle->setChecked(true);
    const qint64 down = meanLightness();
    toggle->setChecked(false);
    // The direction does not matter, only the distance: a pressed button may be darker or lighter,
    // but by at least 40 of 255 on average.
    QVERIFY2(std::abs(up - down) >= 40, qPrintable(QStringLiteral("%1 %2").arg(up).arg(down)));
}

void TestMainForm::leapDayProfile() {
    MainFormFixture f;
    f.writeBase(QStringLiteral("People.VTX"), samplePeople());
    QVERIFY(f.start(QStringLiteral("People.VTX"), 0));
    QCOMPARE(f.find<QComboBox>("Combo1")->currentText(), QStringLiteral("Anna Leap"));
    QCOMPARE(text(f, "ProfileDate1"), FormatDate(d(2000, 2, 29), LongDatePictures(), 0));
    // The left side shows the signs of 29 February 2000: Pisces.
    QCOMPARE(f.find<ImageControl>("ZodIm1")->toolTip(), Txt(ZodiacTextKey(3)));
    QCOMPARE(calendarOf(f), d(2026, 12, 14));
}

void TestMainForm::navigation_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<Date>("from");
    QTest::addColumn<Date>("once");
    QTest::addColumn<Date>("twice");
    // When the target month lacks the day, the result goes back by a week: 31 February becomes 31
    // - 7 = 24 February. The second click starts from the 24th, so the 31st does not come back.
    QTest::newRow("month back from 31 March")
        << "MonthRR1" << d(2026, 3, 31) << d(2026, 2, 24) << d(2026, 1, 24);
    QTest::newRow("month back from 15 January")
        << "MonthRR1" << d(2026, 1, 15) << d(2025, 12, 15) << d(2025, 11, 15);
    QTest::newRow("month forward from 31 January")
        << "MonthFF1" << d(2026, 1, 31) << d(2026, 2, 24) << d(2026, 3, 24);
    // The same rule for years: 29 February 1999 does not exist, and 29 - 7 gives the 22nd, which
    // the next step keeps.
    QTest::newRow("year back from 29 February")
        << "YearRR1" << d(2000, 2, 29) << d(1999, 2, 22) << d(1998, 2, 22);
    QTest::newRow("year forward from 29 February")
        << "YearFF1" << d(2000, 2, 29) << d(2001, 2, 22) << d(2002, 2, 22);
    // A step back is taken from 1647 but not from 1646. So the first click reaches the last day of
    // 1646, and the second changes nothing.
    QTest::newRow("day back at the start of the range")
        << "RRRsbtn" << d(1647, 1, 1) << d(1646, 12, 31) << d(1646, 12, 31);
    // The upper end works the same way: the step into 2644 is taken, and the next one is not.
    QTest::newRow("day forward at the end of the range")
        << "FFFsbtn" << d(2643, 12, 31) << d(2644, 1, 1) << d(2644, 1, 1);
    QTest::newRow("year back stops in 1646")
        << "YearRR1" << d(1647, 6, 1) << d(1646, 6, 1) << d(1646, 6, 1);
}

void TestMainForm::navigation() {
    QFETCH(QString, button);
    QFETCH(Date, from);
    QFETCH(Date, once);
    QFETCH(Date, twice);
    MainFormFixture f;
    f.writeBase(QStringLiteral("People.VTX"), samplePeople());
    QVERIFY(f.start(QStringLiteral("People.VTX"), 1));
    f.window->setCalendarDate(from);
    // setCalendarDate is followed by SelectClick, which runs the refresh that a user's choice in
    // the calendar would start. The button then steps from a window that agrees with its calendar.
    f.window->SelectClick();
    auto* b = f.window->findChild<QToolButton*>(button);
    QVERIFY(b);
    b->click();
    // The dates are compared as ISO texts, so a failure prints both of them in readable form.
    QCOMPARE(calendarOf(f).toIso(), once.toIso());
    // The refresh ran: the day count follows the calendar.
    QCOMPARE(text(f, "Days1"), QString::number(DayCountBetween(d(1990, 5, 17), once)));
    b->click();
    QCOMPARE(calendarOf(f).toIso(), twice.toIso());
}

void TestMainForm::dragShowsThePointedDayAndRestores() {
    MainFormFixture f;
    f.writeBase(QStringLiteral("People.VTX"), samplePeople());
    QVERIFY(f.start(QStringLiteral("People.VTX"), 1));
    auto* image = f.find<ImageControl>("Image1");
    const int t0 = DayCountBetween(d(1990, 5, 17), d(2026, 12, 14));
    // A deep copy is kept because the picture has to be compared after the drag has moved on.
    const QImage before = image->image().copy();
    QTest::mousePress(image, Qt::LeftButton, {}, QPoint(0, 50));
    QCOMPARE(text(f, "Days1"), QString::number(t0));
    // The move is built by hand so that it carries the left button as held down. The diagram is
    // 400 wide for 30 days, so x = 399 gives 399 * 30 / 400 = 29.9, cut to day 29, the last one.
    QMouseEvent move(QEvent::MouseMove, QPointF(399, 50), image->mapToGlobal(QPointF(399, 50)),
                     Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(image, &move);
    QCOMPARE(text(f, "Days1"), QString::number(t0 + 29));
    QCOMPARE(text(f, "Prof1SP"), QString::number(CycleDisplayValue(CycleKind::Physical, t0 + 29)));
    QCOMPARE(image->image(), before); // the diagram keeps the days from the press
    // Letting go ends the look at another day: the date and the day count return to what they were
    // before the press.
    QTest::mouseRelease(image, Qt::LeftButton, {}, QPoint(399, 50));
    QCOMPARE(calendarOf(f), d(2026, 12, 14));
    QCOMPARE(text(f, "Days1"), QString::number(t0));
}

void TestMainForm::dragStartingOn31January() {
    MainFormFixture f;
    f.writeBase(QStringLiteral("People.VTX"), samplePeople());
    QVERIFY(f.start(QStringLiteral("People.VTX"), 1));
    f.window->setCalendarDate(d(2027, 1, 31));
    f.window->SelectClick();
    auto* image = f.find<ImageControl>("Image1");
    // The offset is added to the whole date and not to the day of the month: 40 * 30 / 400 is 3,
    // and three days after 31 January is 3 February.
    QTest::mousePress(image, Qt::LeftButton, {}, QPoint(40, 50)); // offset 3: 3 February
    QCOMPARE(calendarOf(f), d(2027, 2, 3));
    QMouseEvent move(QEvent::MouseMove, QPointF(200, 50), image->mapToGlobal(QPointF(200, 50)),
                     Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(image, &move);
    // x = 200 is offset 15, counted from 31 January where the drag began and not from the 3
    // February shown last.
    QCOMPARE(calendarOf(f), d(2027, 2, 15));
    QTest::mouseRelease(image, Qt::LeftButton, {}, QPoint(200, 50));
    QCOMPARE(calendarOf(f), d(2027, 1, 31));
}

void TestMainForm::pressWhileAutoStepping() {
    MainFormFixture f;
    f.writeBase(QStringLiteral("People.VTX"), samplePeople());
    // A negative nPOS is the pause between two steps in milliseconds, here one second. It has to
    // be in the settings before start.
    QVERIFY(WriteIntSetting(QStringLiteral("nPOS"), -1000)
                .ok()); // slow, so nothing steps during the test
    QVERIFY(f.start(QStringLiteral("People.VTX"), 1));
    auto* rrr = f.find<QToolButton>("RRR");
    rrr->click();
    QVERIFY(rrr->isChecked());
    const Date before = calendarOf(f);
    // Without stepping, x = 300 would point at day 22 of the diagram. While a step toggle is down,
    // the press must leave the date alone.
    QTest::mousePress(f.find<ImageControl>("Image1"), Qt::LeftButton, {}, QPoint(300, 50));
    QCOMPARE(calendarOf(f), before);
    // Pressing FFF releases RRR; a click on the colour panel releases FFF.
    f.find<QToolButton>("FFF")->click();
    QVERIFY(!rrr->isChecked());
    QVERIFY(f.find<QToolButton>("FFF")->isChecked());
    QTest::mouseClick(f.find<QFrame>("ColorPanel1"), Qt::LeftButton);
    QVERIFY(!f.find<QToolButton>("FFF")->isChecked());
    // With no toggle down, the timer has to stand still too, or the date would go on moving with
    // nothing pressed.
    QVERIFY(!f.find<QTimer>("DelayTimer1")->isActive());
}

void TestMainForm::automaticStepping() {
    MainFormFixture f;
    f.writeBase(QStringLiteral("People.VTX"), samplePeople());
    QVERIFY(WriteIntSetting(QStringLiteral("nPOS"), -200).ok());
    QVERIFY(f.start(QStringLiteral("People.VTX"), 1));
    auto* fff = f.find<QToolButton>("FFF");
    fff->click();
    auto* timer = f.find<QTimer>("DelayTimer1");
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 200);
    // The date stays on each day for about 200 ms, long enough for the repeated check to meet 15
    // December before the next step.
    QTRY_COMPARE_WITH_TIMEOUT(calendarOf(f), d(2026, 12, 15), 2000);
    fff->click(); // released: the timer stops
    QVERIFY(!timer->isActive());

    // With nPOS 0 the year toggles step at every idle moment.
    currentSettings().nPOS = 0;
    f.window->GoTodayClick();
    auto* yrr = f.find<QToolButton>("YRR1");
    yrr->click();
    // The check asks for 2024 or earlier and not for one exact year, since nobody can say how many
    // idle steps have passed when it looks.
    QTRY_VERIFY_WITH_TIMEOUT(calendarOf(f).year <= 2024, 2000);
    f.find<QToolButton>("YFF1")->click(); // releases YRR1
    QVERIFY(!yrr->isChecked());
    // The first click pressed YFF1 and released YRR1; this second one releases YFF1 itself, and
    // with no toggle left the idle stepping ends.
    f.find<QToolButton>("YFF1")->click();
    QVERIFY(!f.find<QTimer>("IdleStepper")->isActive());
}

void TestMainForm::weekLabelsFollowTheWeekStart() {
    for (int week : {0, 1}) {
        MainFormFixture f;
        f.writeBase(QStringLiteral("People.VTX"), samplePeople());
        // The setting is written before start in each round, and each round has a window of its
        // own. 0 begins the week on Monday and 1 on Sunday.
        QVERIFY(WriteIntSetting(QStringLiteral("nSWeek"), week).ok());
        QVERIFY(f.start(QStringLiteral("People.VTX"), 1)); // today is a Monday
        // From Monday, 14 December, the next Monday is 7 days on, the 21st, and the next Sunday 6
        // days on, the 20th. Both the place and the text of the label come from this number.
        const int first = week == 0 ? 7 : 6;
        auto* label = f.find<QLabel>("DateLabel0");
        QCOMPARE(label->x(), WeekLabelX(first));
        QCOMPARE(label->text(), FormatDate(d(2026, 12, 14 + first), ShortDatePictures(), 0));
        QCOMPARE(f.find<QCalendarWidget>("CCalendar1")->firstDayOfWeek(),
                 week == 0 ? Qt::Monday : Qt::Sunday);
    }
}

void TestMainForm::exitWritesTheListPositionCloseDoesNot() {
    {
        // The inner block ends the first window and its settings before the second fixture is
        // made.
        MainFormFixture f;
        f.writeBase(QStringLiteral("People.VTX"), samplePeople());
        QVERIFY(f.start(QStringLiteral("People.VTX"), 3));
        // The list moves to another row than the stored one, so a write at closing would show: 3
        // has to stay 3 here, and become 1 after the Exit command below.
        f.find<QComboBox>("Combo1")->setCurrentIndex(1);
        f.window->close();
        QCOMPARE(ReadIntSetting(QStringLiteral("nCombo")), 3);
    }
    MainFormFixture f;
    f.writeBase(QStringLiteral("People.VTX"), samplePeople());
    QVERIFY(f.start(QStringLiteral("People.VTX"), 3));
    f.find<QComboBox>("Combo1")->setCurrentIndex(1);
    f.window->findChild<QAction*>(QStringLiteral("Exit1"))->trigger();
    QCOMPARE(ReadIntSetting(QStringLiteral("nCombo")), 1);
    QVERIFY(!f.window->isVisible());
}

void TestMainForm::menusAndToolBar() {
    MainFormFixture f;
    f.writeBase(QStringLiteral("People.VTX"), samplePeople());
    QVERIFY(f.start(QStringLiteral("People.VTX"), 1));
    // The object names are what other code and the tests find the commands by, so a renamed action
    // fails here first. Adding a command means adding a row with its keys and its state after
    // start.
    const struct {
        const char* name;
        const char* shortcut;
        bool enabled;
    } items[] = {
        {"New1", "Ctrl+Alt+N", true},         {"EditProfile1", "Ctrl+Alt+E", true},
        {"Delete1", "Ctrl+Alt+D", true},      {"SearchforProfile1", "Ctrl+Alt+S", true},
        {"Compare1", "Ctrl+Alt+C", true},     {"Print1", "Ctrl+Alt+P", true},
        {"Exit1", "Ctrl+Alt+X", true},        {"NextGreenZone1", "Ctrl+Alt+G", true},
        {"NextRedZone1", "Ctrl+Alt+R", true}, {"Preferences1", "Ctrl+F9", true},
        {"Database1", "Ctrl+F10", true},      {"HoroscopeCorrelations1", "Ctrl+F3", true},
        {"VantrelHelp1", "F1", true},         {"ThisdayinaHistory1", "Ctrl+Alt+H", true},
        {"About1", "Ctrl+F1", true},
    };
    for (const auto& item : items) {
        auto* a = f.window->findChild<QAction*>(QString::fromLatin1(item.name));
        QVERIFY2(a, item.name);
        QCOMPARE(a->shortcut(), QKeySequence(QString::fromLatin1(item.shortcut)));
        QCOMPARE(a->isEnabled(), item.enabled);
    }
    QStringList order;
    auto* toolBar = f.find<QToolBar>("ToolBar1");
    // The tool bar is turned into one line of names, with a bar for each separator, so a failure
    // shows the whole order at once.
    for (QAction* a : toolBar->actions())
        order << (a->isSeparator() ? QStringLiteral("|")
                                   : toolBar->widgetForAction(a)->objectName());
    QCOMPARE(
        order.join(QLatin1Char(' ')),
        QStringLiteral("Add1 btnEditProfile1 Del1 | btnCompare1 btnCompGraph1 SearchProfile1 | "
                       "btnOpenICQ1 | btnSave1 btnPrint1 btnPref1 btnCalc1 | btnAbout1 "
                       "HelpToolButton1 | btnExit1"));
    // Next green band from the menu lands on the first day of a green band.
    f.window->findChild<QAction*>(QStringLiteral("NextGreenZone1"))->trigger();
    // The day the search stopped at has to be green and the day before it not, which makes it the
    // first day of the band. The last check rules out a band that lies before today.
    const int t = DayCountBetween(d(1990, 5, 17), calendarOf(f));
    QCOMPARE(WholeDayBand(t), BandState::Green);
    QVERIFY(WholeDayBand(t - 1) != BandState::Green);
    QVERIFY(calendarOf(f) > d(2026, 12, 14));
}

// Each row pairs the object name of a menu action with that of its tool button. The two names
// differ, so the link cannot be found by name and is checked through the action itself.
void TestMainForm::menuAndToolBarShareTheirCommands_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("button");
    QTest::newRow("add") << "New1"
                         << "Add1";
    QTest::newRow("edit") << "EditProfile1"
                          << "btnEditProfile1";
    QTest::newRow("delete") << "Delete1"
                            << "Del1";
    QTest::newRow("search") << "SearchforProfile1"
                            << "SearchProfile1";
    QTest::newRow("compare") << "Compare1"
                             << "btnCompare1";
    QTest::newRow("print") << "Print1"
                           << "btnPrint1";
    QTest::newRow("options") << "Preferences1"
                             << "btnPref1";
    QTest::newRow("help") << "VantrelHelp1"
                          << "HelpToolButton1";
    QTest::newRow("about") << "About1"
                           << "btnAbout1";
    QTest::newRow("exit") << "Exit1"
                          << "btnExit1";
}

// One action per command: the tool button and the menu item are enabled, checked and
// translated together, and a click on either runs the same handler.
void TestMainForm::menuAndToolBarShareTheirCommands() {
    QFETCH(QString, action);
    QFETCH(QString, button);
    MainFormFixture f;
    f.writeBase(QStringLiteral("People.VTX"), samplePeople());
    QVERIFY(f.start(QStringLiteral("People.VTX"), 1));
    auto* item = f.window->findChild<QAction*>(action);
    auto* tool = f.window->findChild<QToolButton*>(button);
    QVERIFY(item && tool);
    // This check carries the test: QToolButton takes text, hint and state from its default action
    // and triggers it on a click. The later checks then only confirm that the shared action has
    // texts.
    QCOMPARE(tool->defaultAction(), item);
    QVERIFY(!item->text().isEmpty());
    QVERIFY(!tool->toolTip().isEmpty());
    QCOMPARE(tool->isEnabled(), item->isEnabled());
}

// The ICQ window is made once; closing it only hides it, and the button shows the same one.
void TestMainForm::icqButtonShowsTheIcqWindow() {
    MainFormFixture f;
    f.writeBase(QStringLiteral("People.VTX"), samplePeople());
    QVERIFY(f.start(QStringLiteral("People.VTX"), 1));
    // Made at start, with the connection settings in force; the Options' OK gives it new ones.
    QVERIFY(f.window->findChild<QWidget*>(QStringLiteral("frmICQsearch1")));
    auto* session = f.window->findChild<icq::IcqSession*>();
    QVERIFY(session);
    CurrentSettings& s = currentSettings();
    QCOMPARE(session->client().UIN(), quint32(s.nCQ_UIN));
    // The settings belong to the whole program and not to this window, so they are copied here and
    // put back after the check, or the next test would start with the changed account.
    const CurrentSettings kept = s;
    s.nCQ_UIN = 123456;
    s.sCQ_Server = QStringLiteral("login.example.org");
    // ApplyOptions stands in for OK in the Options window. It has to hand the new account and
    // server to the client that already exists.
    f.window->ApplyOptions(false);
    QCOMPARE(session->client().UIN(), 123456u);
    QCOMPARE(session->client().ICQServer(), QStringLiteral("login.example.org"));
    s = kept;
    auto* action = f.window->findChild<QAction*>(QStringLiteral("btnOpenICQ1Action"));
    QVERIFY(action && action->isEnabled());
    action->trigger();
    auto* icq = f.window->findChild<QWidget*>(QStringLiteral("frmICQsearch1"));
    QVERIFY(icq && icq->isVisible());
    QCOMPARE(icq->width(), 577);
    // close() may return false when the window refuses the event and hides itself instead. Either
    // answer is accepted here; what counts is the next line, that it is no longer visible.
    QVERIFY(icq->close() == false || !icq->isVisible());
    QVERIFY(!icq->isVisible());
    action->trigger();
    // The count shows that a second press brought the hidden window back and made no new one.
    QCOMPARE(f.window->findChildren<QWidget*>(QStringLiteral("frmICQsearch1")).size(), 1);
    QVERIFY(icq->isVisible());
}

// A history window open and the account signed on: closing the main window signs off, hides
// every other window and ends the program.
void TestMainForm::closingTheMainWindowEndsTheProgram() {
    MainFormFixture f;
    f.writeBase(QStringLiteral("People.VTX"), samplePeople());
    QVERIFY(f.start(QStringLiteral("People.VTX"), 0));
    icq::test::FakeOscarServer server;
    // The port is known only once the server is started, so the client gets its settings after
    // that.
    QVERIFY(server.start());
    server.accounts[100200].password = "pw";
    f.window->findChild<QAction*>(QStringLiteral("btnOpenICQ1Action"))->trigger();
    auto* session = f.window->findChild<icq::IcqSession*>();
    icq::TICQClient& client = session->client();
    client.setICQServer(QStringLiteral("127.0.0.1"));
    client.setICQPort(server.port());
    client.setUIN(100200);
    client.setPassword(QStringLiteral("pw"));
    client.setProxyType(icq::P_NONE);
    // The spy is attached before Login, so the signal cannot be missed; the wait below gives up
    // after five seconds.
    QSignalSpy loggedIn(&client, &icq::TICQClient::OnLogin);
    client.Login(icq::S_ONLINE);
    QVERIFY(loggedIn.wait(5000));
    auto* icqWindow = f.window->findChild<icq::TfrmICQsearch1*>();
    // A window opened from the ICQ window is needed as well: it is one more top-level window that
    // could keep the program alive after the main one is gone.
    QWidget* history =
        icqWindow->OpenUserHistory(QStringLiteral("100200"), QStringLiteral("300400"));
    QVERIFY(history && history->isVisible() && icqWindow->isVisible());
    // The signal has to come exactly once, although closing also signs off and hides the other
    // windows on the way.
    QSignalSpy ended(f.window.get(), &TMainForm1::programEnded);
    f.window->close();
    QCOMPARE(ended.count(), 1);
    QVERIFY(!client.LoggedIn());
    QVERIFY(!history->isVisible());
    QVERIFY(!icqWindow->isVisible());
    // The last check goes through every top-level window of the program, so a window added later
    // is covered without a change here. The name of one left open is printed.
    for (QWidget* w : QApplication::topLevelWidgets())
        QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
}

void TestMainForm::commandsOpenTheirWindows_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("window");
    QTest::newRow("add profile") << "New1"
                                 << "AddProfile1";
    // Adding and editing share one window, so two commands expect the same name.
    QTest::newRow("edit profile") << "EditProfile1"
                                  << "AddProfile1";
    QTest::newRow("search") << "SearchforProfile1"
                            << "SearchForm1";
    QTest::newRow("database manager") << "Database1"
                                      << "frmBaseManager1";
    QTest::newRow("report") << "GenerateReport1"
                            << "HReport1";
    QTest::newRow("export calendar") << "ExportCalendar1"
                                     << "frmExportCalendar1";
    QTest::newRow("preferences") << "Preferences1"
                                 << "OptionsForm1";
    QTest::newRow("history") << "ThisdayinaHistory1"
                             << "History1";
    QTest::newRow("about") << "About1"
                           << "AboutForm1";
    QTest::newRow("correlations") << "HoroscopeCorrelations1"
                                  << "frmCorrTables1";
    // This row and the next name a button and not an action; the test tries an action first, then
    // a tool button, then a push button.
    QTest::newRow("best fit") << "btnBestFit"
                              << "BestFitForm1";
    QTest::newRow("calculator") << "btnCalc1"
                                << "Calculator1";
}

// Each command that opens a window opens its own over the main window.
void TestMainForm::commandsOpenTheirWindows() {
    QFETCH(QString, command);
    QFETCH(QString, window);
    MainFormFixture f;
    f.writeBase(QStringLiteral("People.VTX"), samplePeople());
    QVERIFY(f.start(QStringLiteral("People.VTX"), 1));
    QString opened;
    // Modal windows block in exec(): note which one came up and close it.
    QTimer::singleShot(0, [&] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            opened = w->objectName();
            w->close();
        }
    });
    if (auto* action = f.window->findChild<QAction*>(command)) {
        action->trigger();
    } else if (auto* tool = f.window->findChild<QToolButton*>(command)) {
        tool->click();
    } else {
        auto* button = f.find<QPushButton>(command.toLatin1().constData());
        button->click();
        // The window behind this button is not modal: click() returns with it open, so its name is
        // read here and not by the timer.
        auto* shown = f.window->findChild<QWidget*>(window);
        QVERIFY(shown && shown->isVisible());
        opened = shown->objectName();
        shown->close();
    }
    // The check runs the event loop while it waits, so a timer that has not fired yet still does
    // so while the variables it refers to exist.
    QTRY_COMPARE(opened, window);
}

void TestMainForm::hintsGoToTheStatusLine() {
    MainFormFixture f;
    f.writeBase(QStringLiteral("People.VTX"), samplePeople());
    QVERIFY(f.start(QStringLiteral("People.VTX"), 1));
    auto* goToday = f.find<QPushButton>("GoToday");
    QVERIFY(goToday->toolTip().isEmpty()); // "|" hints show no tooltip
    QCOMPARE(goToday->statusTip(), Txt(QStringLiteral("Text.PressButtonToSelectTodaysDate")));
    auto* del = f.find<QToolButton>("Del1");
    QCOMPARE(del->toolTip(), Txt(QStringLiteral("Text.DeleteProfile")));
    // The event is sent to the window by hand, as Qt sends it when the mouse enters a control; the
    // window has to show its text in the first status panel.
    QStatusTipEvent tip(goToday->statusTip());
    QApplication::sendEvent(f.window.get(), &tip);
    QCOMPARE(text(f, "StatusPanel0"), goToday->statusTip());
    // Only the beginning is compared, because the date the diagram starts from follows the text.
    QVERIFY(f.find<ImageControl>("Image1")->statusTip().startsWith(
        Txt(QStringLiteral("Text.SinusoidsOfTheBiorhythmsFor30DaysBeginningFrom"))));
    // The client area keeps its size.
    QCOMPARE(f.find<QWidget>("ClientArea")->size(), QSize(560, 347));
}

void TestMainForm::firstStartSeedsTheSampleBase() {
    MainFormFixture f; // a clean settings key
    // No window is started here: the seeding writes the sample base's name and the first colours
    // straight to the settings, where the checks below read them.
    QVERIFY(SeedFirstStart().ok());
    QCOMPARE(ReadStringSetting(QStringLiteral("sBaseName")), QString::fromLatin1(kSampleBaseName));
    QCOMPARE(ReadIntSetting(QStringLiteral("cGRID")), 0x828282);
    QCOMPARE(ReadIntSetting(QStringLiteral("cDIAGR")), 0);
    // A base name stored empty stays empty: only the very first start is seeded.
    registry::openKey()->clear();
    QVERIFY(WriteStringSetting(QStringLiteral("sBaseName"), QString()).ok());
    QVERIFY(SeedFirstStart().ok());
    QCOMPARE(ReadStringSetting(QStringLiteral("sBaseName")), QString());
}

void TestMainForm::menuItemsHaveKeysOfTheirOwn_data() {
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << "English";
    QTest::newRow("Deutsch") << "Deutsch";
    QTest::newRow("Русский") << "Русский";
}

// In every language, each item of the menu bar and of every menu and submenu has an Alt+letter
// that no other item of the same menu has (Russian "Профиль", "Поиск" and "Параметры" once
// shared П).
void TestMainForm::menuItemsHaveKeysOfTheirOwn() {
    QFETCH(QString, language);
    MainFormFixture f;
    f.writeBase(QStringLiteral("People.VTX"), samplePeople());
    const QString source = QStringLiteral(VANTREL_SOURCE_DIR "/data/Text/");
    // The folder is made first because QFile::copy does not create one. The files have to be in
    // place before start, so that the window has an entry for the language.
    QDir(ProgramFolder::current()).mkpath(QStringLiteral("Text/") + language);
    QVERIFY(QFile::copy(source + language + QStringLiteral(".BMP"),
                        ProgramFolder::textFolder() + language + QStringLiteral(".BMP")));
    QVERIFY(QFile::copy(source + language + QStringLiteral("/lang.ini"),
                        ProgramFolder::textFolder() + language + QStringLiteral("/lang.ini")));
    QVERIFY(f.start(QStringLiteral("People.VTX"), 1));
    f.window->findChild<QAction*>(QStringLiteral("Language_") + language)->trigger();
    // Faults are gathered and not reported one at a time, so one run names every clash in the
    // language.
    QStringList faults;
    // std::function is used because the lambda calls itself for submenus, and a plain auto
    // variable could not be named inside its own definition.
    std::function<void(const QString&, const QList<QAction*>&)> check =
        [&](const QString& where, const QList<QAction*>& items) {
            // The table of keys is new for each menu, so a submenu may use a letter of the menu
            // above it.
            QHash<QChar, QString> keys;
            for (QAction* a : items) {
                if (a->isSeparator() || a->text().isEmpty())
                    continue;
                const QString text = a->text();
                // The pattern needs some other character after the ampersand, and that character
                // is the key.
                const qsizetype amp = text.indexOf(QRegularExpression(QStringLiteral("&[^&]")));
                if (amp < 0) {
                    faults << where + QStringLiteral(": no key in ") + text;
                } else {
                    // Large and small letters count as one key, as they do with Alt, so "П" and
                    // "п" clash.
                    const QChar key = text[amp + 1].toUpper();
                    if (keys.contains(key))
                        faults << where + QStringLiteral(": ") + keys[key] +
                                      QStringLiteral(" and ") + text;
                    keys.insert(key, text);
                }
                if (a->menu())
                    check(withoutMenuKey(text), a->menu()->actions());
            }
        };
    check(QStringLiteral("menu bar"), f.window->menuBar()->actions());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    // The locale and the text table belong to the whole program. Both go back to their defaults
    // here, or the next tests would compare English texts with those of the last language.
    UseLanguageLocale(QString());
    TextTable::instance().resetToDefaults();
}

void TestMainForm::languageMenuChangesTheTexts() {
    MainFormFixture f;
    f.writeBase(QStringLiteral("People.VTX"), samplePeople());
    const QString source = QStringLiteral(VANTREL_SOURCE_DIR "/data/Text/");
    QDir(ProgramFolder::current()).mkpath(QStringLiteral("Text/Deutsch"));
    QVERIFY(QFile::copy(source + QStringLiteral("Deutsch.BMP"),
                        ProgramFolder::textFolder() + QStringLiteral("Deutsch.BMP")));
    QVERIFY(QFile::copy(source + QStringLiteral("Deutsch/lang.ini"),
                        ProgramFolder::textFolder() + QStringLiteral("Deutsch/lang.ini")));
    QVERIFY(f.start(QStringLiteral("People.VTX"), 1));
    auto* zodiac = f.find<ImageControl>("ZodIm1");
    // The English hint is kept to show later that the text changed without another profile being
    // chosen.
    const QString englishSign = zodiac->toolTip();
    auto* exit = f.window->findChild<QAction*>(QStringLiteral("Exit1"));
    QCOMPARE(withoutMenuKey(exit->text()), QStringLiteral("Exit"));
    auto* deutsch = f.window->findChild<QAction*>(QStringLiteral("Language_Deutsch"));
    QVERIFY(deutsch);
    QVERIFY(!deutsch->isChecked());
    deutsch->trigger();
    QCOMPARE(withoutMenuKey(exit->text()), QStringLiteral("Beenden"));
    // The action is looked up by name again and not taken from the pointer above, so the check
    // holds even if the menu is built anew. Bold marks the language in use.
    QVERIFY(f.window->findChild<QAction*>(QStringLiteral("Language_Deutsch"))->font().bold());
    // The German captions and the values fit their places.
    for (const char* name :
         {"MP1", "ProfAgeLabel0", "InYearsLabel0", "InDaysLabel0", "PhysLabel0", "EmotLabel0",
          "IntelLabel0", "MasteryLabel", "PassionLabel", "WisdomLabel", "Years1", "Days1"}) {
        auto* label = f.find<QLabel>(name);
        QVERIFY2(label, name);
        // The drawn width of the text is measured with the label's own font, so a longer
        // translation that would be cut off fails here under the label's name. The button below
        // leaves 10 for its edges.
        QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(), name);
    }
    auto* today = f.find<QPushButton>("GoToday");
    QVERIFY(today->fontMetrics().horizontalAdvance(today->text()) <= today->width() - 10);
    // The sign hints and the caption follow at once.
    QVERIFY(zodiac->toolTip() != englishSign);
    // The control carries the key of its text as a property, so the hint can be read again from
    // the table of the new language without working out the sign a second time.
    QCOMPARE(zodiac->toolTip(), Txt(zodiac->property(kSignHintKey).toString()));
    QVERIFY(f.window->windowTitle().startsWith(QStringLiteral("Vantrel 5.07 - Profil: ")));
    QCOMPARE(f.find<QToolButton>("btnExit1")->toolTip(), QStringLiteral("Beenden"));
    QCOMPARE(f.find<QGroupBox>("GroupBox2")->title(), QStringLiteral(" Aktuelles Datum "));
    // The choice has to be in the settings at once, not only after the program has ended.
    QCOMPARE(ReadStringSetting(QStringLiteral("sLanguage")), QStringLiteral("Deutsch"));
    // Months, weekdays and Qt's own texts follow the language, not the system (English here).
    auto* calendar = f.find<QCalendarWidget>("CCalendar1");
    QCOMPARE(calendar->locale().standaloneMonthName(12), QStringLiteral("Dezember"));
    QCOMPARE(calendar->firstDayOfWeek(), Qt::Monday); // the setting's, not the locale's
    QVERIFY2(text(f, "CurrentCndDate1").contains(QStringLiteral("Dezember")),
             qPrintable(text(f, "CurrentCndDate1")));
    // This text comes from Qt's own catalogue and not from the program's table, so it shows that
    // Qt's translation was changed too.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
    UseLanguageLocale(QString());
    TextTable::instance().resetToDefaults();
}

// The macro writes a main() that makes the application and runs the tests, so each of the two test
// sources is a program of its own.
QTEST_MAIN(TestMainForm)
#include "test_mainform.moc"
