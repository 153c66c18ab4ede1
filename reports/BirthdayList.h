#pragma once
// The people of a base born on a given day of the year, whatever the year: the list of the
// "This day in a History" window and of `vantrel-cli history`.
//
//   ProfileTable (sorted by name in its collation) --day and month match--> entries
//   --stable sort by birth year--> "1960 Ann Lee", "1975 Bob Marsh", ...
//
// Entries of one year keep the table's own order, so names compare as the profile lists do
// (letter case and accents as the base's collation orders them).

#include "Date.h"
#include "ProfileTable.h"

#include <QList>
#include <QString>

namespace vantrel {

struct BirthdayEntry {
    int year = 0;
    QString name;
    bool male = false;
    // What the list shows: the year in decimal digits, a blank and the name.
    QString text() const { return QString::number(year) + QLatin1Char(' ') + name; }
};

// Everyone in table born on the day and month of date, by year and then by name. Records
// without a day, month or year are left out.
QList<BirthdayEntry> BornOnThisDay(const ProfileTable& table, const Date& date);

// The list's title: the day and the month's name in the user's locale ("d MMMM", "5 March").
QString BirthdayTitle(const Date& date);

} // namespace vantrel
