/*
 * Computes the biorhythm cycles from the days since birth, t. PrimarySine is the common source:
 * the percent values, the critical test, the bands and the colour of the day are all derived from
 * its sines. NextBandStart walks the calendar and compares the whole-day band of each day with
 * that of the day before. No state is kept between calls.
 */
#include "Ucycles.h"

#include "Uprofile.h"

#include <cmath>
#include <numbers>

namespace vantrel {

int cyclePeriod(CycleKind primary) {
    switch (primary) {
    case CycleKind::Physical:
        return 23;
    case CycleKind::Emotional:
        return 28;
    default:
        return 33;
    }
}

int criticalMultiplier(CycleKind primary) {
    switch (primary) {
    case CycleKind::Physical:
        return 100;
    case CycleKind::Emotional:
        return 120;
    default:
        return 150;
    }
}

uint32_t cycleColour(CycleKind k) {
    switch (k) {
    case CycleKind::Physical:
        return 0x0000FF;
    case CycleKind::Emotional:
        return 0xFFD200;
    case CycleKind::Intellectual:
        return 0x00FF00;
    case CycleKind::Mastery:
        return 0xFF00FF;
    case CycleKind::Passion:
        return 0x00FFFF;
    case CycleKind::Wisdom:
        return 0xCEFD77;
    }
    return 0;
}

const char* cycleKey(CycleKind k) {
    static const char* const keys[] = {"physical", "emotional", "intellectual",
                                       "mastery",  "passion",   "wisdom"};
    // The enumerator's number is the index, so the names must stay in the order of CycleKind.
    return keys[static_cast<int>(k)];
}

static double reciprocal(CycleKind primary) {
    switch (primary) {
    case CycleKind::Physical:
        return 1.0 / 23;
    case CycleKind::Emotional:
        return 1.0 / 28;
    default:
        return 1.0 / 33;
    }
}

double PrimarySine(CycleKind primary, double t) {
    return std::sin(2.0 * t * std::numbers::pi * reciprocal(primary));
}

double CycleValue(CycleKind k, double t) {
    auto primary = [t](CycleKind p) { return PrimarySine(p, t) * 100.0; };
    switch (k) {
    case CycleKind::Mastery:
        return (primary(CycleKind::Physical) + primary(CycleKind::Intellectual)) * 0.5;
    case CycleKind::Passion:
        return (primary(CycleKind::Physical) + primary(CycleKind::Emotional)) * 0.5;
    case CycleKind::Wisdom:
        return (primary(CycleKind::Emotional) + primary(CycleKind::Intellectual)) * 0.5;
    default:
        return primary(k);
    }
}

int CycleDisplayValue(CycleKind k, int32_t t) {
    // Single precision can round a value just below a whole number up to it: 49.999999999 shows as
    // 50, where truncating the double would give 49.
    const float value = static_cast<float>(CycleValue(k, t));
    return static_cast<int>(value); // truncation toward zero
}

bool IsCritical(CycleKind primary, double t) {
    return IsCriticalSine(primary, PrimarySine(primary, t));
}

bool IsCriticalSine(CycleKind primary, double sine) {
    // Truncation makes this a window around zero: a physical sine of 0.009 gives 0.9 and is
    // critical, 0.02 gives 2 and is not. A larger multiplier narrows the window.
    return static_cast<int>(criticalMultiplier(primary) * sine) == 0;
}

BandState BandStateAt(double t) {
    const double p = PrimarySine(CycleKind::Physical, t);
    const double e = PrimarySine(CycleKind::Emotional, t);
    const double i = PrimarySine(CycleKind::Intellectual, t);
    if (p > 0 && e > 0 && i > 0)
        return BandState::Green;
    // Zero counts towards red here, so t = 0, where all three sines are 0, is red, while
    // WholeDayBandOfSines gives it no band.
    if (!(p > 0) && !(e > 0) && !(i > 0))
        return BandState::Red;
    return BandState::None;
}

BandState WholeDayBand(int32_t t) {
    return WholeDayBandOfSines(PrimarySine(CycleKind::Physical, t),
                               PrimarySine(CycleKind::Emotional, t),
                               PrimarySine(CycleKind::Intellectual, t));
}

BandState WholeDayBandOfSines(double p, double e, double i) {
    if (p > 0 && e > 0 && i > 0)
        return BandState::Green;
    if (p < 0 && e < 0 && i < 0)
        return BandState::Red;
    return BandState::None;
}

Rgb DayColour(int32_t t) {
    // Maps a sine of -1..1 to 0..254, so each channel fits the byte that Rgb::bgr gives it; t = 0
    // yields 127 three times.
    auto channel = [t](CycleKind k) { return static_cast<int>(127.0 * PrimarySine(k, t) + 127.0); };
    return {channel(CycleKind::Physical), channel(CycleKind::Intellectual),
            channel(CycleKind::Emotional)};
}

std::optional<Date> NextBandStart(BandState colour, const Date& birth, const Date& from,
                                  Date* last) {
    Date day = from;
    const int32_t birthNumber = DayNumber(birth);
    std::optional<Date> found;
    while (stepDayForward(day)) {
        const int32_t t = DayNumber(day) - birthNumber;
        // Testing both days accepts only the first day of a run, so a search from inside a band
        // skips the rest of it. Green searched from the birth date finds the next day: t = 1 has
        // three positive sines, t = 0 no band.
        if (WholeDayBand(t) == colour && WholeDayBand(t - 1) != colour) {
            found = day;
            break;
        }
    }
    if (last)
        *last = day;
    return found;
}

} // namespace vantrel
