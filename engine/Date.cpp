/*
 * Converts dates to and from YYYY-MM-DD text and moves a date one day at a time within the
 * navigable years. The steps change the caller's date in place and take their month ends from
 * daysInMonth.
 */
#include "Date.h"

#include <QRegularExpression>

namespace vantrel {

Date Date::fromIso(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})$"));
    const auto match = pattern.match(text.trimmed());
    if (!match.hasMatch())
        return {};
    // The pattern checks only the shape, so 2023-02-30 gets this far and is rejected by
    // isAccepted.
    Date d{match.captured(3).toInt(), match.captured(2).toInt(), match.captured(1).toInt()};
    return d.isAccepted() ? d : Date{};
}

QString Date::toIso() const {
    return QStringLiteral("%1-%2-%3")
        .arg(year, 4, 10, QLatin1Char('0'))
        .arg(month, 2, 10, QLatin1Char('0'))
        .arg(day, 2, 10, QLatin1Char('0'));
}

// Returns 0 for a month outside 1..12, which also keeps the array index in range.
int daysInMonth(int month, int year) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        return 0;
    if (month == 2 && QDate::isLeapYear(year))
        return 29;
    return days[month - 1];
}

bool stepDayForward(Date& date) {
    // A date anywhere in 2644 is left unchanged; 31 December 2643 can still step to 1 January
    // 2644.
    if (date.year > kLastNavigableYear - 1)
        return false;
    if (date.day == daysInMonth(date.month, date.year)) {
        date.day = 1;
        if (date.month == 12) {
            date.month = 1;
            ++date.year;
        } else {
            ++date.month;
        }
    } else {
        ++date.day;
    }
    return true;
}

bool stepDayBack(Date& date) {
    // The mirror of the forward limit: 1 January 1647 steps to 31 December 1646, and no date in
    // 1646 moves.
    if (date.year < kFirstNavigableYear + 1)
        return false;
    if (date.day == 1 && date.month == 1) {
        date.month = 12;
        --date.year;
        date.day = 31;
    } else if (date.day == 1) {
        --date.month;
        date.day = daysInMonth(date.month, date.year);
    } else {
        --date.day;
    }
    return true;
}

} // namespace vantrel
