#pragma once
// The reminders the rules give for one day, claimed so that each is announced only once:
//
//   rules (people, kinds, days ahead) + day --> people of the open base or of every base
//   --> events of [day, day + days ahead] --> claimReminders --> notes to announce
//
// An event is announced at the first announcement that sees it in its window, so the days a
// program did not run are caught up on by the next one.

#include "AnnouncedReminders.h"
#include "ReminderNotes.h"
#include "ReminderRules.h"

namespace vantrel {

// The code page of the base baseFileName (remembered for it, BaseCodePages.h), as the main
// window reads it.
CodePage storedBaseCodePage(const QString& baseFileName);

// The people of the rules: the favourites of the open base, or of every base of the folder.
PeopleFound reminderPeople(ReminderPeople source, const QString& openBasePath,
                           const QString& basesFolder);

struct DueReminders {
    QList<ReminderEvent> events; // the ones not announced before, now recorded
    QList<ReminderNote> notes;   // one per person and day
    QStringList problems;        // people left out, files that could not be read
    bool unreadable = false;
};

// The events from `day` to `day` + the rules' days ahead; realToday tells which records can
// go (those of days before both).
DueReminders claimDueReminders(const ReminderRules& rules, const PeopleFound& people,
                               const Date& day, const Date& realToday);

} // namespace vantrel
