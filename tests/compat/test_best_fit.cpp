// The best-fit ranking, the compare view's figures and the two-date calculator, on values.
#include "BestFit.h"
#include "Comparison.h"
#include "TwoDates.h"
#include "Uprofile.h"

#include <QDate>
#include <QTest>
#include <QThread>

#include <sched.h>

#include <random>

using namespace vantrel;

// Lets QTest columns and QFETCH carry these types. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(vantrel::BestFitOptions)
Q_DECLARE_METATYPE(vantrel::Date)

namespace {

// Day, month, year. A fixed date keeps the ages in the tests the same whatever day they run on.
const Date kToday{14, 12, 2026};

BestFitCandidate person(int d, int m, int y, bool male) {
    return {{d, m, y}, male};
}

// Days stop at 28 so that every month has them, and years run from 1930 to 2019, so everyone is
// born before kToday. Callers that need a birth outside the year table put it in afterwards.
std::vector<BestFitCandidate> randomCandidates(size_t n, unsigned seed) {
    std::mt19937 rng(seed);
    std::vector<BestFitCandidate> v(n);
    for (auto& c : v)
        c = person(int(1 + rng() % 28), int(1 + rng() % 12), int(1930 + rng() % 90), rng() % 2);
    return v;
}

// The ranking as the fixed 5000-slot list gives it, through SortRankedNames itself.
std::vector<QString> classicOrder(const BestFitCandidate& self,
                                  const std::vector<BestFitCandidate>& candidates) {
    // The caller may pass at most as many candidates as the list has slots, since the loop below
    // does not check. The list is too large to be a good guest on the stack.
    auto list = std::make_unique<RankedList>();
    // Unused slots take part in the sort as well, and that affects the order in which equal scores
    // end up. They must therefore be filled before sorting, not left out.
    for (auto& slot : *list)
        slot = {kEmptyScore, QString()};
    const CorrelationTables tables = CorrelationTables::defaults();
    for (size_t i = 0; i < candidates.size(); ++i) {
        // The result is dereferenced unchecked below, so each birth must be one the year table
        // covers.
        const auto s =
            ScoreBirths(self.birth, self.male, candidates[i].birth, candidates[i].male, tables);
        (*list)[i] = {SummaryScore(*s), QString::number(i)};
    }
    // The name of a slot is the candidate's position as text, which makes the sorted list directly
    // comparable with orderOf.
    SortRankedNames(*list);
    std::vector<QString> names;
    for (const auto& slot : *list)
        if (slot.score != kEmptyScore)
            names.push_back(slot.name);
    return names;
}

// Turns the ranking into the same form as classicOrder: candidate positions as text, best first.
std::vector<QString> orderOf(const BestFitResult& r) {
    std::vector<QString> names;
    for (const auto& e : r.ranked)
        names.push_back(QString::number(e.candidate));
    return names;
}

} // namespace

// The person searched for is taken from the candidate list and stays in it, so the rankings
// contain that person too, with the score of a birth compared with itself.
class TestBestFit : public QObject {
    Q_OBJECT
    const CorrelationTables m_tables = CorrelationTables::defaults();

private slots:
    void allScoresAverageToTheSummary() {
        const auto candidates = randomCandidates(200, 7);
        BestFitOptions o;
        o.date = kToday;
        const BestFitResult r = RankBestFit(candidates[0], candidates, o, m_tables);
        QVERIFY(r.complete());
        // The default options turn nobody away, the person searched for included.
        QCOMPARE(r.ranked.size(), candidates.size());
        for (const auto& e : r.ranked) {
            const auto& c = candidates[size_t(e.candidate)];
            const auto s =
                ScoreBirths(candidates[0].birth, candidates[0].male, c.birth, c.male, m_tables);
            // Scores the pair again outside the ranking, so a score attached to the wrong
            // candidate would show.
            QCOMPARE(e.score, SummaryScore(*s));
        }
    }

