// Compatibility scores of two people: cycle matches, horoscope cells, summary and rating.
#include "Ucompatibility.h"
#include "Uzodiac.h"

#include <QTest>

using namespace vantrel;

Q_DECLARE_METATYPE(QList<int>)

class ScoringTest : public QObject {
    Q_OBJECT
private slots:
    // The three tables as published, value by value.
    void cycleTables_data() {
        // Each value is 100 * cos(2 * pi * r / period) with the fraction dropped, r being the day
        // distance within one period. For period 23, r = 1 gives 96.29 and so 96, and r = 6 gives
        // -6.8 and so -6.
        QTest::addColumn<int>("period");
        QTest::addColumn<QList<int>>("values");
        QTest::newRow("23") << 23
                            << QList<int>{100, 96,  85,  68,  46,  20, -6, -33, -57, -77, -91, -99,
                                          -99, -91, -77, -57, -33, -6, 20, 46,  68,  85,  96};
        QTest::newRow("28") << 28 << QList<int>{100, 97,  90,  78,  62,   43,  22,  0,   -22, -43,
                                                -62, -78, -90, -97, -100, -97, -90, -78, -62, -43,
                                                -22, 0,   22,  43,  62,   78,  90,  97};
        // One third of 33 days is 120 degrees, where the cosine is exactly -0.5, so rounding error
        // decides the cut: -49 at r = 11 but -50 at r = 22. The two halves are therefore not exact
        // mirror images.
        QTest::newRow("33") << 33
                            << QList<int>{100, 98,  92,  84,  72,  58,  41,  23,  4,   -14, -32,
                                          -49, -65, -78, -88, -95, -99, -99, -95, -88, -78, -65,
                                          -50, -32, -14, 4,   23,  41,  58,  72,  84,  92,  98};
    }
    void cycleTables() {
        QFETCH(int, period);
        QFETCH(QList<int>, values);
        QCOMPARE(values.size(), period);
        for (int r = 0; r < period; ++r) {
            QCOMPARE(CycleMatch(r, period), values[r]);
            // The sign of the difference is dropped, not wrapped into the period. Wrapping -11 to
            // 22 in the period of 33 would give -50, while the entry for 11 is -49.
            QCOMPARE(CycleMatch(-r, period), values[r]);
            QCOMPARE(CycleMatch(r + 7 * period, period), values[r]);
            QCOMPARE(CycleMatch(-r - 5 * period, period), values[r]);
        }
    }

    void selfComparison() {
        const Date birth{25, 12, 1972}; // Capricorn, Rat
        const auto signs = SignsOf(birth);
        QVERIFY(signs);
        QCOMPARE(signs->zodiac, 1);
        QCOMPARE(signs->animal, 1);
        // A birth compared with itself is 0 days apart, which gives 100 in each cycle. Both
        // persons are men, so the element score is 0; the summary below is 300 / 6 = 50.
        const auto s = ScoreBirths(birth, true, birth, true, CorrelationTables::defaults());
        QVERIFY(s);
        QCOMPARE(*s, (CompatibilityScores{100, 100, 100, 0, 0, 0}));
        QCOMPARE(SummaryScore(*s), 50);
    }

    void distanceOfFourteenDays() {
        // The births are 14 days apart, so the results are the entries for r = 14 in the tables
        // above. For the period of 28 that is exactly half a turn, hence -100.
        const auto s =
            ScoreBirths({1, 3, 1980}, true, {15, 3, 1980}, false, CorrelationTables::defaults());
        QVERIFY(s);
        QCOMPARE(s->physical, -77);
        QCOMPARE(s->emotional, -100);
        QCOMPARE(s->intellectual, -88);
    }

