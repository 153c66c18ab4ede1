/*
 * Checks the cycle calculations, which take the number of days since birth as their input, against
 * fixed values. The day count leads to a value for each cycle, and from the cycles follow the
 * critical days, the day colour and the green and red bands. The band search is then compared with
 * the whole-day test it should agree with, and the day steps are checked at both ends of the date
 * range. The tests share no state and can run in any order.
 */
#include "Ucycles.h"
#include "Uprofile.h"

#include <QTest>

using namespace vantrel;

class TestCycles : public QObject {
    Q_OBJECT
private slots:
    void displayValues_data() {
        QTest::addColumn<int>("t");
        QTest::addColumn<QList<int>>("values"); // the six, in panel order
        QTest::newRow("birth") << 0 << QList<int>{0, 0, 0, 0, 0, 0};
        // The first three are sines cut toward zero, the last three are means of two uncut sines.
        // For day 1 the sines are 26.98, 22.25 and 18.93; the fourth value is (26.98 + 18.93) / 2
        // = 22.95, shown as 22.
        QTest::newRow("day 1") << 1 << QList<int>{26, 22, 18, 22, 24, 20};
        QTest::newRow("day -1") << -1 << QList<int>{-26, -22, -18, -22, -24, -20};
        QTest::newRow("emotional peak") << 7 << QList<int>{94, 100, 97, 95, 97, 98};
        QTest::newRow("day 10") << 10 << QList<int>{39, 78, 94, 67, 59, 86};
    }
    void displayValues() {
        QFETCH(int, t);
        QFETCH(QList<int>, values);
        QList<int> got;
        for (CycleKind k : kAllCycles)
            got << CycleDisplayValue(k, t);
        QCOMPARE(got, values);
    }

    // Physical and intellectual never show 100 at a whole day; the emotional cycle does at 7.
    void maximumShownValues() {
        int maxP = -200, maxI = -200;
        // 23 and 33 have no common factor, so 759 days cover every whole-day position of both
        // cycles.
        for (int t = 0; t < 23 * 33; ++t) {
            maxP = qMax(maxP, CycleDisplayValue(CycleKind::Physical, t));
            maxI = qMax(maxI, CycleDisplayValue(CycleKind::Intellectual, t));
        }
        QCOMPARE(maxP, 99);
        QCOMPARE(maxI, 99);
    }

    void derivedLiesBetweenPrimaries() {
        // The step of 0.37 also reaches times between whole days, and the margin of 1e-9 allows
        // for rounding.
        for (double t = -50; t < 50; t += 0.37) {
            const double p = CycleValue(CycleKind::Physical, t);
            const double i = CycleValue(CycleKind::Intellectual, t);
            const double m = CycleValue(CycleKind::Mastery, t);
            QVERIFY(m >= qMin(p, i) - 1e-9 && m <= qMax(p, i) + 1e-9);
        }
    }

    void criticalAndColourAtBirth() {
        for (CycleKind k : {CycleKind::Physical, CycleKind::Emotional, CycleKind::Intellectual})
            QVERIFY(IsCritical(k, 0));
        const Rgb c = DayColour(0);
        QCOMPARE(c.r, 127);
        QCOMPARE(c.g, 127);
        QCOMPARE(c.b, 127);
        QVERIFY(!IsCritical(CycleKind::Physical, 1));
        QVERIFY(IsCritical(CycleKind::Physical, 11.5)); // half period: a zero crossing
        // The limit lies near 1 percent of full height: 0.05 days from the crossing the sine is
        // about 0.0137, at 0.03 days about 0.0082.
        QVERIFY(!IsCritical(CycleKind::Physical, 11.5 + 0.05));
        QVERIFY(IsCritical(CycleKind::Physical, 11.5 + 0.03));
    }

    void bands() {
        QCOMPARE(BandStateAt(0), BandState::Red);   // all sines 0: not above zero
        QCOMPARE(WholeDayBand(0), BandState::None); // the search's red test is strict
        QCOMPARE(BandStateAt(1), BandState::Green);
        QCOMPARE(WholeDayBand(1), BandState::Green);
        QCOMPARE(BandStateAt(-1), BandState::Red);
        QCOMPARE(BandStateAt(12), BandState::None); // physical already negative
    }

    // From inside a band the search runs to the start of the following band of that colour.
    void nextBandSkipsCurrentBand() {
        const Date birth{1, 1, 2000};
        const auto first = NextBandStart(BandState::Green, birth, Date{31, 12, 1999});
        QVERIFY(first);
        QCOMPARE(*first, (Date{2, 1, 2000})); // t = 1, the day before (t = 0) is not green
        const auto second = NextBandStart(BandState::Green, birth, *first);
        QVERIFY(second);
        QVERIFY(*second > *first);
        const int32_t t = DayCountBetween(birth, *second);
        QCOMPARE(WholeDayBand(t), BandState::Green);
        QVERIFY(WholeDayBand(t - 1) != BandState::Green);
        // Looks for a start of a green band that the search passed over. It begins at 2 because
        // day 1 is the start of the first band itself.
        for (int32_t u = 2; u < t; ++u)
            QVERIFY(
                !(WholeDayBand(u) == BandState::Green && WholeDayBand(u - 1) != BandState::Green));
    }

    void nextBandStopsAtRangeEnd() {
        Date last;
        // The search starts on the last day of the range, so it cannot step forward; it returns
        // nothing and reports through the last argument the day it reached.
        const auto found = NextBandStart(BandState::Red, Date{1, 1, 2000}, Date{1, 1, 2644}, &last);
        QVERIFY(!found);
        QCOMPARE(last, (Date{1, 1, 2644}));
    }

    void daySteps() {
        Date d{31, 12, 2643};
        // The steps stay between 31 December 1646 and 1 January 2644 and return false when asked
        // to leave that range.
        QVERIFY(stepDayForward(d));
        QCOMPARE(d, (Date{1, 1, 2644}));
        QVERIFY(!stepDayForward(d));
        d = {1, 1, 1647};
        QVERIFY(stepDayBack(d));
        QCOMPARE(d, (Date{31, 12, 1646}));
        QVERIFY(!stepDayBack(d));
        d = {1, 3, 2000};
        QVERIFY(stepDayBack(d));
        QCOMPARE(d, (Date{29, 2, 2000}));
        QVERIFY(stepDayForward(d));
        QCOMPARE(d, (Date{1, 3, 2000}));
    }
};

QTEST_GUILESS_MAIN(TestCycles)
#include "test_cycles.moc"