    // Ties stand as the classic quicksort leaves them, with and without the 5000-slot padding.
    void orderIsTheClassicListsOrder() {
        // 1 and 40 leave the classic list mostly padding, 4999 leaves a single empty slot and 5000
        // leaves none. The ranking must match in all four cases.
        for (size_t n : {size_t(1), size_t(40), size_t(4999), size_t(5000)}) {
            const auto candidates = randomCandidates(n, unsigned(n));
            BestFitOptions o;
            o.date = kToday;
            const BestFitResult r = RankBestFit(candidates[0], candidates, o, m_tables);
            QVERIFY2(orderOf(r) == classicOrder(candidates[0], candidates),
                     qPrintable(QString::number(n)));
        }
    }

    // 12000 candidates do not fit the fixed list, so there is no classic order to compare with.
    // The test asks for the full count and for scores that never rise.
    void moreThan5000AreAllKeptBestFirst() {
        const auto candidates = randomCandidates(12000, 3);
        BestFitOptions o;
        o.date = kToday;
        const BestFitResult r = RankBestFit(candidates[5], candidates, o, m_tables);
        QCOMPARE(r.ranked.size(), size_t(12000));
        for (size_t i = 1; i < r.ranked.size(); ++i)
            QVERIFY(r.ranked[i - 1].score >= r.ranked[i].score);
    }

    void filters_data() {
        QTest::addColumn<BestFitOptions>("options");
        QTest::addColumn<QStringList>("expected"); // candidate positions, in ranking order
        BestFitOptions base;
        base.date = kToday;
        QTest::newRow("defaults") << base << QStringList{"0", "3", "1", "2", "4"};
        BestFitOptions none = base;
        // With all six parts switched off there is nothing to average and everyone gets 0, so the
        // range 0 to 0 lets all five through.
        none.physical = none.emotional = none.intellectual = false;
        none.zodiac = none.chinese = none.element = false;
        none.minScore = none.maxScore = 0; // everyone averages 0
        // Five equal scores among empty slots: the order the quicksort leaves them in.
        auto ranked = std::make_unique<RankedList>();
        // Rebuilds that situation in the classic list: positions 0 to 4 share the score 0 and the
        // rest is padding.
        for (int i = 0; i < kRankedListSize; ++i)
            (*ranked)[i] = {i < 5 ? 0 : kEmptyScore, QString::number(i)};
        SortRankedNames(*ranked);
        QStringList tieOrder;
        for (int i = 0; i < 5; ++i)
            tieOrder << (*ranked)[i].name;
        // If the quicksort happened to keep the input order, the row could not tell its order from
        // a stable sort's, so the data itself is checked first.
        QVERIFY(tieOrder != (QStringList{"0", "1", "2", "3", "4"}));
        QTest::newRow("no score box") << none << tieOrder;
        BestFitOptions noneOutside = none;
        noneOutside.minScore = 1;
        QTest::newRow("no score box, range without 0") << noneOutside << QStringList{};
        BestFitOptions noSex = base;
        // Accepting neither sex means nobody, not that the filter is off.
        noSex.acceptMale = noSex.acceptFemale = false;
        QTest::newRow("no sex") << noSex << QStringList{};
        BestFitOptions women = base;
        women.acceptMale = false;
        QTest::newRow("women") << women << QStringList{"0", "2", "4"};
        BestFitOptions twenty = base;
        // Both bounds are inclusive. Candidate 1, born 13 December 2006, is 7306 days old on
        // kToday, and 7306 / 365.25 is about 20.003.
        twenty.minAge = twenty.maxAge = 20;
        QTest::newRow("age 20..20") << twenty << QStringList{"1", "2", "3"};
        BestFitOptions young = base;
        young.minAge = 0;
        // Candidate 4, born 15 December 2006, is 7304 days old, about 19.997 years. Ages are cut
        // and not rounded, so this is 19.
        young.maxAge = 19;
        QTest::newRow("age 0..19") << young << QStringList{"4"};
        BestFitOptions exact = base;
        // Candidate 0 against itself gets 100 for each of the three cycles, 300 together. The
        // other parts bring it to 250, and 250 / 6 = 41.67 is cut to 41.
        exact.minScore = exact.maxScore = 41;
        QTest::newRow("range 41..41") << exact << QStringList{"0"};
    }
    void filters() {
        QFETCH(BestFitOptions, options);
        QFETCH(QStringList, expected);
        const std::vector<BestFitCandidate> candidates = {
            person(1, 1, 1980, false),   // self: (300 + 0 - 50 + 0) / 6 = 41, a Capricorn Goat
            person(13, 12, 2006, true),  // 20 (on the birthday itself the product with
                                         // 1/365.25 still falls just short of 20)
            person(1, 6, 2006, false),   // 20
            person(13, 12, 2006, true),  // a namesake record: scored from its own dates
            person(15, 12, 2006, false), // 19 until tomorrow
        };
        const BestFitResult r = RankBestFit(candidates[0], candidates, options, m_tables);
        QStringList got;
        for (const auto& e : r.ranked)
            got << QString::number(e.candidate);
        // Most rows check only who passes the filter, so both lists are sorted first. The order
        // itself is the subject of orderIsTheClassicListsOrder.
        QStringList gotSorted = got, expectedSorted = expected;
        gotSorted.sort();
        expectedSorted.sort();
        QCOMPARE(gotSorted, expectedSorted);
        if (QTest::currentDataTag() == QLatin1String("no score box"))
            QCOMPARE(got, expected); // equal scores: the quicksort's order, not the base's
    }

