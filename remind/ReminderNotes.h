#pragma once
// The notifications of a list of reminders: one for each person and day, in the user's
// language, with the dates in the long format of the Preferences.
//
//   summary: the person's name
//   body:    "Monday, 4 January 2027 (tomorrow)" then one line per event:
//            "Critical day: physical, emotional", "A green band begins", "A red band begins"

#include "ReminderEvents.h"

namespace vantrel {

struct ReminderNote {
    QString summary;
    QString body;
    ReminderPerson person;
    Date day;
};

// The events grouped by person and day, in the order of the events (date, then name).
QList<ReminderNote> reminderNotes(const QList<ReminderEvent>& events, const Date& today);

// "today", "tomorrow" or "in 3 days" (a day before today: the date alone).
QString relativeDayText(const Date& day, const Date& today);
// The long date of the Preferences (nDFomat) in the user's locale.
QString reminderDateText(const Date& day);
// One line of an event: the critical cycles, or the band that begins.
QString reminderEventText(const ReminderEvent& event);

} // namespace vantrel
