#include "BestFit.h"

#include "Csv.h"
#include "RankedSort.h"
#include "Ucompatibility.h"
#include "Uprofile.h"

#include <QThread>

#include <algorithm>
#include <atomic>
#include <memory>
#include <thread>

namespace vantrel {

namespace {

// sum / count for the counts there are, each a division by a constant (a multiplication).
int32_t averageOf(int32_t sum, int count) {
    switch (count) {
    case 1:
        return sum;
    case 2:
        return sum / 2;
    case 3:
        return sum / 3;
    case 4:
        return sum / 4;
    case 5:
        return sum / 5;
    case 6:
        return sum / 6;
    default:
        return count == 0 ? 0 : sum / count;
    }
}

} // namespace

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
    return averageOf(sum, count);
}

namespace {

// The day counts (today - birth) whose age in whole years lies within the options' bounds:
// ages grow with the day count, so they are one range, found with the age function itself.
struct DayCountRange {
    int64_t low = 1;
    int64_t high = 0; // empty
};

DayCountRange dayCountsOfAges(int minAge, int maxAge) {
    auto age = [](int64_t dayCount) {
        return static_cast<int64_t>(AgeInYearsOf(int32_t(dayCount)));
    };
    // Day counts of real dates lie inside this (day numbers are bounded by kDayNumberLimit).
    constexpr int64_t kLowest = -2 * int64_t(kDayNumberLimit);
    constexpr int64_t kHighest = 2 * int64_t(kDayNumberLimit);
    // The first day count whose age reaches `years` (kHighest + 1 when none does).
    auto firstReaching = [&](int64_t years) {
        int64_t lo = kLowest;
        int64_t hi = kHighest + 1;
        while (lo < hi) {
            const int64_t mid = lo + (hi - lo) / 2;
            if (age(mid) >= years)
                hi = mid;
            else
                lo = mid + 1;
        }
        return lo;
    };
    return {firstReaching(minAge), firstReaching(int64_t(maxAge) + 1) - 1};
}

// What the search takes from the person searched for and the options, shared by every block.
struct ScoringPass {
    std::span<const BestFitCandidate> candidates;
    const BestFitOptions& options;
    const CorrelationTables& tables;
    Signs selfSigns;
    int32_t selfDay = 0;
    bool selfMale = false;
    int32_t today = 0;
    DayCountRange ages;
};

// The outcome of one block of candidates: the accepted and the skipped, in candidate order.
struct BlockResult {
    std::vector<BestFitEntry> found;
    std::vector<int32_t> skipped;
};

void scoreBlock(const ScoringPass& pass, int begin, int end, BlockResult& out) {
    const BestFitOptions& options = pass.options;
    out.found.reserve(size_t(end - begin));
    for (int i = begin; i < end; ++i) {
        const BestFitCandidate& c = pass.candidates[size_t(i)];
        const int32_t birthDay = DayNumber(c.birth);
        Signs signs;
        if (!SignsOf(c.birth, birthDay, signs)) {
            out.skipped.push_back(i);
            continue;
        }
        const int32_t dayCount = pass.today - birthDay;
        if (dayCount < pass.ages.low || dayCount > pass.ages.high)
            continue;
        if (c.male ? !options.acceptMale : !options.acceptFemale)
            continue;
        const CompatibilityScores scores = ScoreSigns(pass.selfSigns, pass.selfDay, pass.selfMale,
                                                      signs, birthDay, c.male, pass.tables);
        const int32_t average = BestFitAverage(scores, options);
        if (average < options.minScore || average > options.maxScore)
            continue;
        out.found.push_back({average, i});
    }
}

// Blocks of kBestFitProgressStep candidates are scored by several threads, in any order, while
// the calling thread takes their results in candidate order and reports progress between them,
// so result, progress calls and cancelling are those of one pass from the first candidate to
// the last. The calling thread scores blocks itself while the next one it needs is not ready.
class BlockScheduler {
public:
    BlockScheduler(const ScoringPass& pass, int total)
        : m_pass(pass), m_total(total),
          m_blocks((total + kBestFitProgressStep - 1) / kBestFitProgressStep),
          m_results(size_t(m_blocks)), m_done(new std::atomic<bool>[size_t(m_blocks)] {}) {
        const int threads = total >= kBestFitParallelCandidates
                                ? std::min(QThread::idealThreadCount(), m_blocks)
                                : 1;
        for (int t = 1; t < threads; ++t)
            m_workers.emplace_back([this] {
                while (scoreNextBlock()) {
                }
            });
    }
    ~BlockScheduler() {
        m_stop.store(true);
        for (std::thread& worker : m_workers)
            worker.join();
    }
    int blocks() const { return m_blocks; }

