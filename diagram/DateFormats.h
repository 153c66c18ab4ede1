#pragma once
// The date pictures the user chooses from (long and short lists) and the formatting of a date
// with one of them in the user's locale (a long picture as a reader of its language writes a
// date). The pictures use d, dd, ddd, dddd, M, MM, MMM, MMMM, yy and yyyy, which the locale
// formatter reads the same way.

#include "Date.h"

#include <QStringList>

namespace vantrel {

const QStringList& LongDatePictures();
const QStringList& ShortDatePictures();
// The date in the picture at `index` of the list (the first picture for an index out of
// range), at most 40 characters. A two-digit year ("yy") is written with four digits for a
// year outside the hundred years around `today` (50 back, 49 ahead), where a reader would take
// it for another century: 1650 is never "50".
QString FormatDate(const Date& date, const QStringList& pictures, int index,
                   const QDate& today = QDate::currentDate());

} // namespace vantrel
