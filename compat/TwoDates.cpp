/*
 * Works out the calculator's figures in two steps: ReadDate clamps a date and derives its signs
 * and moon day, then ReadTwoDates does this for both dates and compares them. The first date that
 * fails ends the reading, so the error text is about that date alone.
 */
#include "TwoDates.h"

#include "Ucompatibility.h"
#include "Umoon.h"
#include "Uprofile.h"

namespace vantrel {

bool ClampCalculatorDate(Date& date) {
    if (date.year < kLastCalculatorDate.year)
        return false;
    date = kLastCalculatorDate;
    return true;
}

std::optional<DateReading> ReadDate(Date date, QString* error) {
    DateReading r;
    r.clamped = ClampCalculatorDate(date);
    r.date = date;
    QString problem;
    const std::optional<Signs> signs = SignsOf(date, &problem);
    if (!signs) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(date.toIso(), problem);
        return std::nullopt;
    }
    r.signs = *signs;
    r.moonDay = MoonDayOf(DayNumber(date));
    return r;
}

std::optional<TwoDateReading> ReadTwoDates(const Date& first, const Date& second, QString* error) {
    const std::optional<DateReading> a = ReadDate(first, error);
    if (!a)
        return std::nullopt;
    const std::optional<DateReading> b = ReadDate(second, error);
    if (!b)
        return std::nullopt;
    TwoDateReading r;
    r.first = *a;
    r.second = *b;
    // The distance runs between the clamped dates in a and b, not the arguments: 2650 against 2700
    // gives 0 days and three matches of 100.
    r.days = DayNumber(b->date) - DayNumber(a->date);
    r.yearsText = FormatAge(AgeInYearsOf(r.days));
    r.physical = CycleMatch(r.days, 23);
    r.emotional = CycleMatch(r.days, 28);
    r.intellectual = CycleMatch(r.days, 33);
    return r;
}

} // namespace vantrel
