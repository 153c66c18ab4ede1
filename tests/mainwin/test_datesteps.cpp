// Month, year and day steps of the main window's calendar, including the range ends and the
// repair of days the target month lacks.
#include "DateSteps.h"
#include "StartUp.h"

#include <QTest>

using namespace vantrel;

// Table-driven checks of the date-step functions and of the start date that ParseStartOptions
// accepts. Each row of a data function becomes one run of the slot it is named after, which
// fetches the columns, makes one call and compares the result with the row. The step functions
// change the date they are given and report whether it moved, so a refused step must leave the
// date as it was and return false. Date is registered here, at global scope, because Qt Test
// carries column values as meta types.
Q_DECLARE_METATYPE(vantrel::Date)

class TestDateSteps : public QObject {
    Q_OBJECT
private slots:
    // Qt Test pairs a slot with its rows by the _data suffix, so rename both together.
    void steps_data();
    void steps();
    void stepDaysStopsAtTheRangeEnds();
    void startDateWithinTheRange_data();
    void startDateWithinTheRange();
};

// Unscoped, so a row can hold the step as a plain int; steps() casts it back. A new value also
// needs a case in that switch.
enum Step { MonthBack, MonthForward, YearBack, YearForward, DayBack, DayForward };

// Takes year first, while Date is filled day first: d(2026, 3, 31) gives {31, 3, 2026}.
static Date d(int year, int month, int day) {
    return {day, month, year};
}

void TestDateSteps::steps_data() {
    QTest::addColumn<int>("step");
    QTest::addColumn<Date>("from");
    QTest::addColumn<Date>("to");
    QTest::addColumn<bool>("moved");
    // A day the target month lacks goes back seven days instead of to the month's end: 31 - 7 =
    // 24, even where February has 29 days.
    QTest::newRow("31 March back a month")
        << int(MonthBack) << d(2026, 3, 31) << d(2026, 2, 24) << true;
    QTest::newRow("31 March 2024 back a month (leap)")
        << int(MonthBack) << d(2024, 3, 31) << d(2024, 2, 24) << true;
    QTest::newRow("30 March back a month")
        << int(MonthBack) << d(2023, 3, 30) << d(2023, 2, 23) << true;
    QTest::newRow("29 March 2024 back keeps the day")
        << int(MonthBack) << d(2024, 3, 29) << d(2024, 2, 29) << true;
    QTest::newRow("15 January back into December")
        << int(MonthBack) << d(2026, 1, 15) << d(2025, 12, 15) << true;
    QTest::newRow("31 May back to 24 April")
        << int(MonthBack) << d(2026, 5, 31) << d(2026, 4, 24) << true;
    // Month and year steps are refused by year, so even 31 December 1646 cannot go back, though 1
    // December 1646 can be reached from January 1647.
    QTest::newRow("month back in 1646 does nothing")
        << int(MonthBack) << d(1646, 12, 31) << d(1646, 12, 31) << false;
    QTest::newRow("month back from January 1647")
        << int(MonthBack) << d(1647, 1, 1) << d(1646, 12, 1) << true;
    QTest::newRow("31 January forward a month")
        << int(MonthForward) << d(2026, 1, 31) << d(2026, 2, 24) << true;
    QTest::newRow("15 December forward into January")
        << int(MonthForward) << d(2026, 12, 15) << d(2027, 1, 15) << true;
    QTest::newRow("month forward in 2644 does nothing")
        << int(MonthForward) << d(2644, 1, 1) << d(2644, 1, 1) << false;
    QTest::newRow("29 February 2000 back a year")
        << int(YearBack) << d(2000, 2, 29) << d(1999, 2, 22) << true;
    QTest::newRow("29 February 2000 forward a year")
        << int(YearForward) << d(2000, 2, 29) << d(2001, 2, 22) << true;
    QTest::newRow("28 February 2003 forward into a leap year")
        << int(YearForward) << d(2003, 2, 28) << d(2004, 2, 28) << true;
    QTest::newRow("year back in 1646 does nothing")
        << int(YearBack) << d(1646, 12, 31) << d(1646, 12, 31) << false;
    // Lands beyond 1 January 2644, where the day steps stop.
    QTest::newRow("year forward from 2643")
        << int(YearForward) << d(2643, 6, 1) << d(2644, 6, 1) << true;
    QTest::newRow("year forward in 2644 does nothing")
        << int(YearForward) << d(2644, 1, 1) << d(2644, 1, 1) << false;
    QTest::newRow("1 January 1647 back a day")
        << int(DayBack) << d(1647, 1, 1) << d(1646, 12, 31) << true;
    QTest::newRow("31 December 1646 back stays")
        << int(DayBack) << d(1646, 12, 31) << d(1646, 12, 31) << false;
    QTest::newRow("31 December 2643 forward a day")
        << int(DayForward) << d(2643, 12, 31) << d(2644, 1, 1) << true;
    QTest::newRow("1 January 2644 forward stays")
        << int(DayForward) << d(2644, 1, 1) << d(2644, 1, 1) << false;
}

