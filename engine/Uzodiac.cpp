/*
 * Finds the zodiac sign, Chinese animal and element of a birth date, and turns their numbers into
 * names, text keys, picture names and page names. Both SignsOf functions take animal and element
 * from a table of Chinese new years, parsed on first use and indexed by year minus
 * kFirstChineseYear, so its lines must run year by year without gaps. Sign numbers start at 1
 * throughout.
 */
#include "Uzodiac.h"

#include "TextKeys.h"
#include "Uprofile.h"

#include <array>
#include <cstdint>

namespace vantrel {

namespace {

int digits(const char* text, int count) {
    int value = 0;
    for (int i = 0; i < count; ++i)
        value = value * 10 + (text[i] - '0');
    return value;
}

// The table parsed once, with the day number of each new year for the lookup.
struct ParsedLine {
    ChineseNewYear line;
    int32_t dayNumber = 0;
};

const std::array<ParsedLine, kChineseYearCount>& parsedTable() {
    // Filled on the first call, and only once even if several threads arrive together; later calls
    // return the same array, so callers can hold references into it.
    static const std::array<ParsedLine, kChineseYearCount> table = [] {
        std::array<ParsedLine, kChineseYearCount> parsed{};
        for (int i = 0; i < kChineseYearCount; ++i) {
            const char* t = kChineseYearLines[i];
            ChineseNewYear& l = parsed[i].line;
            // The fields sit at fixed columns with one character between them, so a table line
            // must keep its leading zeros: month "02" is read from columns 5 and 6.
            l.year = digits(t, 4);
            l.month = digits(t + 5, 2);
            l.day = digits(t + 8, 2);
            l.animal = digits(t + 11, 2);
            l.element = digits(t + 14, 1);
            parsed[i].dayNumber = DayNumber(l.day, l.month, l.year);
        }
        return parsed;
    }();
    return table;
}

bool validIndex(int64_t index) {
    return index >= 0 && index < kChineseYearCount;
}

const char* const kZodiacNames[] = {"Capricorn", "Aquarius", "Pisces",  "Aries",
                                    "Taurus",    "Gemini",   "Cancer",  "Leo",
                                    "Virgo",     "Libra",    "Scorpio", "Sagittarius"};
const char* const kAnimalNames[] = {"Rat",   "Ox",    "Tiger",  "Rabbit",  "Dragon", "Snake",
                                    "Horse", "Sheep", "Monkey", "Rooster", "Dog",    "Boar"};
const char* const kElementNames[] = {"Metal", "Water", "Wood", "Fire", "Earth"};
// The same signs as text keys, in the same order.
constexpr TextKey kZodiacKeys[] = {tx::Capricorn, tx::Aquarius, tx::Pisces,  tx::Aries,
                                   tx::Taurus,    tx::Gemini,   tx::Cancer,  tx::Leo,
                                   tx::Virgo,     tx::Libra,    tx::Scorpio, tx::Sagittarius};
constexpr TextKey kAnimalKeys[] = {tx::Rat,    tx::Ox,      tx::Tiger, tx::Rabbit,
                                   tx::Dragon, tx::Snake,   tx::Horse, tx::Sheep,
                                   tx::Monkey, tx::Rooster, tx::Dog,   tx::Boar};
constexpr TextKey kElementKeys[] = {tx::Metal, tx::Water, tx::Wood, tx::Fire, tx::Earth};
// Only the lengths are compared. The order of the entries, and the counts 12, 12 and 5 passed by
// the lookups below, must be kept in step by hand.
static_assert(std::size(kZodiacKeys) == std::size(kZodiacNames) &&
              std::size(kAnimalKeys) == std::size(kAnimalNames) &&
              std::size(kElementKeys) == std::size(kElementNames));

// Signs count from 1, the arrays from 0. Any index out of range, such as the 0 that ZodiacSignOf
// returns for a bad month, gives a null string.
QString nameOf(const char* const* names, int count, int index) {
    return index >= 1 && index <= count ? QString::fromLatin1(names[index - 1]) : QString();
}

QString keyOf(const TextKey* keys, int count, int index) {
    return index >= 1 && index <= count ? keys[index - 1].toString() : QString();
}

QString twoDigits(int n) {
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

} // namespace

std::optional<ChineseNewYear> ChineseNewYearAt(int index) {
    if (!validIndex(index))
        return std::nullopt;
    return parsedTable()[index].line;
}

QString SignYearsText(const Date& date) {
    return QStringLiteral("Signs and compatibility cover births from 1646 to 2644; %1 lies "
                          "outside these years.")
        .arg(date.toIso());
}

QString ListIndexError(int64_t index) {
    return QStringLiteral("List index out of bounds (%1)").arg(index);
}

int ZodiacSignOf(int day, int month) {
    // First day of the later sign in each month, January first; the earlier sign of January
    // is Capricorn (1).
    static constexpr int kCusp[12] = {21, 21, 21, 21, 21, 22, 23, 24, 24, 24, 23, 22};
    if (month < 1 || month > 12)
        return 0;
    const int earlier = month; // sign index in force at the start of the month
    const int sign = day < kCusp[month - 1] ? earlier : earlier + 1;
    // 25 December reaches sign 13, which wraps round to 1, Capricorn.
    return sign > 12 ? sign - 12 : sign;
}

int ChineseAnimalOfYear(int year) {
    // For 2000, 1996 % 12 = 4 gives animal 5, Dragon. Only the calendar year counts here, so a
    // birth before the new year gets its proper animal from SignsOf instead.
    int r = static_cast<int>((int64_t(year) - 4) % 12);
    // The remainder of a negative number is negative or zero: year 3 gives -1, which becomes 11
    // and so animal 12, Boar.
    if (r < 0)
        r += 12;
    return r + 1;
}

int ChineseElementOfYear(int year) {
    static constexpr int kByPair[5] = {3, 4, 5, 1, 2}; // Wood, Fire, Earth, Metal, Water
    int r = static_cast<int>((int64_t(year) - 4) % 10);
    if (r < 0)
        r += 10;
    // An element holds for two years running, hence the halving: 2000 and 2001 leave 6 and 7, both
    // pair 3, Metal.
    return kByPair[r / 2];
}

std::optional<Signs> SignsOf(int day, int month, int year, QString* error) {
    // In 64 bits, so that any 32-bit year gives its index (and its message) without overflow.
    const int64_t own = int64_t(year) - kFirstChineseYear;
    const int64_t previous = own - 1;
    // Both lines must exist even when the birth falls after the new year, so the table's first
    // year is refused with index -1. The message names the first index that fails.
    for (int64_t index : {own, previous}) {
        if (!validIndex(index)) {
            if (error)
                *error = ListIndexError(index);
            return std::nullopt;
        }
    }
    const auto& table = parsedTable();
    // A birth on the new year's day gives a difference of 0 and takes its own year's line; a day
    // earlier gives -1 and takes the line before.
    const ParsedLine& line =
        DayNumber(day, month, year) - table[own].dayNumber < 0 ? table[previous] : table[own];
    return Signs{line.line.element, line.line.animal, ZodiacSignOf(day, month)};
}

// The caller supplies the day number, which must belong to d, so it is not worked out again here.
// When the result is false, signs is left unchanged.
bool SignsOf(const Date& d, int32_t dayNumber, Signs& signs) {
    const int64_t own = int64_t(d.year) - kFirstChineseYear;
    if (!validIndex(own) || !validIndex(own - 1))
        return false;
    const auto& table = parsedTable();
    const ParsedLine& line = dayNumber - table[own].dayNumber < 0 ? table[own - 1] : table[own];
    signs = Signs{line.line.element, line.line.animal, ZodiacSignOf(d.day, d.month)};
    return true;
}

QString ZodiacName(int sign) {
    return nameOf(kZodiacNames, 12, sign);
}
QString AnimalName(int animal) {
    return nameOf(kAnimalNames, 12, animal);
}
QString ElementName(int element) {
    return nameOf(kElementNames, 5, element);
}
QString ZodiacTextKey(int sign) {
    return keyOf(kZodiacKeys, 12, sign);
}
QString AnimalTextKey(int animal) {
    return keyOf(kAnimalKeys, 12, animal);
}
QString ElementTextKey(int element) {
    return keyOf(kElementKeys, 5, element);
}

// Positions 0 to 11 are animals, 12 to 16 elements and 17 to 28 zodiac signs, so 12 gives element
// 1 and 17 gives sign 1. Other positions give a null string.
QString SignNameTextKey(int position) {
    if (position < 12)
        return AnimalTextKey(position + 1);
    if (position < 17)
        return ElementTextKey(position - 11);
    return ZodiacTextKey(position - 16);
}

QString ZodiacPictureName(int sign) {
    return QStringLiteral("ZODIAC%1").arg(sign);
}
QString AnimalPictureName(int animal) {
    return QStringLiteral("ANIMAL%1").arg(animal);
}
QString ElementPictureName(int element) {
    return QStringLiteral("ELEMENT%1").arg(element);
}

QString ZodiacPageName(int sign) {
    // Sign 0 falls back to the page of kDesignZodiac. The animal and element pages treat 0 in the
    // same way, but the picture names above have no such fallback.
    return QStringLiteral("Zodiac_") + twoDigits(sign == 0 ? kDesignZodiac : sign) +
           QStringLiteral(".html");
}

QString AnimalPageName(int animal) {
    return QStringLiteral("ch_zodiac_") + twoDigits(animal == 0 ? kDesignAnimal : animal) +
           QStringLiteral(".html");
}

QString ElementPageName(int element) {
    return QStringLiteral("ch_elem_0%1.html").arg(element == 0 ? kDesignElement : element);
}

} // namespace vantrel
