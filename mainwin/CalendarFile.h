#pragma once
// A profile's critical days and bands written as an iCalendar file that the user's calendar
// program imports, under a name the user chooses (the profile's name suggested).

#include "CalendarDays.h"

#include <QString>

#include <functional>

class QWidget;

namespace vantrel {

// Given the suggested path, the chosen one, or "" to cancel.
using CalendarFileChooser = std::function<QString(const QString& suggested)>;

// The days of the request for the profile of that name and birth, written where choose says
// (a save dialog over parent when choose is empty). A failure is told over parent.
void SaveProfileCalendar(QWidget* parent, const QString& name, const Date& birth,
                         CalendarRequest request, const CalendarFileChooser& choose);

} // namespace vantrel
