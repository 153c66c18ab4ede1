#pragma once
// Everything the compare view shows about two people on one day, computed in one place so that
// the main window's compare mode and the command line agree.
//
//   first, partner (birth, sex), today --> distance in days and years, the compatibility box's
//   three cycle values, the six scores, the summary, the rating, and the window caption

#include "CorrelationTables.h"
#include "Date.h"
#include "Ucompatibility.h"
#include "Uzodiac.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace vantrel {

struct ComparisonPerson {
    QString name;
    Date birth;
    bool male = false;
};

struct Comparison {
    int32_t days = 0; // DayCount(first) - DayCount(partner): positive when the partner is younger
    long double years = 0; // AgeInYears(first) - AgeInYears(partner)
    QString yearsText;     // years as "%4.2f"
    // The compatibility box: the cycle values in single precision, which puts the 33-day cycle
    // at -50 where the scores (computed in double) give -49.
    int32_t boxPhysical = 0;
    int32_t boxEmotional = 0;
    int32_t boxIntellectual = 0;
    CompatibilityScores scores;
    // False for a horoscope score whose table was not read: its value is no score and the
    // summary, which averages all six, is none either. Two people of the same sex score 0 on
    // the element scale by rule, so that score is known without the table.
    bool zodiacKnown = true;
    bool chineseKnown = true;
    bool elementKnown = true;
    bool summaryKnown() const { return zodiacKnown && chineseKnown && elementKnown; }
    int32_t summary = 0;
    std::optional<int> rating; // none for a summary outside -100..100 or not known
    Signs firstSigns;
    Signs partnerSigns;
    int32_t firstDayCount = 0; // both to today
    int32_t partnerDayCount = 0;
};

// The compatibility box's value of one cycle of period P for a distance d.
int32_t BoxCycleValue(int32_t distance, int period);

// Fails (with the list index error in `error`) when a birth year lies outside 1646..2644.
std::optional<Comparison> CompareProfiles(const ComparisonPerson& first,
                                          const ComparisonPerson& partner, const Date& today,
                                          const CorrelationTables& tables,
                                          QString* error = nullptr);

// The main window's caption: mode 1 names the first profile, mode 2 adds " & " and the partner.
// `profileWord` is the language's text for "Profile".
QString ProfileCaption(const QString& profileWord, const QString& firstName);
QString CompareCaption(const QString& profileWord, const QString& firstName,
                       const QString& partnerName);

} // namespace vantrel
