#pragma once
// A calendar date as the engine sees it: a plain Gregorian day, month and year triple with no
// time of day and no time zone.

#include <QDate>

namespace vantrel {

constexpr int kFirstAcceptedYear = 1;
constexpr int kLastAcceptedYear = 9999;

struct Date {
    int day = 0;
    int month = 0;
    int year = 0;

    friend bool operator==(const Date&, const Date&) = default;
    friend auto operator<=>(const Date& a, const Date& b) {
        if (a.year != b.year)
            return a.year <=> b.year;
        if (a.month != b.month)
            return a.month <=> b.month;
        return a.day <=> b.day;
    }

    bool isValid() const { return QDate::isValid(year, month, day); }
    // A real date in the years the program accepts where a date is entered. Records read from
    // a file can hold any year; outside these they are shown as invalid.
    bool isAccepted() const {
        return isValid() && year >= kFirstAcceptedYear && year <= kLastAcceptedYear;
    }
    QDate toQDate() const { return QDate(year, month, day); }
    static Date fromQDate(const QDate& d) { return {d.day(), d.month(), d.year()}; }
    // Parses YYYY-MM-DD; returns an invalid date for anything else.
    static Date fromIso(const QString& text);
    QString toIso() const;
};

int daysInMonth(int month, int year);

// The main window's navigable range: day steps stop at 31 December 1646 backward and at
// 1 January 2644 forward, the years the table of Chinese years covers.
constexpr int kFirstNavigableYear = 1646;
constexpr int kLastNavigableYear = 2644;

// The day steps of the main window's calendar. They return false when the date could not move
// because it stands at the end of the navigable range.
bool stepDayForward(Date& date);
bool stepDayBack(Date& date);

} // namespace vantrel
