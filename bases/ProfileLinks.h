#pragma once
// The web links of a profile: the photo and description buttons of the profile panels.
//
// For the dating-service members' base ("Dating.VTX", letter case counting) every name is a
// member's identifier and both buttons open the member's page on the service's site; for any
// other base they open a public picture search and a web search for the name. The site's host
// and its access parameter are settings of the build (VANTREL_MEMBER_SITE_HOST and
// VANTREL_MEMBER_ACCESS); without a host the members' base gets the public searches too.

#include "Uprofile.h"

#include <QString>

namespace vantrel {

inline constexpr const char* kMembersBaseName = "Dating.VTX";

struct MemberSite {
    QString host;            // "www.example.com"; empty: no member pages
    QString accessParameter; // "name=value", appended to member links; may be empty

    bool configured() const { return !host.isEmpty(); }
};

// The site this build was configured with.
MemberSite memberSiteOfBuild();

bool isMembersBase(const QString& baseFileName);

struct ProfileLinks {
    QString photo;       // opened by the photo button
    QString description; // opened by the description button
    QString photoHint;   // shown as the buttons' hints: never the access parameter
    QString descriptionHint;
    bool memberPage = false; // both open the member's page rather than searches
};

ProfileLinks profileLinksOf(const Profile& profile, const QString& baseFileName,
                            const MemberSite& site);

} // namespace vantrel
