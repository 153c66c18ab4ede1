#pragma once
// Loading the selected person from the open base into a Profile.

#include "ProfileTable.h"
#include "Uprofile.h"

namespace vantrel {

// Positions the table on the first record whose FirstLast equals name without regard to
// letter case and copies that record's name, birth date and sex into the profile (null values
// as empty or 0). When no record matches, the table stays where it was and its current record
// is copied. The target date and the day count are left as they are.
void LoadProfileByName(Profile& profile, ProfileTable& table, const QString& name);
// The same for the record at a position of the table, which becomes the current record; a
// position outside the table changes nothing.
void LoadProfileAt(Profile& profile, ProfileTable& table, int index);

} // namespace vantrel
