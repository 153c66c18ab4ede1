// The full diagram refresh into its buffers, as automatic stepping repeats it.
#include "Ugraph.h"
#include "Uprofile.h"

#include <benchmark/benchmark.h>

using namespace vantrel;

static void BM_DrawDiagram(benchmark::State& state) {
    DiagramRenderer renderer;
    const DiagramPictures pictures = LoadDiagramPictures(1.0);
    DiagramInput input;
    input.date = {14, 12, 2026};
    input.shown.fill(true);
    const int32_t start = DayCountBetween({17, 5, 1990}, input.date);
    int step = 0;
    for (auto _ : state) {
        // The offset runs from 0 to 399 and wraps back to 0, so neighbouring frames are one day
        // apart and a long run stays near the start instead of moving on without end.
        input.t0 = start + step++ % 400;
        benchmark::DoNotOptimize(renderer.Draw(input, pictures));
    }
}
BENCHMARK(BM_DrawDiagram)->Unit(benchmark::kMicrosecond);
