#pragma once
// How well an ICQ user matches a profile: the user's published birth date and sex scored
// against the profile exactly as two profiles of a base are scored. A user gives no sex
// counts as a woman; a user without a birth date, or with one that is no real date or lies
// outside the years the tables cover, scores 0 without scores.

#include "CorrelationTables.h"
#include "Date.h"
#include "IcqTypes.h"
#include "Ucompatibility.h"
#include "Uprofile.h"

#include <QString>

namespace vantrel::icq {

struct IcqUserScore {
    bool scored = false;        // the six scores below were computed
    CompatibilityScores scores; // when scored
    int cmp = 0;                // the summary; 0 when not scored
    Date birth;                 // when scored
    bool male = false;
    QString ageText; // "%4.2f" years at the start date; "" when not scored
    QString problem; // why a birth date that was given could not be scored
};

IcqUserScore scoreIcqUser(const Profile& current, const IcqMoreInfo& more, const Date& startDate,
                          const CorrelationTables& tables);

} // namespace vantrel::icq
