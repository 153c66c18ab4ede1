/*
 * Turns a user's published birth date and gender into a temporary profile and scores it against a
 * copy of the given one, both set to the same target date. Each early return leaves scored false,
 * and problem is filled when a date was given.
 */
#include "IcqUserScore.h"

#include <QDate>

namespace vantrel::icq {

IcqUserScore scoreIcqUser(const Profile& current, const IcqMoreInfo& more, const Date& startDate,
                          const CorrelationTables& tables) {
    IcqUserScore result;
    // Only three zeros mean that no date was given; 0.5.1980 goes on and is reported as a problem.
    if (more.BirthDay == 0 && more.BirthMonth == 0 && more.BirthYear == 0)
        return result;
    if (!QDate(more.BirthYear, more.BirthMonth, more.BirthDay).isValid()) {
        result.problem = QStringLiteral("The birth date %1.%2.%3 is not a date")
                             .arg(more.BirthDay)
                             .arg(more.BirthMonth)
                             .arg(more.BirthYear);
        return result;
    }
    Profile user;
    user.name = QString::number(more.UIN);
    user.setBirth({more.BirthDay, more.BirthMonth, more.BirthYear});
    user.male = more.Gender == 2;
    SetTargetDate(user, startDate);
    Profile self = current;
    SetTargetDate(self, startDate);
    QString error;
    const auto scores = ScoreProfiles(self, user, tables, &error);
    if (!scores) {
        result.problem = error;
        return result;
    }
    result.scored = true;
    result.scores = *scores;
    result.cmp = SummaryScore(*scores);
    result.birth = user.birth();
    result.male = user.male;
    result.ageText = FormatAge(AgeInYears(user));
    return result;
}

} // namespace vantrel::icq
