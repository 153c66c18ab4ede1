// Loading (with the sort) and saving generated profile bases of 10,000 and a million profiles.
// Each base is generated once per process into a temporary folder, its names in random order,
// so every load sorts from scratch.
#include "AtomicSave.h"
#include "DatasetFormat.h"
#include "DatasetTable.h"
#include "ProfileTable.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <map>
#include <random>

using namespace vantrel;

namespace {

QTemporaryDir& folder() {
    static QTemporaryDir dir;
    return dir;
}

// A made-up name of two to four syllables a part, now and then with an accent.
QByteArray randomName(std::mt19937& rng) {
    static const char consonants[] = "bcdfghjklmnprstvwz";
    static const char* const vowels[] = {"a", "e", "i", "o",    "u",    "a",
                                         "e", "i", "o", "\xE9", "\xF6", "\xE1"};
    auto part = [&](int syllables) {
        QByteArray p;
        for (int i = 0; i < syllables; ++i) {
            p += consonants[rng() % (sizeof consonants - 1)];
            p += vowels[rng() % std::size(vowels)];
        }
        p[0] = char(p[0] - 'a' + 'A');
        return p;
    };
    return part(2 + int(rng() % 2)) + ' ' + part(2 + int(rng() % 3));
}

// The path of a base of n profiles, written on first use.
QString basePath(int n) {
    static std::map<int, QString> paths;
    if (auto it = paths.find(n); it != paths.end())
        return it->second;
    std::mt19937 rng(20261214u + unsigned(n));
    QByteArray bytes;
    bytes.reserve(qsizetype(n) * 32 + 100);
    DatasetWriter writer(bytes);
    writer.writeHeader(ProfileTable::schema());
    for (int i = 0; i < n; ++i) {
        writer.writeString(randomName(rng));
        writer.writeFixed(true, int16_t(1 + rng() % 28));
        writer.writeFixed(true, int16_t(1 + rng() % 12));
        writer.writeFixed(true, int32_t(1920 + rng() % 101));
        writer.writeFixed(true, uint16_t(rng() % 2));
    }
    const QString path = folder().filePath(QStringLiteral("Generated%1.VTX").arg(n));
    if (!saveWholeFile(path, bytes))
        std::abort();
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
