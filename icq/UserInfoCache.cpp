/*
 * Collects a client's replies into one record per requested UIN and tells listeners how far each
 * has come. A request puts an empty record into m_records, each information reply then goes
 * through the shared store function into that record, and the last missing part triggers
 * infoComplete. A reply for a UIN without a record is ignored, which is how forget stops further
 * replies from counting.
 */
#include "UserInfoCache.h"

#include "TICQClient.h"

namespace vantrel::icq {

UserInfoCache::UserInfoCache(TICQClient& client, QObject* parent)
    : QObject(parent), m_client(client) {
    // Each reply is stored, then the record is checked for completeness.
    auto store = [this](quint32 uin, InfoPart part, const auto& apply) {
        // Looked up with contains first, because operator[] alone would create a record for a UIN
        // nobody asked for.
        IcqUserInfo* info = m_records.contains(uin) ? &m_records[uin] : nullptr;
        if (!info)
            return;
        // Taken before the reply is stored, so that only the step to completeness is seen: 0x3F
        // with INFO_BACKGROUND (0x40) becomes 0x7F, while a repeat afterwards starts from 0x7F and
        // sends no second infoComplete.
        const bool wasComplete = info->complete();
        apply(*info);
        ++info->replies;
        info->received |= part;
        emit replyStored(uin, quint8(part));
        // The record may be gone now: a listener can forget the UIN.
        if (const auto it = m_records.constFind(uin); it != m_records.cend())
            completeIfDone(*it, wasComplete);
    };
    // Each connection captures its own copy of store, since the local one ends with the
    // constructor.
    connect(&client, &TICQClient::OnUserGeneralInfo, this, [store](const IcqGeneralInfo& g) {
        store(g.UIN, INFO_GENERAL, [&](IcqUserInfo& i) { i.general = g; });
    });
    connect(&client, &TICQClient::OnUserInfoMore, this, [store](const IcqMoreInfo& m) {
        store(m.UIN, INFO_MORE, [&](IcqUserInfo& i) { i.more = m; });
    });
    connect(&client, &TICQClient::OnUserWorkInfo, this, [store](const IcqWorkInfo& w) {
        store(w.UIN, INFO_WORK, [&](IcqUserInfo& i) { i.work = w; });
    });
    connect(&client, &TICQClient::OnUserInfoAbout, this, [store](quint32 uin, const QString& a) {
        store(uin, INFO_ABOUT, [&](IcqUserInfo& i) { i.about = a; });
    });
    connect(&client, &TICQClient::OnUserInfoInterests, this,
            [store](quint32 uin, const QStringList& l) {
                store(uin, INFO_INTERESTS, [&](IcqUserInfo& i) { i.interests = l; });
            });
    connect(&client, &TICQClient::OnUserInfoMoreEmails, this,
            [store](quint32 uin, const QStringList& l) {
                store(uin, INFO_EMAILS, [&](IcqUserInfo& i) { i.emails = l; });
            });
    connect(&client, &TICQClient::OnUserInfoBackground, this,
            [store](quint32 uin, const QStringList& pasts, const QStringList& affiliations) {
                store(uin, INFO_BACKGROUND, [&](IcqUserInfo& i) {
                    i.pasts = pasts;
                    i.affiliations = affiliations;
                });
            });
    connect(&client, &TICQClient::OnUserInfoNotFound, this, [this](quint32 uin) {
        const auto it = m_records.find(uin);
        if (it == m_records.end())
            return;
        it->notFound = true;
        emit infoNotFound(uin);
    });
    connect(&client, &TICQClient::OnError, this,
            [this](int, const QString& message) { m_lastError = message; });
    connect(&client, &TICQClient::OnConnectionFailed, this, [this] {
        const QString message =
            m_lastError.isEmpty() ? QStringLiteral("the connection failed") : m_lastError;
        // The keys are copied first, because a listener may request or forget a UIN while the loop
        // runs.
        const QList<quint32> uins = m_records.keys();
        for (quint32 uin : uins)
            if (!m_records.value(uin).complete())
                emit infoFailed(uin, message);
    });
}

void UserInfoCache::request(quint32 uin) {
    IcqUserInfo fresh;
    fresh.uin = uin;
    // The record has to exist before RequestInfo, or a reply would find nothing to fill. Inserting
    // replaces an older record, which resets its bits and lets infoComplete be sent again.
    m_records.insert(uin, fresh);
    m_lastError.clear();
    m_client.RequestInfo(uin);
}

std::optional<IcqUserInfo> UserInfoCache::record(quint32 uin) const {
    const auto it = m_records.constFind(uin);
    if (it == m_records.cend())
        return std::nullopt;
    return *it;
}

void UserInfoCache::forget(quint32 uin) {
    m_records.remove(uin);
}

void UserInfoCache::completeIfDone(const IcqUserInfo& info, bool wasComplete) {
    if (info.complete() && !wasComplete)
        emit infoComplete(info.uin);
}

} // namespace vantrel::icq
