#pragma once
// The options that the calendar export and the reminders share: a date that must be one
// (refused input, exit 1, when it is not), the number of days, and the kinds of day of --what.
#include "BiorhythmEvents.h"
#include "Command.h"
#include "Date.h"

namespace vantrel::cli {

Date eventDateOption(const Arguments& args, const char* name);
// A whole number from 1 to `most`.
int eventDaysOption(const Arguments& args, int most);
// --what: critical, green and red separated by commas; critical alone when absent.
EventKinds eventKindsOption(const Arguments& args);

} // namespace vantrel::cli
