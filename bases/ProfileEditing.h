#pragma once
// The rules for adding, editing and deleting the profiles of a base, shared by the profile
// dialogs and the command line. Each operation changes the table only when it is allowed; the
// caller saves the base after a success.
//
// Rules: a name is required and must fit the name field (40 characters of the base's code
// page); names are unique without regard to letter case, though a profile may change the case
// of its own name; the last profile of a base is not deleted.

#include "Date.h"
#include "ProfileTable.h"

namespace vantrel {

struct ProfileInput {
    QString name;
    Date birth;
    bool male = true;
};

// The kinds of a refused change (kind<ProfileEditError>() of the result).
enum class ProfileEditError {
    None,
    EmptyName,     // "Please enter the Profile's Name"
    NameNotStored, // too long, or characters outside the code page
    DuplicateName, // "Such Name already exists, choose another one please"
    LastProfile,   // "List should contain at least one Profile"
    NoSuchProfile,
};

// The interface-text key whose English default is the message of a refused change, or empty.
QString profileEditTextKey(const Status& refusal);

// Add Profile: refused for an empty name, a name the base cannot store, or a name already in
// the base without regard to letter case. The value is the new record's position.
Result<int> addProfile(ProfileTable& table, const ProfileInput& input);
// Edit Profile: changes the profile named oldName (its exact spelling first, else without
// regard to case) to input. Refused when another profile already has the new name. The value
// is the record's position after the change.
Result<int> editProfile(ProfileTable& table, const QString& oldName, const ProfileInput& input);
// The same rules without changing the table, for a dialog that keeps its input while the user
// corrects it.
Status checkAddProfile(const ProfileTable& table, const ProfileInput& input);
Status checkEditProfile(const ProfileTable& table, const QString& oldName,
                        const ProfileInput& input);
// Delete Profile: refused for the last profile of the base.
Status deleteProfile(ProfileTable& table, const QString& name);

// The profile a name refers to: the record spelt exactly so, else the first one equal without
// regard to letter case; -1 when there is none.
int findProfile(const ProfileTable& table, const QString& name);
// The record a profile input stands for.
ProfileRecord recordOf(const ProfileInput& input);

} // namespace vantrel
