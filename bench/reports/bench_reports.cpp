// The HTML report of 100 favourites over 3660 days with the three cycles, written into memory
// (target: under 150 ms).
#include "HtmlReport.h"

#include <benchmark/benchmark.h>

using namespace vantrel;

static void BM_HtmlReport(benchmark::State& state) {
    QList<ReportProfile> profiles;
    for (int k = 0; k < 100; ++k)
        profiles.append({QStringLiteral("Profile Number %1 Zoë").arg(k),
                         {1 + k % 28, 1 + k % 12, 1940 + k % 60}});
    HtmlReportOptions options;
    options.start = {14, 12, 2026};
    options.days = kReportMaxDays;
    for (auto _ : state) {
        const Result<QByteArray> page = HtmlReportBytes(profiles, options);
        benchmark::DoNotOptimize(page->size());
        state.counters["MB"] = double(page->size()) / 1e6;
    }
}
BENCHMARK(BM_HtmlReport)->Unit(benchmark::kMillisecond);
