#include "DateSteps.h"

namespace vantrel {

// A day the target month lacks is lowered by a week; every month has at least 28 days, so the
// lowered day always exists.
static void repairDay(Date& date) {
    if (date.day > daysInMonth(date.month, date.year))
        date.day -= 7;
}

bool stepMonthBack(Date& date) {
    if (date.year <= kFirstNavigableYear)
        return false;
    if (date.month == 1) {
        date.month = 12;
        --date.year;
    } else {
        --date.month;
    }
    repairDay(date);
    return true;
}

bool stepMonthForward(Date& date) {
    if (date.year >= kLastNavigableYear)
        return false;
    if (date.month == 12) {
        date.month = 1;
        ++date.year;
    } else {
        ++date.month;
    }
    repairDay(date);
    return true;
}

bool stepYearBack(Date& date) {
    if (date.year <= kFirstNavigableYear)
        return false;
    --date.year;
    repairDay(date);
    return true;
}

bool stepYearForward(Date& date) {
    if (date.year >= kLastNavigableYear)
        return false;
    ++date.year;
    repairDay(date);
    return true;
}

void stepDays(Date& date, int n) {
    if (n >= 1) {
        for (int i = 0; i < n; ++i)
            stepDayForward(date);
    } else {
        for (int i = 0; i < -n; ++i)
            stepDayBack(date);
    }
}

} // namespace vantrel
