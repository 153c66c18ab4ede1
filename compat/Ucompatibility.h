#pragma once
// Compatibility of two people from their birth dates and sexes.
//
//   birth dates --distance d--> CycleMatch(d, 23 | 28 | 33) -> physical, emotional, intellectual
//   birth dates --SignsOf--> sign, animal, element --CorrelationTables--> zodiac, chinese, element
//   six scores --SummaryScore--> S --RatingOf--> level 1..10 (10 the best) and its text
//
// Pure functions over the tables they are given; nothing is kept between calls.

#include "CorrelationTables.h"
#include "Date.h"
#include "Uprofile.h"
#include "Uzodiac.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace vantrel {

struct CompatibilityScores {
    int32_t physical = 0;
    int32_t emotional = 0;
    int32_t intellectual = 0;
    int32_t zodiac = 0;
    int32_t chinese = 0;
    int32_t element = 0; // 0 for two people of the same sex
    friend bool operator==(const CompatibilityScores&, const CompatibilityScores&) = default;
};

// trunc(100 cos(2 pi r / P)) for r = distance rem P: the phase match of two cycles of period P
// (23, 28 or 33) whose starts lie `distance` days apart. Depends on |distance| mod P only.
int CycleMatch(int32_t distance, int period);

// The scores of two people; the first gives the row of the zodiac and Chinese tables, the man
// the row of the element table. Fails with the list index error when a birth year lies outside
// 1646..2644, the years the Chinese table covers.
std::optional<CompatibilityScores> ScoreBirths(const Date& firstBirth, bool firstMale,
                                               const Date& secondBirth, bool secondMale,
                                               const CorrelationTables& tables,
                                               QString* error = nullptr);
// The same from signs and birth day numbers already worked out, for a search that scores one
// person against many.
CompatibilityScores ScoreSigns(const Signs& first, int32_t firstBirthDay, bool firstMale,
                               const Signs& second, int32_t secondBirthDay, bool secondMale,
                               const CorrelationTables& tables);
// The same for two profiles; only their birth dates and sexes count (the distance between two
// day counts at one date is the distance between the birth dates).
std::optional<CompatibilityScores> ScoreProfiles(const Profile& first, const Profile& second,
                                                 const CorrelationTables& tables,
                                                 QString* error = nullptr);

// The mean of the six scores, truncated toward zero.
int32_t SummaryScore(const CompatibilityScores& scores);

// The rating level of a summary: 10 for 96..100 down to 1 for -100..-95; nothing outside
// -100..100.
std::optional<int> RatingOf(int32_t summary);
// English text, text key and picture of a level 1..10 (empty for any other number).
QString RatingText(int level);
QString RatingTextKey(int level);
QString RatingPictureName(int level); // "Image_Smile10"

// "+40", "0", "-25".
QString ScoreText(int32_t value);

// Geometry of a score bar: the bar image's left edge and width, and the columns of the
// 100-pixel colour strip copied into it (the strip's left half stands for negative scores).
struct ScoreBarGeometry {
    int left = 0;
    int width = 0;
    int sourceLeft = 50;
    int sourceRight = 50;
};
ScoreBarGeometry ScoreBarOf(int32_t value, int zeroX);
constexpr int kComparePanelZeroX = 338;

} // namespace vantrel
