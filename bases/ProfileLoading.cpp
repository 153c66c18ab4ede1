/*
 * Makes a record the table's current one, then overwrites the profile's name, birth date and sex
 * from it.
 */
#include "ProfileLoading.h"

namespace vantrel {

namespace {

void copyRecord(Profile& profile, const ProfileRecord& r) {
    // A null name is turned into an empty string that is not null, so the profile's name never
    // ends up null.
    profile.name = r.firstLast.isNull() ? QString(QLatin1String("")) : r.firstLast;
    profile.birthDay = r.day.value_or(0);
    profile.birthMonth = r.month.value_or(0);
    profile.birthYear = r.year.value_or(0);
    profile.male = r.male.value_or(false);
}

} // namespace

void LoadProfileByName(Profile& profile, ProfileTable& table, const QString& name) {
    table.locate(name);
    if (table.eof())
        return; // an empty base has no record to copy
    copyRecord(profile, table.current());
}

void LoadProfileAt(Profile& profile, ProfileTable& table, int index) {
    if (index < 0 || index >= table.count())
        return;
    table.setCurrentIndex(index);
    copyRecord(profile, table.current());
}

} // namespace vantrel
