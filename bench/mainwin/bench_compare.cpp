// One full compare refresh of the main window in compare mode: both profiles' panels, the
// two-profile diagram, the compatibility box, the extended panel, and the repaint of what
// changed (offscreen).
#include "BenchApplication.h"
#include "MainForm.h"

#include <benchmark/benchmark.h>

using namespace vantrel;

static void BM_CompareRefresh(benchmark::State& state) {
    bench::ensureApplication();
    TMainForm1 window;
    window.setFadeOnClose(false);
    window.show();
    if (!window.FormShow()) {
        state.SkipWithError("the window did not start");
        return;
    }
    window.Compare1Click();
    window.session().selectPartner(window.session().profileList().idAt(1));
    QCoreApplication::processEvents();
    for (auto _ : state) {
        window.CompareRefresh();
        QCoreApplication::processEvents(); // the repaint of what changed
    }
}
BENCHMARK(BM_CompareRefresh)->Unit(benchmark::kMicrosecond);
