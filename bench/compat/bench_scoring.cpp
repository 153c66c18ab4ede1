// Scoring speed: one pair from birth dates and sexes to the summary score, and the best-fit
// search, which runs it once per profile of a base.
#include "BestFit.h"
#include "DatasetFormat.h"
#include "ProfileTable.h"
#include "Ucompatibility.h"

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <random>
#include <vector>

using namespace vantrel;

static void BM_ScoreProfiles(benchmark::State& state) {
    const CorrelationTables tables = CorrelationTables::defaults();
    // A spread of partners over the years and both sexes, so no lookup stays hot by accident.
    std::vector<Profile> partners(1024);
    for (size_t i = 0; i < partners.size(); ++i) {
        partners[i].setBirth({int(1 + i % 28), int(1 + i % 12), int(1900 + (i * 7) % 120)});
        partners[i].male = i % 3 == 0;
    }
    Profile me;
    me.setBirth({15, 6, 1980});
    me.male = true;
    size_t i = 0;
    for (auto _ : state) {
        const auto scores = ScoreProfiles(me, partners[i++ & 1023], tables);
        benchmark::DoNotOptimize(scores ? SummaryScore(*scores) : 0);
    }
}
BENCHMARK(BM_ScoreProfiles);

// The best-fit search over a loaded base: the candidates read from the table, every one scored,
// filtered with the dialog's initial options and ranked. Names are only needed for the rows
// shown, so they are not part of the search.
static const ProfileTable& generatedBase(int n) {
    static std::map<int, std::unique_ptr<ProfileTable>> bases;
    auto& table = bases[n];
    if (!table) {
        std::mt19937 rng(20261214u);
        QByteArray bytes;
        DatasetWriter writer(bytes);
        writer.writeHeader(ProfileTable::schema());
        for (int i = 0; i < n; ++i) {
            writer.writeString(QByteArray("P") + QByteArray::number(rng()));
            writer.writeFixed(true, int16_t(1 + rng() % 28));
            writer.writeFixed(true, int16_t(1 + rng() % 12));
            writer.writeFixed(true, int32_t(1920 + rng() % 101));
            writer.writeFixed(true, uint16_t(rng() % 2));
        }
        table = std::make_unique<ProfileTable>();
        if (!table->loadFromBytes(bytes))
            std::abort();
    }
    return *table;
}

static void BM_BestFit(benchmark::State& state) {
    const ProfileTable& table = generatedBase(int(state.range(0)));
    const CorrelationTables tables = CorrelationTables::defaults();
    BestFitOptions options;
    options.date = {14, 12, 2026};
    size_t found = 0;
    for (auto _ : state) {
        const std::vector<BestFitCandidate> candidates = BestFitCandidatesOf(table);
        const BestFitResult result = RankBestFit(candidates[0], candidates, options, tables);
        found = result.ranked.size();
        benchmark::DoNotOptimize(result.ranked.data());
    }
    state.counters["found"] = double(found);
}
BENCHMARK(BM_BestFit)->Arg(10'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
