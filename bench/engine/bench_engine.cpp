// What the day panel computes for one day: six values, critical cycles, band and colour.
#include "Ucycles.h"
#include "Uprofile.h"

#include <benchmark/benchmark.h>

using namespace vantrel;

namespace {

// Each pass moves the date on by one day, so the inputs vary; that step is part of the measured
// time.
void BM_DayValues(benchmark::State& state) {
    const Date birth{15, 6, 1980};
    Date date{1, 1, 2026};
    for (auto _ : state) {
        const int32_t t = DayCountBetween(birth, date);
        int sum = 0;
        for (CycleKind k : kAllCycles)
            sum += CycleDisplayValue(k, t);
        int critical = 0;
        for (CycleKind k : {CycleKind::Physical, CycleKind::Emotional, CycleKind::Intellectual})
            critical += IsCritical(k, t) ? 1 : 0;
        const BandState band = BandStateAt(t);
        const Rgb colour = DayColour(t);
        // Without these calls the compiler could drop the calculations, since nothing else reads
        // their results.
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(critical);
        benchmark::DoNotOptimize(band);
        benchmark::DoNotOptimize(colour);
        stepDayForward(date);
        // After 31 December 2600 the walk restarts, about 210,000 days a round, which keeps the
        // day count bounded.
        if (date.year > 2600)
            date = {1, 1, 2026};
    }
}
BENCHMARK(BM_DayValues);

} // namespace
