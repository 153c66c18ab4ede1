#pragma once
// The user-information cache: asks the network for everything about a user and assembles the
// seven replies, which arrive one by one and in any order, into one IcqUserInfo per UIN.
// Replies for a UIN that was not requested are dropped. A record is complete once all seven
// arrived; a reply that never comes leaves it incomplete, and what did arrive stays readable.
// The cache files on disk (one per user) come with the details window that reads them.

#include "IcqUserInfo.h"

#include <QHash>
#include <QObject>

#include <optional>

namespace vantrel::icq {

class TICQClient;

class UserInfoCache : public QObject {
    Q_OBJECT
public:
    explicit UserInfoCache(TICQClient& client, QObject* parent = nullptr);

    // Asks for everything about the UIN; its record starts afresh.
    void request(quint32 uin);
    // The record of a requested UIN as far as its replies arrived.
    std::optional<IcqUserInfo> record(quint32 uin) const;
    // Forgets the UIN: later replies for it are dropped.
    void forget(quint32 uin);

signals:
    // One reply of a requested UIN was stored in its record (part: its InfoPart).
    void replyStored(quint32 uin, quint8 part);
    // All seven replies of the last request arrived (once per request).
    void infoComplete(quint32 uin);
    // The network has no user of that UIN.
    void infoNotFound(quint32 uin);
    // The connection failed before the seven arrived.
    void infoFailed(quint32 uin, const QString& message);

private:
    void completeIfDone(const IcqUserInfo& info, bool wasComplete);

    TICQClient& m_client;
    QHash<quint32, IcqUserInfo> m_records;
    QString m_lastError;
};

} // namespace vantrel::icq