void TestDateSteps::steps() {
    QFETCH(int, step);
    QFETCH(Date, from);
    QFETCH(Date, to);
    QFETCH(bool, moved);
    Date date = from;
    bool result = false;
    switch (Step(step)) {
    case MonthBack:
        result = stepMonthBack(date);
        break;
    case MonthForward:
        result = stepMonthForward(date);
        break;
    case YearBack:
        result = stepYearBack(date);
        break;
    case YearForward:
        result = stepYearForward(date);
        break;
    case DayBack:
        result = stepDayBack(date);
        break;
    case DayForward:
        result = stepDayForward(date);
        break;
    }
    // Compared as ISO text, so a failure prints readable dates.
    QCOMPARE(date.toIso(), to.toIso());
    QCOMPARE(result, moved);
    QVERIFY(date.isValid());
}

// A step too long for the range is cut at its end, not refused: 3 January 1647 less 10 days would
// be 24 December 1646, but the result is the 31st.
void TestDateSteps::stepDaysStopsAtTheRangeEnds() {
    Date date = d(1647, 1, 3);
    stepDays(date, -10);
    QCOMPARE(date.toIso(), QStringLiteral("1646-12-31"));
    date = d(2643, 12, 30);
    stepDays(date, 29);
    QCOMPARE(date.toIso(), QStringLiteral("2644-01-01"));
    date = d(2026, 1, 31);
    stepDays(date, 0);
    QCOMPARE(date.toIso(), QStringLiteral("2026-01-31"));
    // Plain day counting, without the seven-day repair: 28 days reach 28 February, the 29th 1
    // March.
    stepDays(date, 29);
    QCOMPARE(date.toIso(), QStringLiteral("2026-03-01"));
}

// "vantrel --date" opens on a date the steps above can reach: the years 1646 to 2644.
void TestDateSteps::startDateWithinTheRange_data() {
    QTest::addColumn<QString>("date");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("first day") << "1646-01-01" << true;
    QTest::newRow("last day") << "2644-12-31" << true;
    QTest::newRow("day before") << "1645-12-31" << false;
    QTest::newRow("day after") << "2645-01-01" << false;
    // A real date, refused for its range alone.
    QTest::newRow("last accepted year") << "9999-12-31" << false;
    QTest::newRow("not a date") << "2000-02-30" << false;
}

void TestDateSteps::startDateWithinTheRange() {
    QFETCH(QString, date);
    QFETCH(bool, accepted);
    const auto options =
        ParseStartOptions({QStringLiteral("vantrel"), QStringLiteral("--date"), date,
                           QStringLiteral("--grab"), QStringLiteral("out.png")});
    // Must come before the branch: a mismatch ends the test here, so options is not dereferenced
    // when parsing failed.
    QCOMPARE(bool(options), accepted);
    if (accepted)
        QCOMPARE(options->date.toIso(), date);
    else
        QVERIFY2(options.message().contains(QLatin1String("1646-01-01 to 2644-12-31")),
                 qPrintable(options.message()));
}

// No application object is created; these tests use no widgets or event loop.
QTEST_APPLESS_MAIN(TestDateSteps)
#include "test_datesteps.moc"
