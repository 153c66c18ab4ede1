#pragma once
// The dates of the main window's views in the user's chosen pictures: the long date of the
// current-date group and the birth dates, and the short date of the diagram's labels.

#include "Date.h"

#include <QFontMetrics>
#include <QRect>
#include <QString>

namespace vantrel {

QString LongDateText(const Date& date);
QString ShortDateText(const Date& date);

// The row of short dates over the diagram: the current date centred over the state bars, as
// wide as its text needs (never left of the row's start), and the week-line dates each as wide
// as its text from its line. A week date that would run into the current date is left out.
QRect CurrentDateLabelPlace(const QFontMetrics& metrics, const QString& text, int y, int height);
int DateLabelWidth(const QFontMetrics& metrics, const QString& text);
constexpr int kDateLabelGap = 4; // between the current date and a week date

} // namespace vantrel