    // The first profile gives the row of the zodiac and Chinese tables; the man always gives
    // the row of the element table.
    void orderAndSexes() {
        CorrelationTables t = CorrelationTables::defaults();
        const Date a{10, 5, 1970}; // Taurus (5), Dog (11), Metal (1)
        const Date b{1, 9, 1985};  // Virgo (9), Ox (2), Wood (3)
        // The two mirrored cells of each pair get different values, so that a swapped row and
        // column shows up as a wrong number.
        t.zodiac.setValue(5, 9, 11);
        t.zodiac.setValue(9, 5, 22);
        t.chinese.setValue(11, 2, 33);
        t.chinese.setValue(2, 11, 44);
        t.element.setValue(1, 3, 55);
        t.element.setValue(3, 1, 66);
        const auto manFirst = ScoreBirths(a, true, b, false, t);
        const auto womanFirst = ScoreBirths(b, false, a, true, t);
        QVERIFY(manFirst && womanFirst);
        QCOMPARE(manFirst->zodiac, 11);
        QCOMPARE(manFirst->chinese, 33);
        QCOMPARE(manFirst->element, 55);
        QCOMPARE(womanFirst->zodiac, 22);
        QCOMPARE(womanFirst->chinese, 44);
        QCOMPARE(womanFirst->element, 55);
        // Swapping the persons only turns the sign of the day difference, which the cycle match
        // ignores.
        QCOMPARE(womanFirst->physical, manFirst->physical);
        QCOMPARE(womanFirst->emotional, manFirst->emotional);
        QCOMPARE(womanFirst->intellectual, manFirst->intellectual);
        const auto aWomanbMan = ScoreBirths(a, false, b, true, t);
        QCOMPARE(aWomanbMan->element, 66);
        // The element table needs one man and one woman to choose row and column; two persons of
        // the same sex score 0.
        QCOMPARE(ScoreBirths(a, false, b, false, t)->element, 0);
        QCOMPARE(ScoreBirths(a, true, b, true, t)->element, 0);
    }

    void profilesScoreLikeTheirBirths() {
        Profile p, q;
        p.setBirth({3, 4, 1975});
        p.male = true;
        q.setBirth({28, 12, 1981});
        // Both profiles get the same target date, so it cancels out in the difference of the day
        // counts and leaves the distance between the births.
        SetTargetDate(p, 1, 1, 2020);
        SetTargetDate(q, 1, 1, 2020);
        const auto tables = CorrelationTables::defaults();
        QCOMPARE(ScoreProfiles(p, q, tables),
                 ScoreBirths(p.birth(), true, q.birth(), false, tables));
        const int32_t d = DayCount(p) - DayCount(q);
        QCOMPARE(ScoreProfiles(p, q, tables)->physical, CycleMatch(d, 23));
    }

    void birthOutsideTheTable() {
        QString error;
        // A birth outside the range of years gives no scores at all, and the failing index is
        // reported through the last argument. Either person can cause this: the first one here,
        // the second one below.
        QVERIFY(!ScoreBirths({1, 6, 1645}, true, {1, 1, 1990}, false, CorrelationTables::defaults(),
                             &error));
        QCOMPARE(error, QStringLiteral("List index out of bounds (-1)"));
        QVERIFY(!ScoreBirths({1, 1, 1990}, true, {1, 6, 2700}, false, CorrelationTables::defaults(),
                             &error));
        QCOMPARE(error, QStringLiteral("List index out of bounds (1055)"));
    }

    void summaryTruncatesTowardZero() {
        // The summary is the sum of the six scores divided by 6, fraction dropped: -598 / 6 =
        // -99.67 becomes -99, where rounding down would give -100. In the same way -5 / 6 and 5 /
        // 6 both become 0.
        QCOMPARE(SummaryScore({-99, -100, -99, -100, -100, -100}), -99);
        QCOMPARE(SummaryScore({100, 100, 100, 0, 0, 0}), 50);
        QCOMPARE(SummaryScore({-5, 0, 0, 0, 0, 0}), 0);
        QCOMPARE(SummaryScore({1, 1, 1, 1, 1, 0}), 0);
    }

