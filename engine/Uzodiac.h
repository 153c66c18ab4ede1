#pragma once
// Western zodiac sign, Chinese animal and Chinese element of a date.
//
//   (day, month) ------------------------------------> sign 1..12 (1 = Capricorn)
//   (day, month, year) --Chinese new-year table--> animal 1..12 (1 = Rat), element 1..5 (1 = Metal)
//
// The Chinese indices need the table lines of the year and of the year before, so they exist
// for the years 1646..2644 only; any other year is reported as the list's index error
// ("List index out of bounds (%d)"), never read out of range.
//
// Index 0 stands for "nothing computed yet" (a sign image still showing its design-time
// picture); the page and name helpers accept it where the windows need it.

#include "ChineseYearTable.h"
#include "Date.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace vantrel {

struct Signs {
    int element = 0; // 1 Metal, 2 Water, 3 Wood, 4 Fire, 5 Earth
    int animal = 0;  // 1 Rat .. 12 Boar
    int zodiac = 0;  // 1 Capricorn .. 12 Sagittarius
    friend bool operator==(const Signs&, const Signs&) = default;
};

// One parsed line of the new-year table.
struct ChineseNewYear {
    int year = 0;
    int month = 0;
    int day = 0;
    int animal = 0;
    int element = 0;
};

// Line `index` (0 = 1645) of the table, or nothing when the index is outside 0..999.
std::optional<ChineseNewYear> ChineseNewYearAt(int index);
// The text of a list index error: "List index out of bounds (-1)".
QString ListIndexError(int64_t index);

// What a date outside the table's years means, in English: "Signs and compatibility cover
// births from 1646 to 2644; 1600-06-15 lies outside these years."
QString SignYearsText(const Date& date);

// The western sign of a day of the year (month 1..12); 0 for a month outside 1..12.
int ZodiacSignOf(int day, int month);
// The animal and element of a Gregorian year by rule (the year that begins at its New Year).
int ChineseAnimalOfYear(int year);
int ChineseElementOfYear(int year);

// The three indices of a date. For a year outside 1646..2644 there is no result and `error`
// (when given) receives the list index error of the line that could not be read.
std::optional<Signs> SignsOf(int day, int month, int year, QString* error = nullptr);
inline std::optional<Signs> SignsOf(const Date& d, QString* error = nullptr) {
    return SignsOf(d.day, d.month, d.year, error);
}
// The same for a date whose DayNumber is already known, for a search over many dates: false
// for a year outside the table.
bool SignsOf(const Date& d, int32_t dayNumber, Signs& signs);

// English names ("Capricorn", "Rat", "Metal") and their text keys ("Text.Capricorn"); an empty
// text for an index out of range.
QString ZodiacName(int sign);
QString AnimalName(int animal);
QString ElementName(int element);
QString ZodiacTextKey(int sign);
QString AnimalTextKey(int animal);
QString ElementTextKey(int element);

// Position in the main window's 29-entry name array: animals 0..11, elements 12..16,
// signs 17..28.
constexpr int kSignNameCount = 29;
constexpr int animalNamePosition(int animal) {
    return animal - 1;
}
constexpr int elementNamePosition(int element) {
    return element + 11;
}
constexpr int zodiacNamePosition(int sign) {
    return sign + 16;
}
// The text keys of the name array in its order.
QString SignNameTextKey(int position);

// The design-time pictures of the sign images: Sagittarius, Rabbit, Fire.
constexpr int kDesignZodiac = 12;
constexpr int kDesignAnimal = 4;
constexpr int kDesignElement = 4;

// Picture names in the picture library: "ZODIAC12", "ANIMAL4", "ELEMENT4".
QString ZodiacPictureName(int sign);
QString AnimalPictureName(int animal);
QString ElementPictureName(int element);

// Description pages of the sign images; index 0 (the design-time picture) gives the page of
// that picture: Zodiac_12.html, ch_zodiac_04.html, ch_elem_04.html.
QString ZodiacPageName(int sign);
QString AnimalPageName(int animal);
QString ElementPageName(int element);
// The page behind the six cycle labels.
inline QString BiorhythmTypesPageName() {
    return QStringLiteral("BiorhythmsTypes.html");
}

} // namespace vantrel
