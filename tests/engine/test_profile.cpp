/*
 * Checks the day arithmetic, the age text, the search addresses and the ranked sort against fixed
 * values or an independent reference. The profile tests set a birth and a target date, then read
 * the count and the age derived from it. The sort tests build their lists from fixed formulas or
 * seeds, so that a failure repeats on the next run. They tell entries apart by a name or id,
 * because equal scores can't show which entry stands where. The slots share no state and can run
 * in any order.
 */
#include "RankedSort.h"
#include "Uprofile.h"

#include <QTest>

using namespace vantrel;

class TestProfile : public QObject {
    Q_OBJECT
private slots:
    void dayNumberWorkedValues() {
        QCOMPARE(DayNumber(1, 1, 2000), 730456);
        // 31 days of January and 28 of February lead from 1 January to 29 February: 730456 + 59 =
        // 730515.
        QCOMPARE(DayNumber(29, 2, 2000), 730515);
    }

    // Differences of day numbers must equal the true number of days for every date the
    // program can meet; QDate is an independent reference.
    void dayNumberMatchesCalendar() {
        // Starting on 1 March leaves out the leap day of 1600 itself. The loop then crosses
        // century years without a leap day, such as 1700 and 1900, as well as 2000 and 2400, which
        // have one.
        const QDate start(1600, 3, 1);
        const int32_t base = DayNumber(1, 3, 1600);
        for (QDate d = start; d.year() < 2700; d = d.addDays(1))
            if (DayNumber(d.day(), d.month(), d.year()) - base != start.daysTo(d))
                QFAIL(qPrintable(d.toString(Qt::ISODate)));
    }

    void dayCount_data() {
        QTest::addColumn<QString>("birth");
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("age");
        QTest::newRow("birthday itself") << "1980-06-15"
                                         << "1980-06-15" << 0 << "0.00";
        // -1 / 365.25 = -0.0027 rounds to zero at two places, but the text keeps the minus sign.
        QTest::newRow("day before birth") << "1980-06-15"
                                          << "1980-06-14" << -1 << "-0.00";
        // 25 * 365 = 9125 plus the six leap days from 1984 to 2004 gives 9131; the age of 24.9993
        // then rounds up to 25.00.
        QTest::newRow("25th birthday") << "1980-06-15"
                                       << "2005-06-15" << 9131 << "25.00";
        QTest::newRow("leap 2000") << "2000-02-28"
                                   << "2000-03-01" << 2 << "0.01";
        QTest::newRow("century 1900") << "1900-02-28"
                                      << "1900-03-01" << 1 << "0.00";
        QTest::newRow("leap 2004") << "2004-02-28"
                                   << "2004-03-01" << 2 << "0.01";
        QTest::newRow("year boundary") << "1999-12-31"
                                       << "2000-01-01" << 1 << "0.00";
    }
    void dayCount() {
        QFETCH(QString, birth);
        QFETCH(QString, target);
        QFETCH(int, count);
        QFETCH(QString, age);
        Profile p;
        p.setBirth(Date::fromIso(birth));
        SetTargetDate(p, Date::fromIso(target));
        QCOMPARE(DayCount(p), count);
        QCOMPARE(p.dayCount, count);
        QCOMPARE(FormatAge(AgeInYears(p)), age);
    }

    void ageIsExtendedPrecision() {
        // The expected value is 9131 / 365.25. The tolerance rules out single precision, whose
        // steps near 25 are about 2e-6.
        QVERIFY(qAbs(double(AgeInYearsOf(9131)) - 24.99931553730322) < 1e-12);
    }

    void searchUrls() {
        Profile p;
        p.name = QStringLiteral("Anna Maria, Smith");
        // The comma has become a space that stays a space, while the real spaces have turned into
        // plus signs. The addresses below therefore carry it as %20.
        QCOMPARE(SearchQueryText(p.name), QStringLiteral("\"Anna+Maria +Smith\""));
        QCOMPARE(ImageSearchUrl(p),
                 QStringLiteral("https://www.google.com/images?q=%22Anna+Maria%20+Smith%22"));
        QCOMPARE(WebSearchUrl(p),
                 QStringLiteral("https://search.yahoo.com/bin/search?p=%22Anna+Maria%20+Smith%22"));
        // Quotes inside the name come out doubled, hence %22%22, and the ampersand is escaped so
        // that it can't begin a new query parameter.
        p.name = QStringLiteral("Zoë \"Z\" & Co");
        QCOMPARE(WebSearchUrl(p),
                 QStringLiteral(
                     "https://search.yahoo.com/bin/search?p=%22Zo%C3%AB+%22%22Z%22%22+%26+Co%22"));
    }

