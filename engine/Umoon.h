#pragma once
// Moon phase and I-Ching hexagram of a date.
//
//   DayNumber (Uprofile.h) --MoonDayOf--> lunar day 1..30 --> picture "M<day>N|S", page Moon_NN
//   DayCount  (Uprofile.h) --HexagramOf--> six lines (bottom first) --reversed--> page ich_*
//
// Pure functions; the windows load the named pictures and open the named pages.

#include <QString>

#include <cstdint>

namespace vantrel {

// Day of the lunar month (1..30) of the date with the given absolute day number. The lunar month
// is 29.53 days long and day number 7 starts one.
int MoonDayOf(int32_t dayNumber);

// "M" + lunar day + "N" for the northern hemisphere or "S" for the southern one ("M7N").
QString MoonPictureName(int moonDay, bool northernHemisphere);
// The lunar horoscope page of a lunar day: "Moon_07.html".
QString MoonPageName(int moonDay);

// Two hexagram lines ("1" unbroken, "0" broken) for a cycle position x, a fraction of the
// period: "10" below 0.1 and from 0.9, "11" below 0.4, "01" below 0.6, else "00".
QString LinePairOf(double x);

// The six lines for a day count, joined physical, emotional, intellectual; character 1 is the
// bottom line. A negative day count gives "101010".
QString HexagramOf(int32_t dayCount);
// The copy kept for the description page: character 1 is the top line.
QString ReversedHexagram(const QString& builtHexagram);
// "ich_" + reversed hexagram + ".html".
QString HexagramPageName(const QString& reversedHexagram);
// The hexagram's number in the traditional order (1 to 64) for the six lines as built
// (character 1 the bottom line); 0 for anything that is not six lines.
int HexagramNumber(const QString& builtHexagram);
// "HEXLINE1" for an unbroken line ('1'), "HEXLINE0" otherwise.
QString HexagramLinePictureName(QChar line);
// Top-left corner of line j (1 = bottom .. 6 = top) in the 45 x 58 hexagram image.
constexpr int kHexagramLineX = 1;
constexpr int hexagramLineY(int j) {
    return 51 - 10 * (j - 1);
}

} // namespace vantrel
