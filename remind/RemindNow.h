#pragma once
// vantrel --remind-now [--date YYYY-MM-DD] [FILE.VTX]: the notifications the reminder rules
// give for one day, each sent once (see AnnouncedReminders.h), then the run ends. For scripts:
// the rules' people, kinds and days ahead count, whether reminders are switched on or not.

#include "Date.h"

#include <QString>

namespace vantrel {

// day: the day of the announcement (today when invalid). The open base is the run's base or
// the stored one. Returns the exit code: 0 when sent or when there was nothing to send, 1 when
// a base or its favourites could not be read. Lines on the error stream name what was left out.
int RunRemindNow(const Date& day);

} // namespace vantrel
