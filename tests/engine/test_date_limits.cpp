// Birth and target fields hold whatever a base record held: any 32-bit day, month and year.
// This test is built with the engine's sources under the undefined-behaviour sanitizer, so an
// overflow anywhere on these paths stops it.
#include "Date.h"
#include "Ucycles.h"
#include "Umoon.h"
#include "Uprofile.h"
#include "Uzodiac.h"

#include <QTest>

#include <climits>

using namespace vantrel;

class TestDateLimits : public QObject {
    Q_OBJECT
private slots:
    void extremeFieldsStayDefined_data() {
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("year");
        QTest::newRow("year max") << 1 << 1 << INT_MAX;
        QTest::newRow("year min") << 1 << 1 << INT_MIN;
        QTest::newRow("year min, March") << 1 << 3 << INT_MIN;
        QTest::newRow("year 6 million") << 31 << 12 << 6'000'000;
        QTest::newRow("year -6 million") << 1 << 1 << -6'000'000;
        QTest::newRow("month min") << 1 << INT_MIN << 2000;
        QTest::newRow("month max") << 1 << INT_MAX << 2000;
        QTest::newRow("day and year max") << INT_MAX << INT_MAX << INT_MAX;
        QTest::newRow("day and year min") << INT_MIN << INT_MIN << INT_MIN;
    }
    void extremeFieldsStayDefined() {
        QFETCH(int, day);
        QFETCH(int, month);
        QFETCH(int, year);
        const int32_t n = DayNumber(day, month, year);
        QVERIFY(n >= -kDayNumberLimit && n <= kDayNumberLimit);

        // Everything the day panel and the command line derive from such a record.
        for (const Date& other :
             {Date{1, 1, 2000}, Date{INT_MAX, INT_MAX, INT_MAX}, Date{INT_MIN, INT_MIN, INT_MIN}}) {
            Profile p;
            p.setBirth(Date{day, month, year});
            SetTargetDate(p, other);
            const int32_t t = DayCount(p);
            QVERIFY(qAbs(int64_t(t)) <= 2 * int64_t(kDayNumberLimit));
            for (CycleKind k : kAllCycles)
                QVERIFY(qAbs(CycleDisplayValue(k, t)) <= 100);
            DayColour(t);
            WholeDayBand(t - 1);
            QCOMPARE(HexagramOf(t).size(), 6);
            // Defined for any day number; a lunar day of 1 to 30 only for real dates.
            const int moonDay = MoonDayOf(DayNumber(other));
            QVERIFY(!other.isAccepted() || (moonDay >= 1 && moonDay <= 30));
            FormatAge(AgeInYears(p));
        }
        // The Chinese table ends long before such years; a bad month alone reads as no sign.
        const auto signs = SignsOf(day, month, year);
        QVERIFY(!signs || (year == 2000 && signs->zodiac == 0));
        const int animal = ChineseAnimalOfYear(year);
        QVERIFY(animal >= 1 && animal <= 12);
        const int element = ChineseElementOfYear(year);
        QVERIFY(element >= 1 && element <= 5);
        QVERIFY(!Date({day, month, year}).isAccepted());
    }

    // Beyond the old 32-bit limit the order of dates still shows in the sign of the count.
    void farDatesKeepTheirOrder() {
        Profile p;
        p.setBirth({1, 1, 2000});
        SetTargetDate(p, 1, 1, 6'000'000);
        QVERIFY(DayCount(p) > 0);
        SetTargetDate(p, 1, 1, -6'000'000);
        QVERIFY(DayCount(p) < 0);
        // Exact well beyond the accepted years.
        QCOMPARE(DayNumber(1, 1, 100'000) - DayNumber(1, 1, 99'999),
                 QDate(99'999, 1, 1).daysTo(QDate(100'000, 1, 1)));
    }

    void acceptedYears_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("first day") << "0001-01-01" << true;
        QTest::newRow("last day") << "9999-12-31" << true;
        QTest::newRow("year 0") << "0000-12-31" << false;
        QTest::newRow("five digits") << "10000-01-01" << false;
        QTest::newRow("negative") << "-001-01-01" << false;
    }
    void acceptedYears() {
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        QCOMPARE(Date::fromIso(text).isAccepted(), accepted);
        QCOMPARE(Date::fromIso(text).isValid(), accepted);
    }
};

QTEST_APPLESS_MAIN(TestDateLimits)
#include "test_date_limits.moc"
