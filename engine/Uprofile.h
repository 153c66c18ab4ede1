#pragma once
// Profiles and day counting. Everything the program computes for a person rests on DayCount:
// the whole days from the birth date to the target date.
//
//   Profile (birth, target) --DayNumber--> DayCount --> AgeInYears, cycles (Ucycles.h),
//                                                       moon, compatibility ...

#include "Date.h"

#include <QString>

#include <array>
#include <cstdint>

namespace vantrel {

struct Profile {
    QString name;
    int32_t birthDay = 0;
    int32_t birthMonth = 0;
    int32_t birthYear = 0;
    int32_t targetDay = 0;
    int32_t targetMonth = 0;
    int32_t targetYear = 0;
    int32_t dayCount = 0; // the last DayCount computed; a cache only
    bool male = false;

    Date birth() const { return {birthDay, birthMonth, birthYear}; }
    Date target() const { return {targetDay, targetMonth, targetYear}; }
    void setBirth(const Date& d) {
        birthDay = d.day;
        birthMonth = d.month;
        birthYear = d.year;
    }
};

// Day numbers are exact within this bound (dates up to about 735,000 years from year 0) and
// saturate at it beyond. A damaged or foreign base can hold any 32-bit year; saturating keeps
// day numbers, their differences and the few days added to them far from overflow.
constexpr int32_t kDayNumberLimit = int32_t(1) << 28;

// Absolute day number of a Gregorian date; only differences carry meaning. Defined for every
// 32-bit day, month and year (see kDayNumberLimit).
int32_t DayNumber(int day, int month, int year);
inline int32_t DayNumber(const Date& d) {
    return DayNumber(d.day, d.month, d.year);
}

int32_t BirthDayNumber(const Profile& p);
int32_t TargetDayNumber(const Profile& p);
// Target minus birth day number; stored in p.dayCount and returned.
int32_t DayCount(Profile& p);
// Whole days from birth to target without touching a profile.
inline int32_t DayCountBetween(const Date& birth, const Date& target) {
    return DayNumber(target) - DayNumber(birth);
}
long double AgeInYears(Profile& p);
long double AgeInYearsOf(int32_t dayCount);
// The age as the day panel shows it ("%4.2f").
QString FormatAge(long double years);
void SetTargetDate(Profile& p, int day, int month, int year);
inline void SetTargetDate(Profile& p, const Date& d) {
    SetTargetDate(p, d.day, d.month, d.year);
}

// Picture and web search addresses for a person's name; the query is percent-encoded.
QString SearchQueryText(const QString& name);
QString ImageSearchUrl(const Profile& p);
QString WebSearchUrl(const Profile& p);

struct RankedName {
    int32_t score = 0;
    QString name;
};
constexpr int kRankedListSize = 5000;
using RankedList = std::array<RankedName, kRankedListSize>;
// In-place quicksort of all entries, highest score first (not stable; the order of equal
// scores is the one this procedure leaves).
void SortRankedNames(RankedList& list);

} // namespace vantrel
