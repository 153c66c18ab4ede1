/*
 * Adds, changes and deletes profiles of a table under the rules for their names. Each operation
 * makes its checks before it touches the table, and those for adding and editing can also be
 * called alone, to learn the answer without a change. A refusal is a Status holding a
 * ProfileEditError kind and a message, and profileEditTextKey turns some of these kinds into text
 * keys.
 */
#include "ProfileEditing.h"

#include "MessageTexts.h"
#include "TextKeys.h"

namespace vantrel {

namespace {

Status refused(ProfileEditError error, Phrase message) {
    return Status::failure(error, std::move(message));
}

Status emptyName() {
    return refused(ProfileEditError::EmptyName, msg::PleaseEnterTheProfilesName);
}

Status duplicateName() {
    return refused(ProfileEditError::DuplicateName, msg::SuchNameExists);
}

Status noSuchProfile(const QString& name) {
    return refused(ProfileEditError::NoSuchProfile, Phrase(msg::NoProfileNamed, {name}));
}

} // namespace

// An exact spelling wins over table order: if indexesOf gives rows 3 and 7 and only row 7 is
// spelled exactly as name, the result is 7. Without an exact one it is the first match, 3, and
// without matches -1.
int findProfile(const ProfileTable& table, const QString& name) {
    const std::vector<int> matches = table.indexesOf(name);
    for (int index : matches)
        if (table.nameAt(index) == name)
            return index;
    return matches.empty() ? -1 : matches.front();
}

QString profileEditTextKey(const Status& refusal) {
    switch (refusal.kind<ProfileEditError>()) {
    case ProfileEditError::EmptyName:
        return tx::PleaseEnterTheProfilesName.toString();
    case ProfileEditError::DuplicateName:
        return tx::SuchNameExists.toString();
    case ProfileEditError::LastProfile:
        return tx::ListShouldContainAtLeastOneProfile.toString();
    // The other kinds, among them NameNotStored and NoSuchProfile, have no text key here and give
    // an empty string.
    default:
        return {};
    }
}

ProfileRecord recordOf(const ProfileInput& input) {
    ProfileRecord r;
    r.firstLast = input.name;
    r.day = int16_t(input.birth.day);
    r.month = int16_t(input.birth.month);
    r.year = input.birth.year;
    r.male = input.male;
    return r;
}

Status checkAddProfile(const ProfileTable& table, const ProfileInput& input) {
    if (input.name.isEmpty())
        return emptyName();
    // The table's own reason becomes the message, so the kind alone does not tell why the name
    // cannot be stored.
    if (const Phrase problem = table.nameProblem(input.name); !problem.isEmpty())
        return refused(ProfileEditError::NameNotStored, problem);
    if (table.indexOf(input.name) >= 0)
        return duplicateName();
    return Status::success();
}

Status checkEditProfile(const ProfileTable& table, const QString& oldName,
                        const ProfileInput& input) {
    if (input.name.isEmpty())
        return emptyName();
    const int index = findProfile(table, oldName);
    if (index < 0)
        return noSuchProfile(oldName);
    if (const Phrase problem = table.nameProblem(input.name); !problem.isEmpty())
        return refused(ProfileEditError::NameNotStored, problem);
    // Another profile with the new name blocks the change; the profile itself may take its
    // own name in another letter case.
    for (int other : table.indexesOf(input.name))
        if (other != index)
            return duplicateName();
    return Status::success();
}

Result<int> addProfile(ProfileTable& table, const ProfileInput& input) {
    if (Status check = checkAddProfile(table, input); !check)
        return check;
    // The table can still refuse a record that passed the check; its phrase is kept, under a kind
    // that callers of this function already handle.
    if (Status s = table.append(recordOf(input)); !s)
        return refused(ProfileEditError::NameNotStored, s.phrase());
    return table.currentIndex();
}

Result<int> editProfile(ProfileTable& table, const QString& oldName, const ProfileInput& input) {
    if (Status check = checkEditProfile(table, oldName, input); !check)
        return check;
    // The check takes the table as const, so this second lookup finds the same row and cannot give
    // -1.
    if (Status s = table.edit(findProfile(table, oldName), recordOf(input)); !s)
        return refused(ProfileEditError::NameNotStored, s.phrase());
    return table.currentIndex();
}

Status deleteProfile(ProfileTable& table, const QString& name) {
    const int index = findProfile(table, name);
    if (index < 0)
        return noSuchProfile(name);
    // Tested after the lookup, so an unknown name is reported as such even when the table holds a
    // single profile.
    if (table.count() == 1)
        return refused(ProfileEditError::LastProfile, msg::ListShouldContainAtLeastOneProfile);
    table.remove(index);
    return Status::success();
}

} // namespace vantrel
