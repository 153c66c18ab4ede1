// Lunar day, its picture and page, and the I-Ching hexagram of a day count.
#include "Umoon.h"
#include "Uprofile.h"

#include <QTest>

using namespace vantrel;

// Checks the lunar and I-Ching helpers against fixed expected values and by walking over day
// numbers. Two inputs must not be confused: the lunar day is looked up from an absolute day
// number, whereas the hexagram is built from a count of days since birth, which may be negative.
// Hexagram strings run from the bottom line up; that order feeds the number lookup, while page
// names take the reversed string. Each data-driven test reads its columns by name from the
// matching _data method.
class MoonTest : public QObject {
    Q_OBJECT
private slots:
    void moonDayOfDayNumbers_data() {
        QTest::addColumn<int>("dayNumber");
        QTest::addColumn<int>("moonDay");
        QTest::newRow("start of the count") << 7 << 1;
        QTest::newRow("last day of the first month") << 36 << 30;
        QTest::newRow("second month") << 37 << 1;
        QTest::newRow("17 Feb 2026") << int(DayNumber(17, 2, 2026)) << 1;
        // 17 February is lunar day 1, and 14 days later, past the 28-day February, comes 15.
        QTest::newRow("3 Mar 2026") << int(DayNumber(3, 3, 2026)) << 15;
    }
    void moonDayOfDayNumbers() {
        QFETCH(int, dayNumber);
        QFETCH(int, moonDay);
        QCOMPARE(MoonDayOf(dayNumber), moonDay);
    }

    // From day number 7 on, days count up by one and fall back to 1 after 30 (or 29) days; the
    // first four months are 30, 30, 29 and 30 days long.
    void lunarMonthLengths() {
        QList<int> lengths;
        int run = 0;
        for (int n = 7; lengths.size() < 4; ++n) {
            const int day = MoonDayOf(n);
            // A month's length is known only when the next day 1 turns up, so the loop runs on to
            // day number 126 to close the fourth month. The test on run keeps day number 7 from
            // recording an empty month, and the reset must come before the comparison below, which
            // then expects 1.
            if (day == 1 && run > 0) {
                lengths << run;
                run = 0;
            }
            QCOMPARE(day, run + 1);
            ++run;
        }
        QCOMPARE(lengths, QList<int>({30, 30, 29, 30}));
    }

    // Over the table's whole range the day stays in 1..30 and steps by one or restarts at 1.
    void moonDayStaysInRange() {
        int previous = MoonDayOf(DayNumber(1, 1, 1645));
        for (int32_t n = DayNumber(2, 1, 1645); n <= DayNumber(31, 12, 2644); ++n) {
            const int day = MoonDayOf(n);
            // A restart is accepted after day 29 as well as 30, since lunar months have either
            // length. Checking by hand lets the failure message name the day number and both lunar
            // days.
            if (day != previous + 1 && !(day == 1 && previous >= 29))
                QFAIL(qPrintable(
                    QStringLiteral("day number %1: %2 after %3").arg(n).arg(day).arg(previous)));
            previous = day;
        }
    }

    void pictureAndPageNames() {
        QCOMPARE(MoonPictureName(1, true), QStringLiteral("M1N"));
        QCOMPARE(MoonPictureName(1, false), QStringLiteral("M1S"));
        QCOMPARE(MoonPictureName(30, true), QStringLiteral("M30N"));
        // Page names pad the day to two digits, unlike the picture names above.
        QCOMPARE(MoonPageName(7), QStringLiteral("Moon_07.html"));
        QCOMPARE(MoonPageName(12), QStringLiteral("Moon_12.html"));
        QCOMPARE(HexagramLinePictureName(QLatin1Char('1')), QStringLiteral("HEXLINE1"));
        QCOMPARE(HexagramLinePictureName(QLatin1Char('0')), QStringLiteral("HEXLINE0"));
        QCOMPARE(hexagramLineY(1), 51);
        QCOMPARE(hexagramLineY(6), 1);
    }

    void linePairBounds_data() {
        QTest::addColumn<double>("x");
        QTest::addColumn<QString>("pair");
        QTest::newRow("0") << 0.0 << "10";
        QTest::newRow("just below 0.1") << 0.09999999 << "10";
        // Each bound belongs to the range above it: 0.1 already gives "11", while anything below
        // still gives "10".
        QTest::newRow("0.1") << 0.1 << "11";
        QTest::newRow("0.4") << 0.4 << "01";
        QTest::newRow("0.6") << 0.6 << "00";
        QTest::newRow("just below 0.9") << 0.8999999 << "00";
        QTest::newRow("0.9") << 0.9 << "10";
        QTest::newRow("negative") << -0.5 << "10";
    }
    void linePairBounds() {
        QFETCH(double, x);
        QFETCH(QString, pair);
        QCOMPARE(LinePairOf(x), pair);
    }

    void hexagrams_data() {
        QTest::addColumn<int>("dayCount");
        QTest::addColumn<QString>("built");
        QTest::addColumn<QString>("page");
        // 10000 leaves 18 of 23 (0.78, "00"), 4 of 28 (0.14, "11") and 1 of 33 (0.03, "10").
        QTest::newRow("10000") << 10000 << "001110"
                               << "ich_011100.html";
        QTest::newRow("birthday") << 0 << "101010"
                                  << "ich_010101.html";
        QTest::newRow("before birth") << -5000 << "101010"
                                      << "ich_010101.html";
        // 23 mod 23 = 0, 23 mod 28 = 23 (0.82), 23 mod 33 = 23 (0.70).
        QTest::newRow("23") << 23 << "100000"
                            << "ich_000001.html";
        // 14: 0.61 "00", 0.5 "01", 0.42 "01".
        QTest::newRow("14") << 14 << "000101"
                            << "ich_101000.html";
    }
    void hexagrams() {
        QFETCH(int, dayCount);
        QFETCH(QString, built);
        QFETCH(QString, page);
        QCOMPARE(HexagramOf(dayCount), built);
        QCOMPARE(HexagramPageName(ReversedHexagram(built)), page);
    }

    // The traditional numbers, lines given from the bottom.
    void hexagramNumbers_data() {
        QTest::addColumn<QString>("built");
        QTest::addColumn<int>("number");
        QTest::newRow("Heaven") << "111111" << 1;
        QTest::newRow("Earth") << "000000" << 2;
        QTest::newRow("Thunder under Water") << "100010" << 3;
        QTest::newRow("Water under Mountain") << "010001" << 4;
        QTest::newRow("Thunder under Earth") << "100000" << 24;
        QTest::newRow("Mountain under Lake") << "001110" << 31;
        QTest::newRow("Earth under Fire") << "000101" << 35;
        QTest::newRow("Fire under Water") << "101010" << 63;
        QTest::newRow("Water under Fire") << "010101" << 64;
        // A string of the wrong length or with other characters yields 0, which is no hexagram's
        // number.
        QTest::newRow("five lines") << "10101" << 0;
        QTest::newRow("not lines") << "1x1010" << 0;
    }
    void hexagramNumbers() {
        QFETCH(QString, built);
        QFETCH(int, number);
        QCOMPARE(HexagramNumber(built), number);
    }
};

QTEST_GUILESS_MAIN(MoonTest)
#include "test_moon.moc"