    // The result of block b, once scored.
    BlockResult& take(int b) {
        while (!m_done[size_t(b)].load(std::memory_order_acquire)) {
            if (!scoreNextBlock())
                m_done[size_t(b)].wait(false, std::memory_order_acquire);
        }
        return m_results[size_t(b)];
    }

private:
    // Scores the next block nobody has taken; false when none is left or the pass has ended.
    bool scoreNextBlock() {
        if (m_stop.load(std::memory_order_relaxed))
            return false;
        const int b = m_next.fetch_add(1);
        if (b >= m_blocks)
            return false;
        const int begin = b * kBestFitProgressStep;
        scoreBlock(m_pass, begin, std::min(m_total, begin + kBestFitProgressStep),
                   m_results[size_t(b)]);
        m_done[size_t(b)].store(true, std::memory_order_release);
        m_done[size_t(b)].notify_all();
        return true;
    }

    const ScoringPass& m_pass;
    const int m_total;
    const int m_blocks;
    std::vector<BlockResult> m_results;
    std::unique_ptr<std::atomic<bool>[]> m_done;
    std::atomic<int> m_next{0};
    std::atomic<bool> m_stop{false};
    std::vector<std::thread> m_workers;
};

} // namespace

BestFitResult RankBestFit(const BestFitCandidate& self,
                          std::span<const BestFitCandidate> candidates,
                          const BestFitOptions& options, const CorrelationTables& tables,
                          const BestFitProgress& progress) {
    BestFitResult result;
    std::vector<BestFitEntry>& found = result.ranked;
    const int total = int(candidates.size());
    const std::optional<Signs> selfSigns = SignsOf(self.birth, &result.error);
    if (!selfSigns) {
        result.failedCandidate = BestFitResult::kSelfFailed;
        return result;
    }
    const ScoringPass pass{candidates,
                           options,
                           tables,
                           *selfSigns,
                           DayNumber(self.birth),
                           self.male,
                           DayNumber(options.date),
                           dayCountsOfAges(options.minAge, options.maxAge)};
    {
        BlockScheduler scheduler(pass, total);
        for (int b = 0; b < scheduler.blocks(); ++b) {
            const int begin = b * kBestFitProgressStep;
            if (b > 0 && progress && !progress(begin, total)) {
                result.cancelled = true;
                break;
            }
            BlockResult& block = scheduler.take(b);
            found.insert(found.end(), block.found.begin(), block.found.end());
            result.skipped.insert(result.skipped.end(), block.skipped.begin(), block.skipped.end());
            result.scanned = std::min(total, begin + kBestFitProgressStep);
        }
    }
    if (progress && result.complete())
        progress(total, total);

    // The classic list: found entries first in the order found, empty slots behind them.
    const size_t accepted = found.size();
    found.resize(std::max<size_t>(kBestFitSlots, accepted), BestFitEntry{kEmptyScore, -1});
    SortRankedEntries(std::span<BestFitEntry>(found),
                      total >= kBestFitParallelCandidates ? QThread::idealThreadCount() : 1);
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
        // The position is used unchecked. That holds because RankBestFit erases every entry with a
        // negative position before returning.
        const BestFitCandidate& c = candidates[size_t(e.candidate)];
        // Ranks simply count up from 1, so entries with equal scores get different ranks.
        text += csvLine({QString::number(++rank), nameOf(e.candidate), QString::number(e.score),
                         c.birth.toIso(), c.male ? QStringLiteral("M") : QStringLiteral("F")});
    }
    return text;
}

} // namespace vantrel
