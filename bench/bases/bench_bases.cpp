// Loading (with the sort) and saving generated profile bases of 10,000 and a million profiles.
// Each base is generated once per process into a temporary folder, its names in random order,
// so every load sorts from scratch.
#include "DatasetTable.h"
#include "GeneratedBase.h"
#include "ProfileTable.h"

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <map>

using namespace vantrel;

namespace {

QTemporaryDir& folder() {
    static QTemporaryDir dir;
    return dir;
}

// The path of a base of n profiles, written on first use.
QString basePath(int n) {
    static std::map<int, QString> paths;
    if (auto it = paths.find(n); it != paths.end())
        return it->second;
    const QString path = folder().filePath(QStringLiteral("Generated%1.VTX").arg(n));
    bench::writeGeneratedBase(path, n);
    paths[n] = path;
    return path;
}

void BM_BaseLoad(benchmark::State& state) {
    const QString path = basePath(int(state.range(0)));
    for (auto _ : state) {
        ProfileTable table;
        if (!table.load(path))
            state.SkipWithError("load failed");
        benchmark::DoNotOptimize(table.count());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["file_MB"] = double(QFileInfo(path).size()) / 1e6;
}
// Large loads use a second thread: CPU time counts both.
BENCHMARK(BM_BaseLoad)
    ->Arg(10'000)
    ->Arg(1'000'000)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// GNU sort -f on the same names (UTF-8, one a line), as a whole process in the environment's
// locale: the yardstick for BM_BaseLoad/1000000 (its time over this one's).
void BM_SortCommandOnNames(benchmark::State& state) {
    const QString base = basePath(int(state.range(0)));
    const QString names = base + QStringLiteral(".txt");
    if (!QFileInfo::exists(names))
        bench::writeNamesOf(base, names);
    for (auto _ : state) {
        QProcess sort;
        sort.start(QStringLiteral("sort"), {QStringLiteral("-f"), names, QStringLiteral("-o"),
                                            QStringLiteral("/dev/null")});
        if (!sort.waitForFinished(-1) || sort.exitCode() != 0)
            state.SkipWithError("sort failed");
    }
}
BENCHMARK(BM_SortCommandOnNames)->Arg(1'000'000)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_BaseSave(benchmark::State& state) {
    ProfileTable table;
    if (!table.load(basePath(int(state.range(0)))))
        std::abort();
    const QString path = folder().filePath(QStringLiteral("Saved.VTX"));
    for (auto _ : state) {
        if (!table.save(path))
            state.SkipWithError("save failed");
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_BaseSave)->Arg(10'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

} // namespace
