// One keystroke in the Search window over a base of a million profiles: the typed text changes
// by one character, the first matching name is found (from the start of the names, or anywhere
// in them with flexible search), selected and scrolled to, and the window paints.
#include "BaseSession.h"
#include "GeneratedBase.h"
#include "SearchForm.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

using namespace vantrel;

namespace {

QTemporaryDir& folder() {
    static QTemporaryDir dir;
    return dir;
}

void ensureApplication() {
    static std::unique_ptr<QApplication> app;
    if (app)
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("XDG_CONFIG_HOME", (folder().path() + QStringLiteral("/config")).toUtf8());
    static int argc = 1;
    static char name[] = "bench_search";
    static char* argv[] = {name, nullptr};
    app = std::make_unique<QApplication>(argc, argv);
}

// What is typed, a keystroke at a time: names near the start and the end of the list, a name
// inside, and letters no name holds (the longest search: every name is passed).
const char* const kTyping[] = {"B", "Bo", "Bob", "Bobi", "Z",   "Zu",   "Zuvé",
                               "q", "qu", "x",   "ka",   "kap", "kapo", "vözé"};

void BM_SearchKeystroke(benchmark::State& state, int profiles, bool flexible) {
    ensureApplication();
    BaseSession session;
    const QString name = QStringLiteral("Generated%1.VTX").arg(profiles);
    if (!QFileInfo::exists(folder().filePath(name)))
        bench::writeGeneratedBase(folder().filePath(name), profiles);
    if (!session.openBase(folder().path() + QLatin1Char('/'), name)) {
        state.SkipWithError("load failed");
        return;
    }
    TSearchForm1 search;
    TSearchForm1::Host host;
    host.session = &session;
    search.setHost(host);
    search.show();
    QApplication::processEvents();
    auto* edit = search.findChild<QLineEdit*>(QStringLiteral("Edit1"));
    search.findChild<QCheckBox*>(QStringLiteral("cbFlex1"))->setChecked(flexible);
    size_t next = 0;
    for (auto _ : state) {
        edit->setText(QString::fromUtf8(kTyping[next++ % std::size(kTyping)]));
        search.Edit1Change();
        QApplication::processEvents(); // the list and the field paint
    }
}
// Named BM_SearchKeystroke/1000000/prefix and .../flexible.
const bool registered = [] {
    for (const bool flexible : {false, true}) {
        const std::string name =
            std::string("BM_SearchKeystroke/1000000/") + (flexible ? "flexible" : "prefix");
        benchmark::RegisterBenchmark(name.c_str(), [flexible](benchmark::State& state) {
            BM_SearchKeystroke(state, 1'000'000, flexible);
        })->Unit(benchmark::kMillisecond);
    }
    return true;
}();

} // namespace
