/*
 * Fetches a user's record over the session and turns such records into JSON. The request goes
 * through the cache, which is watched until the record is complete, the user is reported missing
 * or the time runs out. The writer is separate, so it also serves records that did not come from
 * the network.
 */
#include "IcqUserJson.h"

namespace vantrel::cli {

using namespace vantrel::icq;

// The cast picks the long long overload; a bare quint32 would be ambiguous between long long and
// double. It also keeps large values positive: 3000000000 does not fit an int.
Json uinJson(quint32 uin) {
    return Json::number(static_cast<long long>(uin));
}

Json stringArrayJson(const QStringList& items) {
    QList<Json> out;
    for (const QString& s : items)
        out << Json::string(s);
    return Json::array(out);
}

// The request must come before the wait, because the condition uses the cache's record for this
// UIN without checking that there is one.
IcqUserInfo requestUserInfo(IcqCliSession& session, UserInfoCache& cache, quint32 uin) {
    cache.request(uin);
    session.waitFor(
        [&] {
            const auto record = cache.record(uin);
            return record->complete() || record->notFound;
        },
        session.timeoutMs());
    // The outcome is judged from the record, not from how the wait ended. It is copied because the
    // caller's cache may go away before the record is used.
    const IcqUserInfo info = *cache.record(uin);
    // Checked before completeness, since a missing user also ends the wait with an incomplete
    // record. With 5 replies at the time limit, the second check reports "only 5 of the 7".
    if (info.notFound)
        throw RefusedError(QStringLiteral("icq: user %1 not found").arg(uin));
    if (!info.complete())
        throw RefusedError(QStringLiteral("icq: only %1 of the 7 information replies arrived")
                               .arg(info.partsReceived()));
    return info;
}

JsonObject userInfoJson(const IcqUserInfo& info) {
    const IcqGeneralInfo& g = info.general;
    JsonObject general;
    general.add(QStringLiteral("nick"), g.NickName)
        .add(QStringLiteral("firstName"), g.FirstName)
        .add(QStringLiteral("lastName"), g.LastName)
        .add(QStringLiteral("email"), g.Email)
        .add(QStringLiteral("city"), g.City)
        .add(QStringLiteral("state"), g.State)
        .add(QStringLiteral("phone"), g.Phone)
        .add(QStringLiteral("fax"), g.Fax)
        .add(QStringLiteral("street"), g.Street)
        .add(QStringLiteral("cellular"), g.Cellular)
        .add(QStringLiteral("zip"), g.Zip)
        .add(QStringLiteral("country"), g.Country)
        .add(QStringLiteral("timeZone"), int(g.TimeZone))
        .add(QStringLiteral("publishEmail"), g.PublishEmail);
    const IcqMoreInfo& m = info.more;
    JsonObject more;
    // Gender and the birth parts are written as the plain numbers of the record. The three
    // languages keep their places, so an unset one still takes up an entry.
    more.add(QStringLiteral("age"), int(m.Age))
        .add(QStringLiteral("gender"), int(m.Gender))
        .add(QStringLiteral("homePage"), m.HomePage)
        .add(QStringLiteral("birthYear"), int(m.BirthYear))
        .add(QStringLiteral("birthMonth"), int(m.BirthMonth))
        .add(QStringLiteral("birthDay"), int(m.BirthDay))
        .add(QStringLiteral("languages"), stringArrayJson({m.Lang1, m.Lang2, m.Lang3}));
    const IcqWorkInfo& w = info.work;
    JsonObject work;
    work.add(QStringLiteral("city"), w.WCity)
        .add(QStringLiteral("state"), w.WState)
        .add(QStringLiteral("phone"), w.WPhone)
        .add(QStringLiteral("fax"), w.WFax)
        .add(QStringLiteral("address"), w.FAddress)
        .add(QStringLiteral("zip"), w.WZip)
        .add(QStringLiteral("country"), w.WCountry)
        .add(QStringLiteral("company"), w.WCompany)
        .add(QStringLiteral("department"), w.WDepartment)
        .add(QStringLiteral("position"), w.WPosition)
        .add(QStringLiteral("occupation"), w.WOccupation)
        .add(QStringLiteral("homePage"), w.WHomePage);
    JsonObject o;
    o.add(QStringLiteral("uin"), uinJson(info.uin))
        .add(QStringLiteral("general"), general.toJson())
        .add(QStringLiteral("more"), more.toJson())
        .add(QStringLiteral("about"), info.about)
        .add(QStringLiteral("work"), work.toJson())
        .add(QStringLiteral("interests"), stringArrayJson(info.interests))
        .add(QStringLiteral("emails"), stringArrayJson(info.emails))
        .add(QStringLiteral("pasts"), stringArrayJson(info.pasts))
        .add(QStringLiteral("affiliations"), stringArrayJson(info.affiliations));
    // Returned as an object and not as finished Json, so that a caller can add fields.
    return o;
}

} // namespace vantrel::cli
