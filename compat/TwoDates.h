#pragma once
// The two-date calculator's figures: the distance between two dates, the biorhythm
// compatibility two people born on them would have, and the moon and signs of each date.
//
//   first, second --clamp to 1 Jan 2644--> DayNumber --> days, years, CycleMatch x 3
//                                          SignsOf, MoonDayOf of each date

#include "Date.h"
#include "Uzodiac.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace vantrel {

struct DateReading {
    Date date;
    bool clamped = false; // the date was 2644 or later and stands at 1 January 2644
    int moonDay = 0;
    Signs signs;
};

struct TwoDateReading {
    DateReading first;
    DateReading second;
    int32_t days = 0;  // second minus first
    QString yearsText; // days x (1/365.25) as "%4.2f"
    int physical = 0;
    int emotional = 0;
    int intellectual = 0;
};

// The last date the calculator takes; later dates are set back to it.
inline constexpr Date kLastCalculatorDate{1, 1, 2644};
// True when the date was moved back to kLastCalculatorDate.
bool ClampCalculatorDate(Date& date);

// Fails with the list index error when a year lies before 1646, the first year the Chinese
// table covers.
std::optional<DateReading> ReadDate(Date date, QString* error = nullptr);
std::optional<TwoDateReading> ReadTwoDates(const Date& first, const Date& second,
                                           QString* error = nullptr);

} // namespace vantrel
