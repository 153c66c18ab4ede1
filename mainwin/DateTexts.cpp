#include "DateTexts.h"

#include "CurrentSettings.h"
#include "DateFormats.h"

#include <QLocale>

#include <algorithm>

namespace vantrel {

namespace {

// The views of one day each write its date: the last text of each kind is kept for as long as
// the date, the picture, the locale and today stay the same.
struct LastText {
    Date date;
    int picture = -1;
    QString locale;
    QDate today;
    QString text;
};

QString cachedDate(LastText& last, const Date& date, const QStringList& pictures, int picture) {
    const QDate today = QDate::currentDate();
    const QString locale = QLocale().name();
    if (last.picture != picture || last.date != date || last.today != today ||
        last.locale != locale) {
        last = {date, picture, locale, today, FormatDate(date, pictures, picture, today)};
    }
    return last.text;
}

} // namespace

QString LongDateText(const Date& date) {
    static LastText last;
    return cachedDate(last, date, LongDatePictures(), currentSettings().nDFomat);
}

QString ShortDateText(const Date& date) {
    static LastText last;
    return cachedDate(last, date, ShortDatePictures(), currentSettings().nSDFomat);
}

int DateLabelWidth(const QFontMetrics& metrics, const QString& text) {
    return metrics.horizontalAdvance(text) + 2;
}

QRect CurrentDateLabelPlace(const QFontMetrics& metrics, const QString& text, int y, int height) {
    // The state bars' column: the date is centred on it when it is wider.
    constexpr int kBarsWidth = 61;
    const int width = std::max(kBarsWidth, DateLabelWidth(metrics, text));
    return {std::max(0, (kBarsWidth - width) / 2), y, width, height};
}

} // namespace vantrel