    // The age bounds hold for every day around them as the age in whole years gives them
    // (the day count times 1/365.25, cut to whole years).
    void ageBoundsOnEveryDay() {
        std::vector<BestFitCandidate> candidates;
        // One birth per day over thirteen years, which makes the ages on kToday run from 15 to 28.
        // Both bounds, 18 and 25, are thus crossed one day at a time.
        for (QDate d(1998, 1, 1); d <= QDate(2010, 12, 31); d = d.addDays(1))
            candidates.push_back(person(d.day(), d.month(), d.year(), d.day() % 2 == 0));
        BestFitOptions o;
        o.date = kToday;
        o.minAge = 18;
        o.maxAge = 25;
        const BestFitResult r = RankBestFit(candidates[0], candidates, o, m_tables);
        std::vector<int32_t> got;
        for (const BestFitEntry& e : r.ranked)
            got.push_back(e.candidate);
        // The ranking is ordered by score while the expected list is in candidate order, so the
        // positions are sorted before comparing.
        std::sort(got.begin(), got.end());
        std::vector<int32_t> expected;
        for (size_t i = 0; i < candidates.size(); ++i) {
            // The cast cuts the fraction off, so someone a day short of 26 still counts as 25.
            const auto age =
                int64_t(AgeInYearsOf(DayNumber(kToday) - DayNumber(candidates[i].birth)));
            if (age >= 18 && age <= 25)
                expected.push_back(int32_t(i));
        }
        // Eight years of ages, 18 to 25, give about 2900 births. The check keeps two nearly empty
        // lists from passing as equal.
        QVERIFY(expected.size() > 2000);
        QCOMPARE(got, expected);
    }

    // Births the year table does not cover are skipped and listed; everyone else is ranked.
    void birthsOutsideTheTableAreSkipped() {
        std::vector<BestFitCandidate> candidates = randomCandidates(10, 1);
        candidates[3].birth = {1, 1, 1600};
        candidates[6].birth = {1, 1, 2700};
        BestFitOptions o;
        o.date = kToday;
        const BestFitResult r = RankBestFit(candidates[0], candidates, o, m_tables);
        QVERIFY(r.complete());
        // Skipped births count as scanned: 10 scanned are 8 ranked and 2 skipped.
        QCOMPARE(r.scanned, 10);
        QCOMPARE(r.skipped, (std::vector<int32_t>{3, 6}));
        QCOMPARE(r.ranked.size(), size_t(8));
        for (const BestFitEntry& e : r.ranked)
            QVERIFY(e.candidate != 3 && e.candidate != 6);
        // When the person searched for lies outside the table there is nothing to compare with, so
        // the whole search fails instead of skipping one entry.
        const BestFitResult self = RankBestFit(candidates[6], candidates, o, m_tables);
        QCOMPARE(self.failedCandidate, BestFitResult::kSelfFailed);
        QVERIFY(!self.complete());
        QVERIFY(self.ranked.empty());
    }

