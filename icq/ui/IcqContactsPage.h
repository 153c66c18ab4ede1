#pragma once
// The ICQ window's contact list page: lvContactList over a ContactListModel with its pop-up
// menu (send message, user's info, history, delete). Loads the own account's ".lst" at every
// login and hands the contacts to the client; shows the client's status changes and online
// information, the server's list and deletes. Asks the window for message pages, details and
// history through signals.

#include "ContactListModel.h"
#include "Result.h"

#include <QWidget>

class QMenu;
class QTreeView;

namespace vantrel::icq {

class TICQClient;
struct IcqServerListEntry;
using IcqServerList = QList<IcqServerListEntry>;

class IcqContactsPage : public QWidget {
    Q_OBJECT
public:
    struct Host {
        TICQClient* client = nullptr;
        QString programFolder;
    };

    explicit IcqContactsPage(QWidget* parent = nullptr);
    void setHost(Host host);
    void ApplyTexts();

    ContactListModel& model() { return m_model; }
    QTreeView* view() const { return lvContactList; }

    // At login: the account's file, every contact handed to the client.
    void LoadContactList();
    // The details window's "Add to contact list": false when the UIN is already a contact.
    Result<bool> AddContactRecord(const Contact& contact);
    void mnLoadcontactListformserver1Click();
    void mnDeleteUserFromListClick();
    void ConnectionFailed();

signals:
    void messagePageRequested(const QString& uin, const QString& nick, qint64 status);
    void userDetailsRequested(const QString& uin, bool authorize);
    void historyRequested(const QString& uin);

private:
    void StatusChange(quint32 uin, quint32 status);
    void OnlineInfo(quint32 uin, const QString& internalIp, const QString& externalIp);
    void ServerListRecv(const IcqServerList& list);
    int selectedRow() const;
    bool requireLogin();
    void error(const QString& text);

    Host m_host;
    ContactListModel m_model;
    QTreeView* lvContactList = nullptr;
    QMenu* ContactListPopup = nullptr;
};

} // namespace vantrel::icq
