#pragma once
// What has been announced, kept in the settings value sRemindAnnounced: one line per person,
// day and kind ("2027-01-04 critical 1980-06-15 Ann Lee": the day, the kind, the birth date
// and the name). Claiming events checks and records them in one step under a lock beside the
// settings file, so a restart, two running copies or two --remind-now runs never announce
// the same event twice.

#include "ReminderEvents.h"
#include "Result.h"

namespace vantrel {

QString announcementKey(const ReminderEvent& event);

// The events of the list that were not announced yet, now recorded as announced (the caller
// announces them). Lines of days before forgetBefore are dropped from the record. Fails,
// claiming nothing, when the lock cannot be had.
Result<QList<ReminderEvent>> claimReminders(const QList<ReminderEvent>& events,
                                            const Date& forgetBefore);

} // namespace vantrel
