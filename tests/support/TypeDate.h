#pragma once
// Types a date into a date field key by key, as a user would: its sections in the field's own
// order, two digits for day and month and four for the year.
#include "DateField.h"

#include <QDate>
#include <QTest>

namespace vantrel::testing {

inline QString digitsInOrder(const DateSections& sections, int day, int month, int year) {
    QString keys;
    for (DatePart part : sections.order())
        keys += part == DatePart::Day     ? QStringLiteral("%1").arg(day, 2, 10, QLatin1Char('0'))
                : part == DatePart::Month ? QStringLiteral("%1").arg(month, 2, 10, QLatin1Char('0'))
                                          : QStringLiteral("%1").arg(year, 4, 10, QLatin1Char('0'));
    return keys;
}

inline void typeDate(DateField* field, int day, int month, int year) {
    QTest::keyClick(field, Qt::Key_Home);
    QTest::keyClicks(field, digitsInOrder(field->sections(), day, month, year));
}

} // namespace vantrel::testing
