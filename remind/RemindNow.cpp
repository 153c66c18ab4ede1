/*
 * Makes one announcement without a window: the rules give the people, their events are claimed,
 * and the notes are sent before the exit code is returned. Problems from each stage are printed,
 * but only a base or favourites that could not be read make the code 1.
 */
#include "RemindNow.h"

#include "DueReminders.h"
#include "Languages.h"
#include "ProgramFolder.h"
#include "ReminderAnnouncer.h"
#include "RunBase.h"
#include "Uregistry.h"

#include <cstdio>

namespace vantrel {

// The open base: the run's, or the stored one in the data folder ("" when it is refused).
static QString openBasePath(QStringList& problems) {
    if (HasRunBase())
        return RunBaseFolder() + RunBaseName();
    const Result<QString> name = CheckedBaseName();
    if (!name) {
        problems << name.message();
        return {};
    }
    return ProgramFolder::dataFolder() + *name;
}

int RunRemindNow(const Date& requested) {
    const Date today = Date::fromQDate(QDate::currentDate());
    const Date day = requested.isValid() ? requested : today;
    LoadLanguage(ReadStringSetting(setting::sLanguage));
    ReminderRules rules = ReadReminderRules();
    // Rules that are switched off still announce here, with the open base as the source of people.
    if (!rules.on())
        rules.people = ReminderPeople::OpenBase;
    QStringList problems;
    const QString base =
        rules.people == ReminderPeople::OpenBase ? openBasePath(problems) : QString();
    // Only openBasePath has written to problems so far, so an entry means the base was refused.
    const bool baseRefused = !problems.isEmpty();
    const PeopleFound people = reminderPeople(rules.people, base, ProgramFolder::dataFolder());
    const DueReminders due = claimDueReminders(rules, people, day, today);
    for (const QString& problem : problems + due.problems)
        std::fprintf(stderr, "vantrel: %s\n", qPrintable(problem));
    ReminderAnnouncer announcer(false);
    announcer.announce(due.notes);
    return baseRefused || due.unreadable ? 1 : 0;
}

} // namespace vantrel
