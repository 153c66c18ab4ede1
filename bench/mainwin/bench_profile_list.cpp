// The main window over a large base: its start (construction, the first show that opens the
// base and fills every list, the first painted frame) and the add of one profile (the save of
// the base and the update of every list), offscreen. The generated base is written once and is
// in the file cache by the time it is measured; BM_StartWindow/30 is the start on a base of the
// sample base's size, the reference for the others.
#include "BenchApplication.h"
#include "GeneratedBase.h"
#include "MainForm.h"
#include "ProfileActions.h"
#include "ProfileEditing.h"

#include <QComboBox>

#include <benchmark/benchmark.h>

#include <memory>

using namespace vantrel;

namespace {

// The base of n profiles in the program's data folder, named in the settings.
void openGeneratedBase(int n) {
    bench::ensureApplication();
    const QString name = QStringLiteral("Generated%1.VTX").arg(n);
    const QString path = ProgramFolder::dataFolder() + name;
    if (!QFileInfo::exists(path))
        bench::writeGeneratedBase(path, n);
    WriteStringSetting(QStringLiteral("sBaseName"), name);
    WriteIntSetting(QStringLiteral("nCombo"), 0);
}

void BM_StartWindow(benchmark::State& state) {
    openGeneratedBase(int(state.range(0)));
    for (auto _ : state) {
        auto window = std::make_unique<TMainForm1>();
        window->setFadeOnClose(false);
        window->show();
        if (!window->FormShow()) {
            state.SkipWithError("the window did not start");
            return;
        }
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(window->grab());
        state.PauseTiming();
        window.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartWindow)
    ->Arg(30)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

void BM_ProfileAdd(benchmark::State& state) {
    openGeneratedBase(int(state.range(0)));
    TMainForm1 window;
    window.setFadeOnClose(false);
    window.show();
    if (!window.FormShow()) {
        state.SkipWithError("the window did not start");
        return;
    }
    QCoreApplication::processEvents();
    int added = 0;
    for (auto _ : state) {
        // "Bench 0", "Bench 1" ...: the generated names have no digits.
        const ProfileInput input{QStringLiteral("Bench %1").arg(added++), Date{1, 2, 1990}, true};
        if (!window.profileActions().addProfile(input)) {
            state.SkipWithError("the profile was not added");
            return;
        }
        QCoreApplication::processEvents(); // the repaint of what changed
    }
    if (window.session().profile().name != QStringLiteral("Bench %1").arg(added - 1) ||
        window.findChild<QComboBox*>(QStringLiteral("Combo1"))->currentText() !=
            window.session().profile().name)
        state.SkipWithError("the added profile is not the selected one");
}
BENCHMARK(BM_ProfileAdd)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