    void cancellingKeepsWhatWasFound() {
        // Three full steps and a remainder, so candidates are still waiting when the second report
        // cancels.
        const auto candidates = randomCandidates(3 * kBestFitProgressStep + 5, 2);
        BestFitOptions o;
        o.date = kToday;
        int calls = 0;
        // The callback returns true to go on. It does so at the first report and returns false at
        // the second, which ends the search after two steps.
        const BestFitResult r = RankBestFit(candidates[0], candidates, o, m_tables,
                                            [&](int, int) { return ++calls < 2; });
        QVERIFY(r.cancelled);
        QVERIFY(!r.complete());
        QCOMPARE(r.scanned, 2 * kBestFitProgressStep);
        // What was scanned before the cancel is still ranked, and the default options drop none of
        // it.
        QCOMPARE(r.ranked.size(), size_t(2 * kBestFitProgressStep));
    }

    // A search on every core gives what the same search gives on one: the ranking, the scanned
    // count, the skipped births, the cancel, and the progress calls with their counts.
    void everyCoreMatchesOneCore_data() {
        QTest::addColumn<int>("cancelAtCall"); // 0: never
        QTest::addColumn<int>("outsideTable"); // candidate born in 1600; -1: none
        QTest::addColumn<bool>("narrow");      // women of 20 to 40 scoring 10 or more
        QTest::newRow("whole base") << 0 << -1 << false;
        QTest::newRow("narrow options") << 0 << -1 << true;
        QTest::newRow("cancelled at the 10th report") << 10 << -1 << false;
        QTest::newRow("a birth outside the table") << 0 << 70'001 << false;
        QTest::newRow("outside the table, then a cancel") << 5 << 3'001 << true;
    }
    void everyCoreMatchesOneCore() {
        QFETCH(int, cancelAtCall);
        QFETCH(int, outsideTable);
        QFETCH(bool, narrow);
        // On a single core both runs would be the same search, and the comparison would show
        // nothing.
        if (QThread::idealThreadCount() < 2)
            QSKIP("one core only");
        // 100003 is prime, so no division into equal blocks larger than one comes out even and the
        // last block is always a short one.
        std::vector<BestFitCandidate> candidates = randomCandidates(100'003, 7);
        if (outsideTable >= 0)
            candidates[size_t(outsideTable)].birth = {1, 1, 1600};
        BestFitOptions o;
        o.date = kToday;
        if (narrow) {
            o.acceptMale = false;
            o.minAge = 20;
            o.maxAge = 40;
            o.minScore = 10;
        }
        struct Run {
            BestFitResult result;
            std::vector<std::pair<int, int>> calls;
        };
        // The callback appends to calls without a lock, so the test relies on RankBestFit making
        // its reports one at a time, even when several threads search.
        auto run = [&] {
            Run r;
            r.result = RankBestFit(candidates[3], candidates, o, m_tables, [&](int done, int all) {
                r.calls.emplace_back(done, all);
                // The size is already at least 1 here, so a cancelAtCall of 0 matches no report
                // and the search runs to its end.
                return int(r.calls.size()) != cancelAtCall;
            });
            return r;
        };
        // This run has to come first, while the thread may still use every core.
        const Run everyCore = run();
        cpu_set_t all;
        // Keeps the present set of cores so that it can be put back after the second run.
        QCOMPARE(sched_getaffinity(0, sizeof all, &all), 0);
        cpu_set_t one;
        CPU_ZERO(&one);
        // Takes the first core this thread is allowed to use. Core 0 may not be among them, for
        // instance in a container.
        for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
            if (CPU_ISSET(cpu, &all)) {
                CPU_SET(cpu, &one);
                break;
            }
        QCOMPARE(sched_setaffinity(0, sizeof one, &one), 0);
        const int threadsOnOne = QThread::idealThreadCount();
        const Run oneCore = run();
        // The cores are given back before any result is checked. A failing QCOMPARE returns at
        // once and would otherwise leave the remaining tests on one core.
        QCOMPARE(sched_setaffinity(0, sizeof all, &all), 0);
        // Confirms that the second run really saw one core; without that the comparison would
        // prove nothing.
        QCOMPARE(threadsOnOne, 1);

        QVERIFY(everyCore.result.ranked.size() > 100);
        // Compares the number of reports and both figures in each, in order, so a report that
        // arrives early or out of turn fails.
        QCOMPARE(everyCore.calls, oneCore.calls);
        QCOMPARE(everyCore.result.scanned, oneCore.result.scanned);
        QCOMPARE(everyCore.result.cancelled, oneCore.result.cancelled);
        QCOMPARE(everyCore.result.skipped, oneCore.result.skipped);
        QCOMPARE(everyCore.result.failedCandidate, oneCore.result.failedCandidate);
        QCOMPARE(everyCore.result.ranked.size(), oneCore.result.ranked.size());
        for (size_t i = 0; i < oneCore.result.ranked.size(); ++i) {
            const BestFitEntry& a = everyCore.result.ranked[i];
            const BestFitEntry& b = oneCore.result.ranked[i];
            // Compared by hand so that a failure names the rank and both candidates with their
            // scores.
            if (a.score != b.score || a.candidate != b.candidate)
                QFAIL(qPrintable(QStringLiteral("rank %1: %2 (%3) against %4 (%5)")
                                     .arg(i)
                                     .arg(a.candidate)
                                     .arg(a.score)
                                     .arg(b.candidate)
                                     .arg(b.score)));
        }
    }

    void csvExport() {
        const std::vector<BestFitCandidate> candidates = {person(1, 1, 1980, false),
                                                          person(2, 3, 1975, true)};
        BestFitOptions o;
        o.date = kToday;
        const BestFitResult r = RankBestFit(candidates[0], candidates, o, m_tables);
        const QStringList names = {QStringLiteral("Ann Lee"), QStringLiteral("Lee, Bob")};
        // The export asks for names by candidate position, not by rank.
        const QString csv = BestFitCsv(r, candidates, [&](int i) { return names[i]; });
        // The name with a comma is put in quotes so that it stays one field. The second percentage
        // is filled in from the result, while the first is the 41 a person born on 1 January 1980
        // gets against themselves.
        QCOMPARE(csv, QStringLiteral("rank,name,percentage,birth date,sex\r\n"
                                     "1,Ann Lee,41,1980-01-01,F\r\n"
                                     "2,\"Lee, Bob\",%1,1975-03-02,M\r\n")
                          .arg(r.ranked[1].score));
    }

    // The box computes in single precision: 11 days apart it shows -50 where the scores say -49;
    // at every other distance the two agree.
    void boxAndScoresDifferOnlyAtElevenDays() {
        // 70 days either way cover each of the three cycles at least twice, in both directions.
        for (int d = -70; d <= 70; ++d) {
            QCOMPARE(BoxCycleValue(d, 23), CycleMatch(d, 23));
            QCOMPARE(BoxCycleValue(d, 28), CycleMatch(d, 28));
            // Hits 11 and 44 days, before and after. At 22 and 55 days the remainder is 22, and
            // there the two calculations must agree.
            if (std::abs(d) % 33 == 11) {
                QCOMPARE(BoxCycleValue(d, 33), -50);
                QCOMPARE(CycleMatch(d, 33), -49);
            } else {
                QCOMPARE(BoxCycleValue(d, 33), CycleMatch(d, 33));
            }
        }
    }

    void comparison() {
        // Ann and Bob are born 11 days apart on purpose: it is the distance at which the box and
        // the scores differ.
        const ComparisonPerson ann{QStringLiteral("Ann Lee"), {1, 1, 1980}, false};
        const ComparisonPerson bob{QStringLiteral("Bob Lee"), {12, 1, 1980}, true};
        const auto self = CompareProfiles(ann, ann, kToday, m_tables);
        QVERIFY(self);
        QCOMPARE(self->days, 0);
        QCOMPARE(self->yearsText, QStringLiteral("0.00"));
        QCOMPARE(self->boxIntellectual, 100);
        const auto ab = CompareProfiles(ann, bob, kToday, m_tables);
        const auto ba = CompareProfiles(bob, ann, kToday, m_tables);
        QCOMPARE(ab->days, 11);
        // Swapping the two people turns the sign of the day count, which runs from the first
        // person to the second.
        QCOMPARE(ba->days, -11);
        QCOMPARE(ab->boxIntellectual, -50);
        QCOMPARE(ab->scores.intellectual, -49);
        QCOMPARE(ab->scores.element, ba->scores.element);
        // Both are born under Capricorn, which has index 1 in the table.
        QCOMPARE(ab->scores.zodiac, m_tables.zodiac.value(1, 1));
        // The first person's animal is the first index and the partner's the second, so the
        // comparison the other way round, checked next, looks up the swapped pair.
        QCOMPARE(ab->scores.chinese,
                 m_tables.chinese.value(ab->firstSigns.animal, ab->partnerSigns.animal));
        QCOMPARE(ba->scores.chinese,
                 m_tables.chinese.value(ab->partnerSigns.animal, ab->firstSigns.animal));
        QCOMPARE(CompareCaption(QStringLiteral("Profile"), ann.name, bob.name),
                 QStringLiteral("Vantrel 5.07 - Profile: Ann Lee & Bob Lee"));
        // A birth the year table does not cover gives no result at all instead of a partial one.
        QVERIFY(!CompareProfiles(ann, {QStringLiteral("X"), {1, 1, 2700}, true}, kToday, m_tables));
    }

    // The second date is set against 1 March 2000. The matches are those of the 23, 28 and 33 day
    // cycles, and 14 days is half of 28, hence the -100 in the middle.
    void twoDates_data() {
        QTest::addColumn<Date>("second");
        QTest::addColumn<int>("days");
        QTest::addColumn<QString>("years");
        QTest::addColumn<QList<int>>("matches");
        QTest::newRow("same day") << Date{1, 3, 2000} << 0 << "0.00" << QList<int>{100, 100, 100};
        QTest::newRow("14 after") << Date{15, 3, 2000} << 14 << "0.04"
                                  << QList<int>{-77, -100, -88};
        // February 2000 has 29 days, so 16 February is 14 days before 1 March. Days and years turn
        // negative while the matches stay the same, and 14 / 365.25 = 0.038 is shown as 0.04.
        QTest::newRow("14 before")
            << Date{16, 2, 2000} << -14 << "-0.04" << QList<int>{-77, -100, -88};
    }
    void twoDates() {
        QFETCH(Date, second);
        QFETCH(int, days);
        QFETCH(QString, years);
        QFETCH(QList<int>, matches);
        const auto r = ReadTwoDates({1, 3, 2000}, second);
        QVERIFY(r);
        QCOMPARE(r->days, days);
        QCOMPARE(r->yearsText, years);
        // The inner parentheses keep the macro from splitting its arguments at the commas inside
        // the braces.
        QCOMPARE((QList<int>{r->physical, r->emotional, r->intellectual}), matches);
    }

    // The two ends are treated differently: a date that is too late is moved back to the last one
    // allowed and flagged, while one that is too early yields no result and an error text.
    void twoDatesLimits() {
        const auto late = ReadTwoDates({1, 3, 2000}, {5, 7, 2650});
        // The flag belongs to each date by itself, so the first one stays unmarked.
        QVERIFY(late && late->second.clamped && !late->first.clamped);
        QCOMPARE(late->second.date, kLastCalculatorDate);
        QString error;
        QVERIFY(!ReadTwoDates({31, 12, 1645}, {1, 1, 2000}, &error));
        // The message opens with the refused date as year, month and day, which tells the user
        // which of the two was at fault.
        QVERIFY2(error.startsWith(QLatin1String("1645-12-31: List index out of bounds")),
                 qPrintable(error));
    }
};

QTEST_GUILESS_MAIN(TestBestFit)
#include "test_best_fit.moc"
