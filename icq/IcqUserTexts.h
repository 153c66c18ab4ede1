#pragma once
// Short texts the ICQ windows and the command line show about a user.

#include <QString>

namespace vantrel::icq {

// The age cell of a search hit: the first letter of the gender's word (1 female, 2 male),
// then the age when it is not 0, with "-" between: "F-25", "M-31", "25", "F" or "".
QString foundUserAgeText(int gender, int age, const QString& femaleWord, const QString& maleWord);

// The time zone of an information reply, a byte of signed half hours west of GMT, as hours
// and minutes east: 246 gives "+5:0", 5 gives "-2:30", 1 gives "-0:30", 0 gives "0:0".
QString timeZoneText(quint8 timeZone);

} // namespace vantrel::icq
