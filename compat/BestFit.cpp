#include "BestFit.h"

#include "Csv.h"
#include "RankedSort.h"
#include "Ucompatibility.h"
#include "Uprofile.h"

#include <algorithm>

namespace vantrel {

int32_t BestFitAverage(const CompatibilityScores& s, const BestFitOptions& o) {
    const int count = o.checkedScoreCount();
    if (count == 0)
        return 0;
    int32_t sum = 0;
    if (o.physical)
        sum += s.physical;
    if (o.emotional)
        sum += s.emotional;
    if (o.intellectual)
        sum += s.intellectual;
    if (o.zodiac)
        sum += s.zodiac;
    if (o.chinese)
        sum += s.chinese;
    if (o.element)
        sum += s.element;
    return sum / count;
}

BestFitResult RankBestFit(const BestFitCandidate& self,
                          std::span<const BestFitCandidate> candidates,
                          const BestFitOptions& options, const CorrelationTables& tables,
                          const BestFitProgress& progress) {
    BestFitResult result;
    std::vector<BestFitEntry>& found = result.ranked;
    const int total = int(candidates.size());
    const int32_t today = DayNumber(options.date);
    const std::optional<Signs> selfSigns = SignsOf(self.birth, &result.error);
    if (!selfSigns) {
        result.failedCandidate = BestFitResult::kSelfFailed;
        return result;
    }
    const int32_t selfDay = DayNumber(self.birth);
    int nextReport = kBestFitProgressStep;
    for (int i = 0; i < total; ++i) {
        if (i == nextReport) {
            nextReport += kBestFitProgressStep;
            if (progress && !progress(i, total)) {
                result.cancelled = true;
                break;
            }
        }
        const BestFitCandidate& c = candidates[size_t(i)];
        const std::optional<Signs> signs = SignsOf(c.birth);
        result.scanned = i + 1;
        if (!signs) {
            result.skipped.push_back(i);
            continue;
        }
        const int32_t birthDay = DayNumber(c.birth);
        const auto age = static_cast<int64_t>(AgeInYearsOf(today - birthDay));
        if (age < options.minAge || age > options.maxAge)
            continue;
        if (c.male ? !options.acceptMale : !options.acceptFemale)
            continue;
        const CompatibilityScores scores =
            ScoreSigns(*selfSigns, selfDay, self.male, *signs, birthDay, c.male, tables);
        const int32_t average = BestFitAverage(scores, options);
        if (average < options.minScore || average > options.maxScore)
            continue;
        found.push_back({average, i});
    }
    if (progress && result.complete())
        progress(total, total);

    // The classic list: found entries first in the order found, empty slots behind them.
    const size_t accepted = found.size();
    found.resize(std::max<size_t>(kBestFitSlots, accepted), BestFitEntry{kEmptyScore, -1});
    SortRankedEntries(std::span<BestFitEntry>(found));
    // Empty slots sort behind every score of -100 or more; a table value far out of range could
    // put an average below them, so drop by marker rather than by count.
    std::erase_if(found, [](const BestFitEntry& e) { return e.candidate < 0; });
    return result;
}

QString BestFitCsv(const BestFitResult& result, std::span<const BestFitCandidate> candidates,
                   const std::function<QString(int candidate)>& nameOf) {
    QString text =
        csvLine({QStringLiteral("rank"), QStringLiteral("name"), QStringLiteral("percentage"),
                 QStringLiteral("birth date"), QStringLiteral("sex")});
    int rank = 0;
    for (const BestFitEntry& e : result.ranked) {
        const BestFitCandidate& c = candidates[size_t(e.candidate)];
        text += csvLine({QString::number(++rank), nameOf(e.candidate), QString::number(e.score),
                         c.birth.toIso(), c.male ? QStringLiteral("M") : QStringLiteral("F")});
    }
    return text;
}

} // namespace vantrel
