/*
 * Walks the range one day at a time, by offset from its first day, and tests the three primary
 * sines of each day. Critical days are appended as they are met. Band days are gathered into runs,
 * held open in runStart and runColour until closeRun writes them out or drops an unwanted colour.
 */
#include "BiorhythmEvents.h"

#include "Uprofile.h"

namespace vantrel {

BiorhythmEvents biorhythmEvents(const Date& birth, const Date& from, int days, EventKinds kinds) {
    BiorhythmEvents out;
    if (days <= 0)
        return out;
    const QDate first = from.toQDate();
    auto dayAt = [&first](int offset) { return Date::fromQDate(first.addDays(offset)); };
    const int32_t firstCount = DayCountBetween(birth, from);
    constexpr CycleKind primaries[] = {CycleKind::Physical, CycleKind::Emotional,
                                       CycleKind::Intellectual};
    const bool bands = kinds.green || kinds.red;
    // The band of the day before the range tells whether a run on the first day begins there.
    BandState before = bands ? WholeDayBand(firstCount - 1) : BandState::None;
    int runStart = -1;
    BandState runColour = BandState::None;
    auto closeRun = [&](int endOffset) {
        if (runStart < 0)
            return;
        const bool wanted = runColour == BandState::Green ? kinds.green : kinds.red;
        // A run opened at offset 0 counts as begun only if the day before the range had another
        // band; a later run has had its previous day tested by the loop.
        if (wanted)
            out.bands.append({runColour, dayAt(runStart), dayAt(endOffset),
                              runStart > 0 || before != runColour});
        runStart = -1;
    };
    for (int d = 0; d < days; ++d) {
        const int32_t t = firstCount + d;
        // Each sine once a day: the critical tests and the band share them.
        double sines[3];
        for (int k = 0; k < 3; ++k)
            sines[k] = PrimarySine(primaries[k], t);
        if (kinds.critical) {
            bool any = false;
            for (int k = 0; k < 3; ++k)
                any = any || IsCriticalSine(primaries[k], sines[k]);
            if (any) {
                QList<CycleKind> cycles;
                for (int k = 0; k < 3; ++k)
                    if (IsCriticalSine(primaries[k], sines[k]))
                        cycles << primaries[k];
                out.critical.append({dayAt(d), cycles});
            }
        }
        if (!bands)
            continue;
        const BandState band = WholeDayBandOfSines(sines[0], sines[1], sines[2]);
        // Closing comes before opening: when green turns to red on day d, the green run ends on d
        // - 1 and the next test opens the red one on d.
        if (runStart >= 0 && band != runColour)
            closeRun(d - 1);
        if (runStart < 0 && band != BandState::None) {
            runStart = d;
            runColour = band;
        }
    }
    // A run still open here is clipped to the last day; without this call it would be lost.
    closeRun(days - 1);
    return out;
}

} // namespace vantrel
