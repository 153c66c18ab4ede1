#pragma once
// The six biorhythm cycles and what the program derives from them for one day count t:
// values in percent, critical moments, green and red bands and the colour of the day.
// t is whole for the day panel and fractional for the diagram's pixel columns.

#include "Date.h"

#include <array>
#include <cstdint>
#include <optional>

namespace vantrel {

enum class CycleKind { Physical, Emotional, Intellectual, Mastery, Passion, Wisdom };
constexpr std::array<CycleKind, 6> kAllCycles = {CycleKind::Physical,     CycleKind::Emotional,
                                                 CycleKind::Intellectual, CycleKind::Mastery,
                                                 CycleKind::Passion,      CycleKind::Wisdom};
constexpr bool isPrimary(CycleKind k) {
    return static_cast<int>(k) < 3;
}
// Period in days of a primary cycle (23, 28, 33).
int cyclePeriod(CycleKind primary);
// Multiplier of the critical test (100, 120, 150).
int criticalMultiplier(CycleKind primary);
// Diagram colour, 0x00BBGGRR.
uint32_t cycleColour(CycleKind k);
// English name as the command line and the design captions use it ("physical" ...).
const char* cycleKey(CycleKind k);

// sin(2*pi*t/P) of a primary cycle, formed as (2t)*pi*(1/P).
double PrimarySine(CycleKind primary, double t);
// 100*sin for primary cycles, the mean of two primary values for the derived ones.
double CycleValue(CycleKind k, double t);
// The day panel's integer: the value held in single precision, truncated toward zero.
int CycleDisplayValue(CycleKind k, int32_t t);
bool IsCritical(CycleKind primary, double t);
// The same test of a sine already computed (PrimarySine of the cycle), for passes over many days.
bool IsCriticalSine(CycleKind primary, double sine);

enum class BandState { None, Green, Red };
BandState BandStateAt(double t);
// The whole-day band of a day count: green when all three sines are above zero, red when all
// are below zero (strictly), as the band search tests it.
BandState WholeDayBand(int32_t t);
// The same of the three primary sines of a whole day.
BandState WholeDayBandOfSines(double physical, double emotional, double intellectual);

struct Rgb {
    int r = 0, g = 0, b = 0;
    uint32_t bgr() const { return uint32_t(b) << 16 | uint32_t(g) << 8 | uint32_t(r); }
};
Rgb DayColour(int32_t t);

// From the day after `from`, the first day whose band is `colour` while the day before is not.
// Stops with no result at the end of the navigable range (1 January 2644); `last` then holds
// the last day reached.
std::optional<Date> NextBandStart(BandState colour, const Date& birth, const Date& from,
                                  Date* last = nullptr);

} // namespace vantrel
