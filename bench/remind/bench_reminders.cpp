// A year of reminders for 1,000 favourites (every kind of day), as vantrel-cli remind computes
// them over a year and the tray over its window: should stay under 50 ms.
#include "ReminderEvents.h"

#include <QRandomGenerator>

#include <benchmark/benchmark.h>

using namespace vantrel;

namespace {

QList<ReminderPerson> favourites(int count) {
    QRandomGenerator random(29);
    const QDate low(1930, 1, 1);
    QList<ReminderPerson> people;
    for (int k = 0; k < count; ++k)
        people.append({QStringLiteral("Favourite %1").arg(count - k),
                       Date::fromQDate(low.addDays(random.bounded(30000))),
                       QStringLiteral("/data/Family.VTX")});
    return people;
}

void BM_ReminderYear(benchmark::State& state) {
    const QList<ReminderPerson> people = favourites(int(state.range(0)));
    qsizetype events = 0;
    for (auto _ : state) {
        const QList<ReminderEvent> found =
            reminderEvents(people, {1, 1, 2027}, 365, {true, true, true});
        events = found.size();
        benchmark::DoNotOptimize(events);
    }
    state.counters["events"] = double(events);
}
BENCHMARK(BM_ReminderYear)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
