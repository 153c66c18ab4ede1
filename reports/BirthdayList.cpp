/*
 * Picks the profiles whose birth day and month equal those of a date, orders them by year, and
 * words the list's title for the user's locale.
 */
#include "BirthdayList.h"

#include "LanguageLocale.h"

#include <QLocale>

#include <algorithm>

namespace vantrel {

QList<BirthdayEntry> BornOnThisDay(const ProfileTable& table, const Date& date) {
    QList<BirthdayEntry> entries;
    for (int i = 0; i < table.count(); ++i) {
        // A cheap look at the date first: names are built only for the few that match.
        Date birth;
        bool male = false;
        table.birthAt(i, birth, male);
        // An exact match, so people born on 29 February are listed for that date alone.
        if (birth.day != date.day || birth.month != date.month)
            continue;
        const ProfileRecord r = table.at(i);
        // The date parts are optional, so each is tested before it is read; a missing sex counts
        // as not male.
        if (!r.day || !r.month || !r.year || *r.day != date.day || *r.month != date.month)
            continue;
        entries.append({*r.year, r.firstLast, r.male.value_or(false)});
    }
    std::stable_sort(
        entries.begin(), entries.end(),
        [](const BirthdayEntry& a, const BirthdayEntry& b) { return a.year < b.year; });
    return entries;
}

QString BirthdayTitle(const Date& date) {
    return QLocale().toString(date.toQDate(), DatePictureForLocale(QStringLiteral("d MMMM")));
}

} // namespace vantrel
