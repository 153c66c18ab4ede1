#pragma once
// The date pictures the user chooses from (long and short lists) and the formatting of a date
// with one of them in the user's locale. The pictures use d, dd, ddd, dddd, M, MM, MMM, MMMM,
// yy and yyyy, which the locale formatter reads the same way.

#include "Date.h"

#include <QStringList>

namespace vantrel {

const QStringList& LongDatePictures();
const QStringList& ShortDatePictures();
// The date in the picture at `index` of the list (the first picture for an index out of
// range), at most 40 characters.
QString FormatDate(const Date& date, const QStringList& pictures, int index);

} // namespace vantrel
