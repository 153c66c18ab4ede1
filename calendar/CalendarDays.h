#pragma once
// The days of one person worth a reminder over a range of dates, as calendar events: one
// all-day event per critical day (naming the cycles that cross zero that day) and, on
// request, one event per run of green or red band days, clipped to the range.

#include "Date.h"
#include "ICalendar.h"
#include "Result.h"

#include <QList>
#include <QString>

namespace vantrel {

inline constexpr int kMinCalendarDays = 1;
inline constexpr int kMaxCalendarDays = 36600; // about a hundred years

struct CalendarRequest {
    Date birth;
    Date from;     // the first day of the range
    int days = 30; // the length of the range
    QString name;  // whose days; may be empty
    bool critical = true;
    bool green = false;
    bool red = false;
};

// What is wrong with a request, in one line; empty when it can be exported.
QString calendarRequestProblem(const CalendarRequest& request);
// The same problem, for a window to say in the user's language; empty when there is none.
Phrase calendarRequestPhrase(const CalendarRequest& request);

struct CalendarDays {
    QList<CalendarEvent> events; // by first day; critical days before bands on the same day
    int critical = 0;
    int green = 0;
    int red = 0;
};
// The events of a request that has no problem.
CalendarDays calendarDays(const CalendarRequest& request);

// The header of the file: the program as its producer and a name for the calendar.
CalendarHeader calendarHeader(const CalendarRequest& request);

// The file of a request, or the request's problem.
Result<QByteArray> exportCalendar(const CalendarRequest& request, const QDateTime& stamp);

} // namespace vantrel
