// A calendar export of the longest range (36600 days, every kind): finding the days, and the
// whole file with its escaping and folding. Both run on the interface thread when the user
// exports, so they should stay well under the blink of an eye.
#include "CalendarDays.h"

#include <QTimeZone>

#include <benchmark/benchmark.h>

using namespace vantrel;

namespace {

CalendarRequest longestRequest() {
    CalendarRequest r;
    r.birth = {15, 6, 1980};
    r.from = {1, 1, 2026};
    r.days = kMaxCalendarDays;
    r.name = QStringLiteral("Ann Lee, the longest name a base can hold; 40 chars");
    r.critical = r.green = r.red = true;
    return r;
}

void BM_CalendarDays(benchmark::State& state) {
    const CalendarRequest r = longestRequest();
    for (auto _ : state) {
        const CalendarDays days = calendarDays(r);
        benchmark::DoNotOptimize(days.events.size());
    }
    state.SetItemsProcessed(state.iterations() * r.days);
}
BENCHMARK(BM_CalendarDays)->Unit(benchmark::kMillisecond);

void BM_CalendarFile(benchmark::State& state) {
    const CalendarRequest r = longestRequest();
    const QDateTime stamp(QDate(2026, 12, 14), QTime(12, 0), QTimeZone::utc());
    qint64 bytes = 0;
    for (auto _ : state) {
        const Result<QByteArray> file = exportCalendar(r, stamp);
        bytes = file->size();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["bytes"] = double(bytes);
}
BENCHMARK(BM_CalendarFile)->Unit(benchmark::kMillisecond);

} // namespace