    void sortRankedNames() {
        RankedList list;
        // 7919 and 1000 have no common factor, so scores don't repeat within 1000 entries: i = 0,
        // 1, 2 give -500, 419, 338.
        for (int i = 0; i < kRankedListSize; ++i)
            list[i] = {(i * 7919) % 1000 - 500, QString::number(i)};
        SortRankedNames(list);
        for (int i = 1; i < kRankedListSize; ++i)
            QVERIFY(list[i - 1].score >= list[i].score);
        // The order check would also pass if one entry had been copied over another; the names,
        // all different at the start, reveal a loss.
        QSet<QString> names;
        for (const auto& e : list)
            names.insert(e.name);
        QCOMPARE(names.size(), kRankedListSize);
    }

    // Equal scores stand where the recursive procedure leaves them: left part before right
    // part, also when the two share the entry at i == j.
    void sortRankedNamesKeepsTheRecursiveOrder() {
        // The order of the two recursive calls matters when the parts overlap. Three equal entries
        // a, b, c become c, b, a with i = j = 1. Sorting 0..1 and then 1..2 gives b, a, c, while
        // the reverse order would give a, c, b.
        struct Reference {
            static void sort(RankedList& e, int lo, int hi) {
                int i = lo, j = hi;
                const int32_t pivot = e[(lo + hi) / 2].score;
                do {
                    while (e[i].score > pivot)
                        ++i;
                    while (e[j].score < pivot)
                        --j;
                    // Entries equal to the pivot stop both scans and are swapped as well, so ties
                    // do move. With i == j the entry is swapped with itself, and the step past it
                    // ends the loop.
                    if (i <= j)
                        std::swap(e[i++], e[j--]);
                } while (i < j);
                if (lo < j)
                    sort(e, lo, j);
                if (i < hi)
                    sort(e, i, hi);
            }
        };
        uint32_t seed = 12345;
        for (int round = 0; round <= 50; ++round) {
            RankedList list;
            for (int i = 0; i < kRankedListSize; ++i) {
                // Unsigned arithmetic wraps modulo 2^32 by definition. The score is taken from the
                // upper 16 bits, because the low bits of such a generator repeat after a short
                // period.
                seed = seed * 1103515245u + 12345u;
                // Few distinct scores, so that most entries tie; the tail stays empty (-101).
                // The last round is one score throughout.
                list[i] = {round == 50          ? 7
                           : i < 40 + round * 7 ? int32_t(seed >> 16) % 5
                                                : -101,
                           QString::number(i)};
            }
            RankedList expected = list;
            Reference::sort(expected, 0, kRankedListSize - 1);
            SortRankedNames(list);
            for (int i = 0; i < kRankedListSize; ++i)
                QCOMPARE(list[i].name, expected[i].name);
        }
    }

    // On several threads the ranked sort leaves every entry where it does on one, ties
    // included, whether the scores are spread or few.
    void sortOnThreadsKeepsTheOrder() {
        struct Entry {
            int32_t score;
            int32_t id;
        };
        uint32_t seed = 99;
        for (const int32_t distinct : {201, 3}) {
            // With 201 scores about a thousand entries still share each one, so ties are tested in
            // both passes; with 3 scores nearly everything ties.
            std::vector<Entry> one(200'003);
            for (size_t i = 0; i < one.size(); ++i) {
                seed = seed * 1103515245u + 12345u;
                one[i] = {int32_t((seed >> 8) % uint32_t(distinct)), int32_t(i)};
            }
            std::vector<Entry> several = one;
            SortRankedEntries(std::span<Entry>(one), 1);
            SortRankedEntries(std::span<Entry>(several), 4);
            for (size_t i = 0; i < one.size(); ++i)
                if (one[i].id != several[i].id)
                    QFAIL(qPrintable(
                        QStringLiteral("%1 scores: entry %2 differs").arg(distinct).arg(i)));
        }
    }

    void sortRankedNamesAllEqual() {
        RankedList list;
        for (int i = 0; i < kRankedListSize; ++i)
            list[i] = {42, QString::number(i)};
        SortRankedNames(list);
        QSet<QString> names;
        for (const auto& e : list) {
            QCOMPARE(e.score, 42);
            names.insert(e.name);
        }
        QCOMPARE(names.size(), kRankedListSize);
    }
};

QTEST_GUILESS_MAIN(TestProfile)
#include "test_profile.moc"
