#pragma once
// What the commands that compare people of a base share: the base, the tables, a named profile
// and the "today" of --date.
#include "Command.h"

#include "CorrelationTables.h"
#include "Date.h"
#include "ProfileTable.h"

namespace vantrel::cli {
// The base of --base in the code page of --codepage; a file that does not load is refused.
ProfileTable loadBaseOption(const Arguments& args);
// The tables of --tables, or of the program folder; a file that does not load is refused.
CorrelationTables loadTablesOption(const Arguments& args);
// The position of the first profile of that name (letter case aside); refused when none.
int profileIndex(const ProfileTable& table, const QString& name, const QString& file);
// --date, or the real today.
Date todayOption(const Arguments& args);
} // namespace vantrel::cli
