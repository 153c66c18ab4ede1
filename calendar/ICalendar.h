#pragma once
// Writes iCalendar files (RFC 5545) of all-day events:
//
//   BEGIN:VCALENDAR ... BEGIN:VEVENT UID DTSTAMP DTSTART;VALUE=DATE DTEND;VALUE=DATE SUMMARY
//   [DESCRIPTION] END:VEVENT ... END:VCALENDAR
//
// Lines end in CR LF and are folded to at most 75 octets (a continuation line starts with one
// blank; a UTF-8 character is never split). Text values escape backslash, semicolon, comma and
// line breaks; other control characters, which the format does not allow, are dropped.

#include "Date.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

namespace vantrel {

struct CalendarEvent {
    QString uid; // stable: the same event of a later export replaces this one
    Date first;  // the first day
    Date last;   // the last day (DTEND is the day after it)
    QString summary;
    QString description; // may be empty
};

struct CalendarHeader {
    QString productId;    // PRODID
    QString calendarName; // X-WR-CALNAME; may be empty
};

// The whole file. `stamp` is the moment of the export (DTSTAMP, written in UTC).
QByteArray writeICalendar(const CalendarHeader& header, const QList<CalendarEvent>& events,
                          const QDateTime& stamp);

// A TEXT value as the format escapes it.
QString escapeCalendarText(const QString& text);
// One content line folded and ended with CR LF.
QByteArray foldCalendarLine(const QByteArray& line);
// YYYYMMDD, and YYYYMMDDTHHMMSSZ of a moment in UTC.
QByteArray calendarDate(const Date& date);
QByteArray calendarStamp(const QDateTime& moment);

} // namespace vantrel
