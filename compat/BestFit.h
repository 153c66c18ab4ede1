#pragma once
// Ranking a whole base by compatibility with one person (the best-fit search).
//
//   candidates (birth, sex; in the base's order) --score each against the person-->
//   average of the chosen scores --age, sex and score filters--> accepted entries
//   --SortRankedEntries over max(5000, found) slots--> ranked list, best first
//
// The ranking works on values only: the caller hands over every candidate's birth date and sex
// and keeps the names; an entry names its candidate by position. With 5000 or fewer accepted
// candidates the order is exactly that of the classic fixed 5000-slot list; more are all kept.

#include "CorrelationTables.h"
#include "Date.h"
#include "Ucompatibility.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace vantrel {

struct BestFitCandidate {
    Date birth;
    bool male = false;
};

struct BestFitOptions {
    Date date; // the day the ages are taken on ("today")
    bool acceptMale = true;
    bool acceptFemale = true;
    // The scores that enter the average; none checked averages 0.
    bool physical = true;
    bool emotional = true;
    bool intellectual = true;
    bool zodiac = true;
    bool chinese = true;
    bool element = true;
    // Inclusive bounds: age in whole years, and the average.
    int minAge = 0;
    int maxAge = 1000;
    int minScore = -100;
    int maxScore = 100;

    int checkedScoreCount() const {
        return int(physical) + int(emotional) + int(intellectual) + int(zodiac) + int(chinese) +
               int(element);
    }
};

// The option limits of the dialog's spin boxes.
constexpr int kBestFitMinAgeLimit = 0;
constexpr int kBestFitMaxAgeLimit = 2000;
constexpr int kBestFitScoreLimit = 100;

struct BestFitEntry {
    int32_t score = 0;     // the average; kEmptyScore marks an empty slot
    int32_t candidate = 0; // position in the candidate list; -1 for an empty slot
};

struct BestFitResult {
    std::vector<BestFitEntry> ranked; // accepted candidates only, best first
    int scanned = 0;                  // candidates looked at before the search ended
    bool cancelled = false;
    // Candidates born in a year the Chinese table does not cover (outside 1646..2644), in the
    // base's order: they cannot be scored, so they are left out of the ranking and listed
    // here, and the search goes on with the next one.
    std::vector<int32_t> skipped;
    // kSelfFailed when the person searched for has such a birth: nothing is scored then.
    static constexpr int kSelfFailed = -2;
    int failedCandidate = -1;
    QString error;

    // Every candidate was looked at (skipped ones included) and the person could be scored.
    bool complete() const { return !cancelled && failedCandidate == -1; }
};

// The slots of the classic list and the score of an empty slot.
constexpr int kBestFitSlots = 5000;
constexpr int32_t kEmptyScore = -101;

// Called now and then with the number of candidates scanned; returning false cancels the
// search, which then ranks what it has found so far.
using BestFitProgress = std::function<bool(int scanned, int total)>;
// Candidates between two progress calls (a million candidates take well under a second).
constexpr int kBestFitProgressStep = 2048;
// Searches of at least this many candidates score on every core.
constexpr int kBestFitParallelCandidates = 4 * kBestFitProgressStep;

// The average of the checked scores as the search takes it (integer division toward zero).
int32_t BestFitAverage(const CompatibilityScores& scores, const BestFitOptions& options);

// Scores `self` against every candidate (self's own record among them) and ranks the accepted.
BestFitResult RankBestFit(const BestFitCandidate& self,
                          std::span<const BestFitCandidate> candidates,
                          const BestFitOptions& options, const CorrelationTables& tables,
                          const BestFitProgress& progress = {});

// The candidates of a profile base in its own order; `Table` is a ProfileTable (any type with
// count() and forEachBirth(take(index, Date, bool))).
template <class Table> std::vector<BestFitCandidate> BestFitCandidatesOf(const Table& table) {
    std::vector<BestFitCandidate> candidates(size_t(table.count()));
    table.forEachBirth([&candidates](int i, const Date& birth, bool male) {
        candidates[size_t(i)] = {birth, male};
    });
    return candidates;
}

// The results as CSV: a heading line, then rank, name, percentage, birth date (YYYY-MM-DD) and
// sex ("M" or "F") of each entry, lines ending in CRLF. `nameOf` gives a candidate's name.
QString BestFitCsv(const BestFitResult& result, std::span<const BestFitCandidate> candidates,
                   const std::function<QString(int candidate)>& nameOf);

} // namespace vantrel