    void ratings_data() {
        QTest::addColumn<int>("summary");
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("text");
        // Neighbouring rows pin the steps of the scale: 96 and 95, 11 and 10, -9 and -10, -89 and
        // -90. The neutral level is not symmetric: 10 belongs to it, -10 does not.
        QTest::newRow("100") << 100 << 10 << "Ideal Matching! Congratulations!";
        QTest::newRow("96") << 96 << 10 << "Ideal Matching! Congratulations!";
        QTest::newRow("95") << 95 << 9 << "Almost ideal matching!";
        QTest::newRow("90") << 90 << 8 << "Very good matching";
        QTest::newRow("70") << 70 << 7 << "Pretty good matching";
        QTest::newRow("40") << 40 << 6 << "Good matching";
        QTest::newRow("11") << 11 << 5 << "Average matching";
        QTest::newRow("10") << 10 << 4 << "Neutral matching";
        QTest::newRow("-9") << -9 << 4 << "Neutral matching";
        QTest::newRow("-10") << -10 << 3 << "Negative matching";
        QTest::newRow("-89") << -89 << 3 << "Negative matching";
        QTest::newRow("-90") << -90 << 2 << "Almost full unmatching";
        QTest::newRow("-95") << -95 << 1 << "Sorry, full unmatching";
        QTest::newRow("-100") << -100 << 1 << "Sorry, full unmatching";
    }
    void ratings() {
        QFETCH(int, summary);
        QFETCH(int, level);
        QFETCH(QString, text);
        QCOMPARE(RatingOf(summary), std::optional<int>(level));
        QCOMPARE(RatingText(level), text);
        QVERIFY(RatingTextKey(level).startsWith(QStringLiteral("Text.")));
        QCOMPARE(RatingPictureName(level), QStringLiteral("Image_Smile%1").arg(level));
    }

    void noRatingOutsideTheScale() {
        QVERIFY(!RatingOf(101));
        QVERIFY(!RatingOf(-101));
        QCOMPARE(RatingText(0), QString());
        QCOMPARE(RatingTextKey(10), QStringLiteral("Text.IdealMatchingCongratulations"));
    }

    void scoreTexts() {
        QCOMPARE(ScoreText(0), QStringLiteral("0"));
        QCOMPARE(ScoreText(5), QStringLiteral("+5"));
        QCOMPARE(ScoreText(-5), QStringLiteral("-5"));
        QCOMPARE(ScoreText(100), QStringLiteral("+100"));
    }

    void scoreBars_data() {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("sourceLeft");
        QTest::addColumn<int>("sourceRight");
        // One pixel stands for two points, fraction dropped: 100 gives a width of 50 and 3 gives
        // 1. Positive bars start at 338, two pixels right of the zero position; negative ones end
        // at 336, so -100 starts at 336 - 50 = 286. A bar of width 0 stays at 336.
        QTest::newRow("100") << 100 << 338 << 50 << 50 << 100;
        QTest::newRow("3") << 3 << 338 << 1 << 50 << 51;
        QTest::newRow("1") << 1 << 336 << 0 << 50 << 50;
        QTest::newRow("0") << 0 << 336 << 0 << 50 << 50;
        QTest::newRow("-1") << -1 << 336 << 0 << 50 << 50;
        QTest::newRow("-100") << -100 << 286 << 50 << 0 << 50;
    }
    void scoreBars() {
        QFETCH(int, value);
        QFETCH(int, left);
        QFETCH(int, width);
        QFETCH(int, sourceLeft);
        QFETCH(int, sourceRight);
        const ScoreBarGeometry g = ScoreBarOf(value, kComparePanelZeroX);
        QCOMPARE(g.left, left);
        QCOMPARE(g.width, width);
        QCOMPARE(g.sourceLeft, sourceLeft);
        QCOMPARE(g.sourceRight, sourceRight);
    }
};

QTEST_GUILESS_MAIN(ScoringTest)
#include "test_scoring.moc"
