/*
 * Scores two births and turns the scores into a mean, a rating level and the text and geometry
 * that display them. ScoreProfiles hands over to ScoreBirths, which works out signs and day
 * numbers and hands those to ScoreSigns, where three scores come from cosine tables and three from
 * the correlation tables. The cosine tables are filled once at program start and only read
 * afterwards. SummaryScore, RatingOf and the rating lookups then follow in that order.
 */
#include "Ucompatibility.h"

#include "TextKeys.h"
#include "Uzodiac.h"

#include <array>
#include <cmath>

namespace vantrel {

namespace {

// trunc(100 cos(2r * pi * (1/P))) with the angle formed in extended precision and rounded to
// double before the cosine: this rounding is what puts r = 11 of P = 33 at -49 and r = 22 at -50.
int cycleMatchOfRemainder(int r, int period) {
    constexpr double pi = 3.141592653589793;
    const auto angle = static_cast<double>(static_cast<long double>(2 * r) *
                                           static_cast<long double>(pi) * (1.0L / period));
    // The cast cuts toward zero instead of rounding: r = 11 of P = 23 has a cosine of about
    // -0.9907 and gives -99, while r = 0 gives 100.
    return static_cast<int>(100 * std::cos(angle));
}

// Holds the match of each remainder, so that scoring one person against many costs a lookup and no
// cosine.
template <int P> struct MatchTable {
    std::array<int, P> values{};
    MatchTable() {
        for (int r = 0; r < P; ++r)
            values[r] = cycleMatchOfRemainder(r, P);
    }
    int operator()(int32_t distance) const {
        // In C++ the remainder takes the sign of the distance, and the cosine is even, so the sign
        // can be dropped: -30 % 23 is -7, which reads values[7]. Negating the remainder rather
        // than the distance also avoids overflow for the smallest int32_t.
        const int32_t r = distance % P;
        return values[r < 0 ? -r : r];
    }
};

const MatchTable<23> kPhysical;
const MatchTable<28> kEmotional;
const MatchTable<33> kIntellectual;

struct RatingRow {
    int low;
    TextKey key;
    const char* text;
};
// Level 10 first; a level holds the summaries from `low` up to the next row's low - 1.
constexpr RatingRow kRatings[10] = {
    {96, tx::IdealMatchingCongratulations, "Ideal Matching! Congratulations!"},
    {91, tx::AlmostIdealMatching, "Almost ideal matching!"},
    {71, tx::VeryGoodMatching, "Very good matching"},
    {41, tx::PrettyGoodMatching, "Pretty good matching"},
    {31, tx::GoodMatching, "Good matching"},
    {11, tx::AverageMatching, "Average matching"},
    {-9, tx::NeutralMatching, "Neutral matching"},
    {-89, tx::NegativeMatching, "Negative matching"},
    {-94, tx::AlmostFullUnmatching, "Almost full unmatching"},
    {-100, tx::SorryFullUnmatching, "Sorry, full unmatching"},
};

// Levels count down while the array counts up: level 10 is row 0 and level 7 is row 3. Any level
// outside 1..10 gives null, which the callers turn into an empty string.
const RatingRow* ratingRow(int level) {
    return level >= 1 && level <= 10 ? &kRatings[10 - level] : nullptr;
}

} // namespace

int CycleMatch(int32_t distance, int period) {
    switch (period) {
    case 23:
        return kPhysical(distance);
    case 28:
        return kEmotional(distance);
    case 33:
        return kIntellectual(distance);
    default:
        // Other periods are worked out directly. The remainder may be negative here, which the
        // even cosine allows.
        return cycleMatchOfRemainder(distance % period, period);
    }
}

CompatibilityScores ScoreSigns(const Signs& a, int32_t firstBirthDay, bool firstMale,
                               const Signs& b, int32_t secondBirthDay, bool secondMale,
                               const CorrelationTables& tables) {
    CompatibilityScores s;
    s.zodiac = tables.ZodiacCorrelation(a.zodiac, b.zodiac);
    s.chinese = tables.ChineseCorrelation(a.animal, b.animal);
    // The element table is not symmetric in its meaning, so the arguments are swapped when the
    // second person is the man. Two people of one sex match neither branch and keep 0.
    if (firstMale && !secondMale)
        s.element = tables.ElementCorrelation(a.element, b.element);
    else if (!firstMale && secondMale)
        s.element = tables.ElementCorrelation(b.element, a.element);
    // DayCount(first) - DayCount(second) at one common date.
    const int32_t d = secondBirthDay - firstBirthDay;
    s.physical = kPhysical(d);
    s.emotional = kEmotional(d);
    s.intellectual = kIntellectual(d);
    return s;
}

std::optional<CompatibilityScores> ScoreBirths(const Date& firstBirth, bool firstMale,
                                               const Date& secondBirth, bool secondMale,
                                               const CorrelationTables& tables, QString* error) {
    const std::optional<Signs> a = SignsOf(firstBirth, error);
    if (!a)
        return std::nullopt;
    const std::optional<Signs> b = SignsOf(secondBirth, error);
    if (!b)
        return std::nullopt;
    return ScoreSigns(*a, DayNumber(firstBirth), firstMale, *b, DayNumber(secondBirth), secondMale,
                      tables);
}

std::optional<CompatibilityScores> ScoreProfiles(const Profile& first, const Profile& second,
                                                 const CorrelationTables& tables, QString* error) {
    return ScoreBirths(first.birth(), first.male, second.birth(), second.male, tables, error);
}

int32_t SummaryScore(const CompatibilityScores& s) {
    // The divisor stays 6 even when the element score is a plain 0: 100, 100, 100, 50, 50 and 0
    // make 400 / 6 = 66.
    return (s.intellectual + s.emotional + s.physical + s.zodiac + s.chinese + s.element) / 6;
}

std::optional<int> RatingOf(int32_t summary) {
    if (summary < -100 || summary > 100)
        return std::nullopt;
    // The first row whose `low` is reached wins, so the rows must stay in descending order. A
    // summary of 66 passes over 96, 91 and 71, stops at 41 in row 3 and gives level 7.
    for (int i = 0; i < 10; ++i)
        if (summary >= kRatings[i].low)
            return 10 - i;
    return std::nullopt;
}

QString RatingText(int level) {
    const RatingRow* row = ratingRow(level);
    return row ? QString::fromLatin1(row->text) : QString();
}

QString RatingTextKey(int level) {
    const RatingRow* row = ratingRow(level);
    return row ? row->key.toString() : QString();
}

QString RatingPictureName(int level) {
    return ratingRow(level) ? QStringLiteral("Image_Smile%1").arg(level) : QString();
}

QString ScoreText(int32_t value) {
    return value > 0 ? QStringLiteral("+%1").arg(value) : QString::number(value);
}

ScoreBarGeometry ScoreBarOf(int32_t value, int zeroX) {
    // One pixel stands for two points, so a value of 1 or -1 has no width. With zeroX = 338, a
    // value of 50 gives left 338, width 25 and columns 50..75; -50 gives left 311, width 25 and
    // columns 25..50.
    const int32_t v = value / 2;
    if (v > 0)
        return {zeroX, v, 50, 50 + v};
    return {zeroX + v - 2, -v, 50 + v, 50};
}

} // namespace vantrel
