#include "Uprofile.h"

#include "RankedSort.h"

#include <QUrl>

#include <algorithm>
#include <cstdio>
#include <utility>

namespace vantrel {

int32_t DayNumber(int d, int m, int y) {
    // Formed in 64 bits: for any 32-bit inputs every term and the sum stay far inside the
    // range, and for real dates the result is the same as the 32-bit formula's.
    const int64_t k = (12 - int64_t(m)) / 10; // 1 for January and February
    const int64_t yy = y - k;
    const int64_t mm = m + 12 * k;
    const int64_t n = static_cast<int64_t>(365.25 * static_cast<double>(yy)) - yy / 100 + yy / 400 +
                      static_cast<int64_t>(30.59 * static_cast<double>(mm - 2)) + d;
    return static_cast<int32_t>(std::clamp<int64_t>(n, -kDayNumberLimit, kDayNumberLimit));
}

int32_t BirthDayNumber(const Profile& p) {
    return DayNumber(p.birthDay, p.birthMonth, p.birthYear);
}

int32_t TargetDayNumber(const Profile& p) {
    return DayNumber(p.targetDay, p.targetMonth, p.targetYear);
}

int32_t DayCount(Profile& p) {
    p.dayCount = TargetDayNumber(p) - BirthDayNumber(p);
    return p.dayCount;
}

long double AgeInYearsOf(int32_t dayCount) {
    return static_cast<long double>(dayCount) * 0.0027378507871321013L;
}

long double AgeInYears(Profile& p) {
    return AgeInYearsOf(DayCount(p));
}

QString FormatAge(long double years) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%4.2Lf", years);
    return QString::fromLatin1(buffer);
}

void SetTargetDate(Profile& p, int day, int month, int year) {
    p.targetDay = day;
    p.targetMonth = month;
    p.targetYear = year;
}

QString SearchQueryText(const QString& name) {
    QString q = name;
    q.replace(QLatin1Char(' '), QLatin1Char('+'));
    q.replace(QLatin1Char(','), QLatin1Char(' '));
    q.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

static QString searchUrl(const char* base, const QString& name) {
    // '+' stands for the spaces of the name and stays as it is; everything else that is not
    // safe in a query (quotes, spaces from commas, letters outside ASCII) is percent-encoded.
    const QByteArray encoded = QUrl::toPercentEncoding(SearchQueryText(name), "+");
    return QString::fromLatin1(base) + QString::fromLatin1(encoded);
}

QString ImageSearchUrl(const Profile& p) {
    return searchUrl("https://www.google.com/images?q=", p.name);
}

QString WebSearchUrl(const Profile& p) {
    return searchUrl("https://search.yahoo.com/bin/search?p=", p.name);
}

void SortRankedNames(RankedList& list) {
    SortRankedEntries(std::span<RankedName>(list));
}

} // namespace vantrel
