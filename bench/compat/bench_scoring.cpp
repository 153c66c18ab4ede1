// Scoring speed: one pair from birth dates and sexes to the summary score. Ranking a whole
// base runs this once per profile.
#include "Ucompatibility.h"

#include <benchmark/benchmark.h>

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
