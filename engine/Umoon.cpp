/*
 * Derives a lunar day from an absolute day number and a hexagram from a day count, and builds the
 * picture and page names for both. A hexagram is built bottom line first by HexagramOf and has to
 * pass through ReversedHexagram before HexagramPageName gets it.
 */
#include "Umoon.h"

#include <algorithm>

namespace vantrel {

int MoonDayOf(int32_t dayNumber) {
    constexpr long double lunarMonth = 29.53L;
    const long double n = static_cast<long double>(dayNumber) - 7;
    // Whole lunar months elapsed, then the days into the current one; both truncate toward zero,
    // so a difference a hair below zero still counts as day 0.
    const auto months = static_cast<int64_t>(n * (1.0L / lunarMonth));
    // Day number 36 gives n = 29, no whole month and age 29, so lunar day 30. Day number 37 gives
    // n = 30, one month and 0.47 days left, so lunar day 1.
    const auto age = static_cast<int64_t>(n - static_cast<long double>(months) * lunarMonth);
    return static_cast<int>(age) + 1;
}

QString MoonPictureName(int moonDay, bool northernHemisphere) {
    return QStringLiteral("M%1%2").arg(moonDay).arg(northernHemisphere ? QLatin1Char('N')
                                                                       : QLatin1Char('S'));
}

QString MoonPageName(int moonDay) {
    return QStringLiteral("Moon_%1.html").arg(moonDay, 2, 10, QLatin1Char('0'));
}

QString LinePairOf(double x) {
    // The first test takes both ends of the period, so the later ones need only an upper bound.
    if (x < 0.1 || x >= 0.9)
        return QStringLiteral("10");
    if (x < 0.4)
        return QStringLiteral("11");
    if (x < 0.6)
        return QStringLiteral("01");
    return QStringLiteral("00");
}

QString HexagramOf(int32_t dayCount) {
    QString lines;
    for (int period : {23, 28, 33}) {
        // Integer division truncates toward zero, so a negative count leaves a fraction of zero or
        // less and each pair becomes "10". A count of 30 leaves about 0.304, 0.071 and 0.909,
        // which gives "11", "10", "10".
        const int32_t whole = dayCount / period;
        const auto x =
            static_cast<double>(static_cast<long double>(dayCount) * (1.0L / period) - whole);
        lines += LinePairOf(x);
    }
    return lines;
}

// Works on a copy, so the caller keeps the built order: "111010" gives "010111".
QString ReversedHexagram(const QString& builtHexagram) {
    QString reversed = builtHexagram;
    std::reverse(reversed.begin(), reversed.end());
    return reversed;
}

QString HexagramPageName(const QString& reversedHexagram) {
    return QStringLiteral("ich_") + reversedHexagram + QStringLiteral(".html");
}

QString HexagramLinePictureName(QChar line) {
    return line == QLatin1Char('1') ? QStringLiteral("HEXLINE1") : QStringLiteral("HEXLINE0");
}

} // namespace vantrel
