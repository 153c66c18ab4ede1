#pragma once
// Month and year steps of the main window's calendar. Pure functions over plain dates: a step
// that lands on a day the target month lacks (31 March back to February, 29 February into a
// common year) lowers the day by 7 instead of failing, so 31 March goes to 24 February.
// Each returns false when the date stands at the end of the navigable range and did not move.

#include "Date.h"

namespace vantrel {

bool stepMonthBack(Date& date);
bool stepMonthForward(Date& date);
bool stepYearBack(Date& date);
bool stepYearForward(Date& date);
// n day steps forward for n >= 1, otherwise -n steps back; stops at the range ends.
void stepDays(Date& date, int n);

} // namespace vantrel
