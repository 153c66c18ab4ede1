// One automatic day step of the main window, as the idle stepper makes it: the step, the
// refresh of every picture and label, and the repaint of the window (offscreen).
#include "CurrentSettings.h"
#include "MainForm.h"
#include "ProductTitle.h"
#include "ProfileTable.h"
#include "ProgramFolder.h"
#include "Uregistry.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace vantrel;

namespace {

// The application and a private program folder and settings key, made once.
QTemporaryDir& workFolder() {
    static QTemporaryDir folder;
    return folder;
}

void ensureApplication() {
    static std::unique_ptr<QApplication> app;
    if (app)
        return;
    const QString home = workFolder().path();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("XDG_CONFIG_HOME", (home + QStringLiteral("/config")).toUtf8());
    static int argc = 1;
    static char name[] = "bench_autostep";
    static char* argv[] = {name, nullptr};
    app = std::make_unique<QApplication>(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Korvash"));
    QApplication::setApplicationName(QLatin1String(kProductTitle));
    QDir(home).mkpath(QStringLiteral("Data"));
    ProgramFolder::setCurrent(home + QLatin1Char('/'));
    ProfileTable table;
    ProfileRecord r;
    r.firstLast = QStringLiteral("Bruno Marsh");
    r.day = 17;
    r.month = 5;
    r.year = 1990;
    r.male = true;
    table.append(r);
    table.save(ProgramFolder::dataFolder() + QStringLiteral("Bench.VTX"));
    WriteStringSetting(QStringLiteral("sBaseName"), QStringLiteral("Bench.VTX"));
    WriteIntSetting(QStringLiteral("cGRID"), 0x828282);
    ReadOptionsFromStore(currentSettings());
}

} // namespace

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
        window.FFFsbtnClick();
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
