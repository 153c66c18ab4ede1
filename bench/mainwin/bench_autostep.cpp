// One automatic day step of the main window, as the idle stepper makes it: the step, the
// refresh of every picture and label, and the repaint of the window (offscreen).
#include "BenchApplication.h"
#include "MainForm.h"
#include "NavigationBar.h"

#include <benchmark/benchmark.h>

using namespace vantrel;
using vantrel::bench::ensureApplication;

static void BM_AutoStep(benchmark::State& state) {
    ensureApplication();
    TMainForm1 window;
    window.setFadeOnClose(false);
    window.show();
    if (!window.FormShow()) {
        state.SkipWithError("the window did not start");
        return;
    }
    QCoreApplication::processEvents();
    for (auto _ : state) {
        window.navigation().FFFsbtnClick();
        QCoreApplication::processEvents(); // the repaint of what changed
        if (window.currentDate().year >= 2600) {
            state.PauseTiming();
            window.GoTodayClick();
            QCoreApplication::processEvents();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_AutoStep)->Unit(benchmark::kMicrosecond);
