/*
 * Turns a profile, its base's file name and the site settings into either one member page behind
 * both buttons or two public searches. The settings arrive as preprocessor strings that default to
 * empty. An empty or malformed host is no error: it leads to the searches, even for the members'
 * base.
 */
#include "ProfileLinks.h"

#include <QRegularExpression>
#include <QUrl>

#ifndef VANTREL_MEMBER_SITE_HOST
#define VANTREL_MEMBER_SITE_HOST ""
#endif
#ifndef VANTREL_MEMBER_ACCESS
#define VANTREL_MEMBER_ACCESS ""
#endif

namespace vantrel {

namespace {

bool validHost(const QString& host) {
    static const QRegularExpression pattern(
        QStringLiteral("^[A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?(\\.[A-Za-z0-9]([A-Za-z0-9-]*"
                       "[A-Za-z0-9])?)*$"));
    return pattern.match(host).hasMatch();
}

bool validAccess(const QString& access) {
    static const QRegularExpression pattern(QStringLiteral("^[a-z0-9]{9}=[a-z0-9]{9}$"));
    return pattern.match(access).hasMatch();
}

} // namespace

MemberSite memberSiteOfBuild() {
    MemberSite site;
    site.host = QString::fromUtf8(VANTREL_MEMBER_SITE_HOST);
    site.accessParameter = QString::fromUtf8(VANTREL_MEMBER_ACCESS);
    return site;
}

bool isMembersBase(const QString& baseFileName) {
    return baseFileName == QLatin1String(kMembersBaseName);
}

ProfileLinks profileLinksOf(const Profile& profile, const QString& baseFileName,
                            const MemberSite& site) {
    ProfileLinks links;
    if (isMembersBase(baseFileName) && site.configured() && validHost(site.host)) {
        // The name is percent-encoded, so a space becomes %20 and an & in it cannot begin another
        // parameter. Both values go into one arg call, which fills the markers in a single pass
        // and never reads the encoded name's percent signs as markers.
        const QString page =
            QStringLiteral("https://%1/profile_view.php?Member=%2")
                .arg(site.host, QString::fromLatin1(QUrl::toPercentEncoding(profile.name)));
        QString withAccess = page;
        // A parameter of any other shape is left out and the plain page is linked.
        if (validAccess(site.accessParameter))
            withAccess += QLatin1Char('&') + site.accessParameter;
        links.photo = links.description = withAccess;
        links.photoHint = links.descriptionHint = page;
        links.memberPage = true;
        return links;
    }
    links.photo = links.photoHint = ImageSearchUrl(profile);
    links.description = links.descriptionHint = WebSearchUrl(profile);
    return links;
}

} // namespace vantrel
