#pragma once
// The dates of the main window's views in the user's chosen pictures: the long date of the
// current-date group and the birth dates, and the short date of the diagram's labels.

#include "Date.h"

#include <QString>

namespace vantrel {

QString LongDateText(const Date& date);
QString ShortDateText(const Date& date);

} // namespace vantrel
