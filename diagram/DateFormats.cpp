/*
 * Holds two fixed lists of date pictures and writes a date with one of them. FormatDate picks the
 * picture by position, widens its year where needed, adapts it to the language if it is a long
 * one, and lets the default locale write it.
 */
#include "DateFormats.h"

#include "LanguageLocale.h"

#include <QLocale>
#include <QRegularExpression>

namespace vantrel {

// Returns the same static object each time. FormatDate recognises the long list by its address, so
// a caller must pass this reference and not a copy.
const QStringList& LongDatePictures() {
    static const QStringList pictures = {
        QStringLiteral("d MMMM, yyyy"),  QStringLiteral("dd MMMM, yyyy"),
        QStringLiteral("d MMM, yyyy"),   QStringLiteral("d MMM yy"),
        QStringLiteral("dd MMM, yyyy"),  QStringLiteral("ddd, d MMM yyyy"),
        QStringLiteral("ddd, d MMM yy"), QStringLiteral("ddd, dd MMM yyyy"),
        QStringLiteral("dd-MM-yy"),      QStringLiteral("dd-MM-yyyy"),
        QStringLiteral("MMMM d, yyyy"),  QStringLiteral("yy.MM.dd"),
        QStringLiteral("yyyy.MM.dd"),    QStringLiteral("yyyy MMM d"),
        QStringLiteral("yyyy MMMM d")};
    return pictures;
}

const QStringList& ShortDatePictures() {
    static const QStringList pictures = {
        QStringLiteral("d MMM yy"), QStringLiteral("d MMM, yyyy"), QStringLiteral("dd MMM, yyyy"),
        QStringLiteral("dd-MM-yy"), QStringLiteral("MM d, yyyy"),  QStringLiteral("yy.MM.dd"),
        QStringLiteral("yy MMM d")};
    return pictures;
}

QString FormatDate(const Date& date, const QStringList& pictures, int index, const QDate& today) {
    if (!date.isValid() || pictures.isEmpty())
        return {};
    QString picture = pictures.value(index, pictures.first());
    // With today in 2000, the years 1950 to 2049 keep their two digits. The pattern matches
    // exactly two y's, so "yyyy" is left alone.
    if (date.year < today.year() - 50 || date.year > today.year() + 49) {
        static const QRegularExpression twoDigitYear(QStringLiteral("(?<!y)yy(?!y)"));
        picture.replace(twoDigitYear, QStringLiteral("yyyy"));
    }
    // The long pictures are written as the language writes a date; the short ones label the
    // diagram's narrow day marks and stay as they are.
    if (&pictures == &LongDatePictures())
        picture = DatePictureForLocale(picture);
    return QLocale().toString(date.toQDate(), picture).left(40);
}

} // namespace vantrel
