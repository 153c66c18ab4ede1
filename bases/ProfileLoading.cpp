#include "ProfileLoading.h"

namespace vantrel {

void LoadProfileByName(Profile& profile, ProfileTable& table, const QString& name) {
    table.locate(name);
    if (table.eof())
        return; // an empty base has no record to copy
    const ProfileRecord r = table.current();
    profile.name = r.firstLast.isNull() ? QString(QLatin1String("")) : r.firstLast;
    profile.birthDay = r.day.value_or(0);
    profile.birthMonth = r.month.value_or(0);
    profile.birthYear = r.year.value_or(0);
    profile.male = r.male.value_or(false);
}

} // namespace vantrel
