#pragma once
// The open user details windows of the ICQ window (OpenDetailsList): at most one per UIN,
// each freed and taken off the list when it closes. The information replies of the client go
// to the window of their UIN through one UserInfoCache; replies for a UIN without a window are
// dropped. The "You were added" notice is shown here too, as it opens a details window. The
// windows' stored scores and contacts to add come out of here as signals.

#include "ContactStore.h"
#include "UserDetailsHost.h"
#include "UserInfoCache.h"

#include <QList>
#include <QObject>
#include <QPointer>

class QWidget;

namespace vantrel::icq {

class TfrmICQ_UserDetails1;

class UserDetailsWindows : public QObject {
    Q_OBJECT
public:
    // The windows are top-level windows owned by `owner`; the host goes to each window.
    UserDetailsWindows(UserDetailsHost host, QWidget* owner);
    ~UserDetailsWindows() override;

    // The window of the UIN shown and brought forward, or a new one shown and loaded (its
    // cache file, or the network). A text that is not a UIN opens nothing.
    TfrmICQ_UserDetails1* OpenUserDetails(const QString& uinText, bool authorization);
    // A details window of nobody, shown as a window is while it waits for its data (for a
    // picture of the empty window); not in the list, freed when closed.
    TfrmICQ_UserDetails1* emptyWindow();
    TfrmICQ_UserDetails1* find(const QString& uinText) const;
    QList<TfrmICQ_UserDetails1*> OpenDetailsList() const;

    // The client's OnAddedYou: the modal notice with its details button.
    void ICQClient1AddedYou(quint32 uin);

    UserDetailsHost& host() { return m_host; }

signals:
    // From any of the windows (see TfrmICQ_UserDetails1).
    void scoreStored(const QString& uin, int cmp);
    void contactAdditionRequested(const vantrel::icq::Contact& contact);

private:
    TfrmICQ_UserDetails1* windowOf(quint32 uin) const;

    UserDetailsHost m_host;
    QWidget* m_owner;
    UserInfoCache* m_cache = nullptr;
    QList<QPointer<TfrmICQ_UserDetails1>> m_windows;
};

} // namespace vantrel::icq
