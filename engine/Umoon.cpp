/*
 * Turns day numbers into a lunar day and day counts into an I-Ching hexagram, and names the
 * pictures and pages for both. HexagramOf builds six lines, bottom first; HexagramNumber reads
 * them in that order, while HexagramPageName expects the copy turned round by ReversedHexagram.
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
    // Day number 36 gives n = 29, no whole month and age 29, so day 30; day number 37 gives n =
    // 30, one month and 0.47 days over, so day 1.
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
    // This pair spans the turn of the period, and negative fractions fall into it too.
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
        const int32_t whole = dayCount / period;
        // For 100 days the fractions are about 0.35, 0.57 and 0.03, giving "11", "01" and "10",
        // joined as "110110". At a whole period rounding may leave x a hair off 0, but either side
        // gives "10".
        const auto x =
            static_cast<double>(static_cast<long double>(dayCount) * (1.0L / period) - whole);
        lines += LinePairOf(x);
    }
    return lines;
}

QString ReversedHexagram(const QString& builtHexagram) {
    QString reversed = builtHexagram;
    std::reverse(reversed.begin(), reversed.end());
    return reversed;
}

QString HexagramPageName(const QString& reversedHexagram) {
    return QStringLiteral("ich_") + reversedHexagram + QStringLiteral(".html");
}

int HexagramNumber(const QString& builtHexagram) {
    if (builtHexagram.size() != 6)
        return 0;
    // The trigrams by their lines from the bottom: 0 Heaven 111, 1 Thunder 100, 2 Water 010,
    // 3 Mountain 001, 4 Earth 000, 5 Wind 011, 6 Fire 101, 7 Lake 110.
    auto trigram = [](QStringView lines) {
        static const char* const kLines[8] = {"111", "100", "010", "001",
                                              "000", "011", "101", "110"};
        for (int i = 0; i < 8; ++i)
            if (lines == QLatin1String(kLines[i]))
                return i;
        return -1;
    };
    const int lower = trigram(QStringView(builtHexagram).left(3));
    const int upper = trigram(QStringView(builtHexagram).mid(3));
    if (lower < 0 || upper < 0)
        return 0;
    // Rows are the lower trigram and columns the upper. Swapping them names another hexagram:
    // Heaven below Earth is 11, Earth below Heaven is 12.
    static const int kNumbers[8][8] = {
        {1, 34, 5, 26, 11, 9, 14, 43},    {25, 51, 3, 27, 24, 42, 21, 17},
        {6, 40, 29, 4, 7, 59, 64, 47},    {33, 62, 39, 52, 15, 53, 56, 31},
        {12, 16, 8, 23, 2, 20, 35, 45},   {44, 32, 48, 18, 46, 57, 50, 28},
        {13, 55, 63, 22, 36, 37, 30, 49}, {10, 54, 60, 41, 19, 61, 38, 58}};
    return kNumbers[lower][upper];
}

QString HexagramLinePictureName(QChar line) {
    return line == QLatin1Char('1') ? QStringLiteral("HEXLINE1") : QStringLiteral("HEXLINE0");
}

} // namespace vantrel
