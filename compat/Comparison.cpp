/*
 * Turns two births and a day into the figures of a comparison, and builds the window captions.
 * CompareProfiles resolves the signs of both people, scores the pair, then derives ages, box
 * values and, if the summary is usable, a rating; the first of the lookups that fails ends it with
 * no result.
 */
#include "Comparison.h"

#include "Uprofile.h"

#include <cmath>

namespace vantrel {

int32_t BoxCycleValue(int32_t distance, int period) {
    constexpr double pi = 3.141592653589793;
    // The remainder keeps the sign of the distance, but the cosine is even, so -5 and 5 days give
    // the same value.
    const int32_t r = distance % period;
    const auto angle = static_cast<double>(static_cast<long double>(2 * r) *
                                           static_cast<long double>(pi) * (1.0L / period));
    // Kept in a float on purpose: the box has always shown this rounding.
    const float value = static_cast<float>(100 * std::cos(angle));
    // The cast drops the fraction, so the rounding to float decides: 11 days of 33 give a product
    // just above -50 in double, which becomes exactly -50 as a float instead of being cut to -49.
    return static_cast<int32_t>(value);
}

std::optional<Comparison> CompareProfiles(const ComparisonPerson& first,
                                          const ComparisonPerson& partner, const Date& today,
                                          const CorrelationTables& tables, QString* error) {
    Comparison c;
    const std::optional<Signs> a = SignsOf(first.birth, error);
    if (!a)
        return std::nullopt;
    const std::optional<Signs> b = SignsOf(partner.birth, error);
    if (!b)
        return std::nullopt;
    const auto scores =
        ScoreBirths(first.birth, first.male, partner.birth, partner.male, tables, error);
    if (!scores)
        return std::nullopt;
    c.firstSigns = *a;
    c.partnerSigns = *b;
    c.scores = *scores;
    // The distance in days and the age difference both rest on these two counts to the same day.
    c.firstDayCount = DayCountBetween(first.birth, today);
    c.partnerDayCount = DayCountBetween(partner.birth, today);
    c.days = c.firstDayCount - c.partnerDayCount;
    c.years = AgeInYearsOf(c.firstDayCount) - AgeInYearsOf(c.partnerDayCount);
    c.yearsText = FormatAge(c.years);
    c.boxPhysical = BoxCycleValue(c.days, 23);
    c.boxEmotional = BoxCycleValue(c.days, 28);
    c.boxIntellectual = BoxCycleValue(c.days, 33);
    c.zodiacKnown = tables.isRead(CorrelationKind::Zodiac);
    c.chineseKnown = tables.isRead(CorrelationKind::Chinese);
    c.elementKnown = first.male == partner.male || tables.isRead(CorrelationKind::Element);
    c.summary = SummaryScore(c.scores);
    if (c.summaryKnown())
        c.rating = RatingOf(c.summary);
    return c;
}

QString ProfileCaption(const QString& profileWord, const QString& firstName) {
    return QStringLiteral("Vantrel 5.07 - ") + profileWord + QStringLiteral(": ") + firstName;
}

QString CompareCaption(const QString& profileWord, const QString& firstName,
                       const QString& partnerName) {
    return ProfileCaption(profileWord, firstName) + QStringLiteral(" & ") + partnerName;
}

} // namespace vantrel
