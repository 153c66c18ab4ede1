// The main window over a large base, offscreen: its start (construction, the first show that
// opens the base and fills every list, the first painted frame), the add of one profile (the
// save of the base and the update of every list), and the other actions that go over the whole
// base: selecting a profile, loading the base again from the Database Manager, a day of "This
// day in a History" and the Search window's activation with its favourites pruning. The generated
// base is written once and is in the file cache by the time it is measured; BM_StartWindow/30 is
// the start on a base of the sample base's size, the reference for the others.
#include "BenchApplication.h"
#include "Favourites.h"
#include "GeneratedBase.h"
#include "History.h"
#include "MainForm.h"
#include "ProfileActions.h"
#include "ProfileEditing.h"
#include "SearchForm.h"
#include "SecondaryWindows.h"

#include <QAbstractItemView>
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
    if (!WriteStringSetting(setting::sBaseName, name))
        qFatal("cannot store a setting");
    if (!WriteIntSetting(setting::nCombo, 0))
        qFatal("cannot store a setting");
}

// The main window started on the base of n profiles.
std::unique_ptr<TMainForm1> startedWindow(benchmark::State& state) {
    openGeneratedBase(int(state.range(0)));
    auto window = std::make_unique<TMainForm1>();
    window->setFadeOnClose(false);
    window->show();
    if (!window->FormShow()) {
        state.SkipWithError("the window did not start");
        return nullptr;
    }
    QCoreApplication::processEvents();
    return window;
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
    const std::unique_ptr<TMainForm1> started = startedWindow(state);
    if (!started)
        return;
    TMainForm1& window = *started;
    // "Bench 0", "Bench 1" ...: the generated names have no digits, and each run of the
    // benchmark adds names of its own to the same base.
    static int added = 0;
    for (auto _ : state) {
        const ProfileInput input{QStringLiteral("Bench %1").arg(added++), Date{1, 2, 1990}, true};
        if (!window.windows().profileActions().addProfile(input)) {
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

// A pick in the profile list: the profile loaded by its name and the whole window refreshed.
void BM_SelectProfile(benchmark::State& state) {
    const std::unique_ptr<TMainForm1> window = startedWindow(state);
    if (!window)
        return;
    const int rows = window->session().profileList().rowCount();
    int row = 0;
    for (auto _ : state) {
        row = (row + 7919) % rows;
        window->session().setProfileId(window->session().profileList().idAt(row));
        window->Combo1Click();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_SelectProfile)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

// A profile chosen as the list chooses it: through the session, whose views follow.
void BM_ChooseProfile(benchmark::State& state) {
    const std::unique_ptr<TMainForm1> window = startedWindow(state);
    if (!window)
        return;
    const int rows = window->session().profileList().rowCount();
    int row = 0;
    for (auto _ : state) {
        row = (row + 7919) % rows;
        window->session().selectProfile(window->session().profileList().idAt(row));
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_ChooseProfile)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

// Dropping the profile list down at the selected profile, painting it, and closing it.
void BM_ProfileListDropDown(benchmark::State& state) {
    const std::unique_ptr<TMainForm1> window = startedWindow(state);
    if (!window)
        return;
    auto* combo = window->findChild<QComboBox*>(QStringLiteral("Combo1"));
    window->session().selectProfile(
        window->session().profileList().idAt(window->session().profileList().rowCount() / 2));
    for (auto _ : state) {
        combo->showPopup();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(combo->view()->grab());
        combo->hidePopup();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_ProfileListDropDown)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

// The Database Manager's Load of the open base: emptied, read again, every list filled.
void BM_BaseManagerLoad(benchmark::State& state) {
    const std::unique_ptr<TMainForm1> window = startedWindow(state);
    if (!window)
        return;
    const QString name = window->session().baseName();
    for (auto _ : state) {
        window->windows().profileActions().clearBase();
        if (!window->windows().profileActions().loadBase(name)) {
            state.SkipWithError("the base was not loaded");
            return;
        }
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_BaseManagerLoad)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

// A day step of "This day in a History": the people of the base born on the next day.
void BM_HistoryDay(benchmark::State& state) {
    const std::unique_ptr<TMainForm1> window = startedWindow(state);
    if (!window)
        return;
    THistory1* history = window->windows().historyWindow();
    for (auto _ : state) {
        history->btnFF1Click();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_HistoryDay)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

// The Search window's activation after the list changed: 1,000 favourites, of which 100 are
// no longer in the base and are pruned (the file is written again each time).
void BM_SearchActivation(benchmark::State& state) {
    const std::unique_ptr<TMainForm1> window = startedWindow(state);
    if (!window)
        return;
    auto* search = window->findChild<TSearchForm1*>();
    const ProfileListModel& list = window->session().profileList();
    QStringList names;
    for (int row = 0; row < 900; ++row)
        names << list.nameAt(row * (list.rowCount() / 900));
    for (int k = 0; k < 100; ++k)
        names << QStringLiteral("Gone %1").arg(k);
    Favourites::sortNames(names);
    const Result<QByteArray> bytes =
        Favourites::serialize(names, window->profileTable().codePage());
    const QString path = ProgramFolder::dataFolder() + FavouritesFileName();
    for (auto _ : state) {
        state.PauseTiming();
        if (!bytes || !saveWholeFile(path, *bytes)) {
            state.SkipWithError("the favourites were not written");
            return;
        }
        window->session().refillList(); // the list changed
        state.ResumeTiming();
        search->activate(false);
    }
    if (search->favourites().size() != 900)
        state.SkipWithError("the favourites were not pruned");
}
BENCHMARK(BM_SearchActivation)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

} // namespace
