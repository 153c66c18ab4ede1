#include "IcqContactsPage.h"

#include "IcqFiles.h"
#include "IcqStatusIcon.h"
#include "NotConnected.h"
#include "SoundEffects.h"
#include "TICQClient.h"
#include "Uconstants.h"
#include "UserMessages.h"

#include <QHeaderView>
#include <QMenu>
#include <QStyle>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>

namespace vantrel::icq {

IcqContactsPage::IcqContactsPage(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_model.setStatusDecoration([](quint32 status) { return QVariant(statusIcon(status)); });
    lvContactList = new QTreeView(this);
    lvContactList->setObjectName(QStringLiteral("lvContactList"));
    lvContactList->setRootIsDecorated(false);
    lvContactList->setItemsExpandable(false);
    lvContactList->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvContactList->setSelectionMode(QAbstractItemView::SingleSelection);
    lvContactList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvContactList->setModel(&m_model);
    // One width per model column, in column order. The loop runs to ColumnCount, so a new column
    // needs an entry here too, or the loop reads past the array.
    const int widths[] = {90, 40, 80, 70, 70, 60, 60, 70};
    for (int c = 0; c < ContactListModel::ColumnCount; ++c)
        lvContactList->setColumnWidth(c, widths[c]);
    layout->addWidget(lvContactList);

    ContactListPopup = new QMenu(this);
    ContactListPopup->setObjectName(QStringLiteral("ContactListPopup"));
    auto item = [this](const char* name, auto handler) {
        QAction* a = ContactListPopup->addAction(QString());
        a->setObjectName(QLatin1String(name));
        connect(a, &QAction::triggered, this, handler);
        return a;
    };
    // Shared by the menu and the double click. It takes the row from the selection, not from the
    // signal's index, and does nothing when no row is selected.
    auto openPage = [this] {
        const int row = selectedRow();
        if (row < 0)
            return;
        const QString uin = m_model.uinAt(row);
        emit messagePageRequested(uin, m_model.textAt(row, ContactListModel::NickColumn),
                                  m_model.statusOf(uin));
    };
    item("mnSendMessage1", openPage);
    item("mnUsersInfo2", [this] {
        const int row = selectedRow();
        if (row < 0)
            return;
        const QString uin = m_model.uinAt(row);
        const Contact* c = m_model.contact(uin);
        emit userDetailsRequested(uin, c ? c->authReq : true);
    });
    item("mnViewHistory", [this] {
        if (const int row = selectedRow(); row >= 0)
            emit historyRequested(m_model.uinAt(row));
    });
    item("mnDeleteUserFromList", [this] { mnDeleteUserFromListClick(); });
    lvContactList->setContextMenuPolicy(Qt::CustomContextMenu);
    // A scroll area reports this position in viewport coordinates, so the viewport has to map it;
    // the tree's own mapping would be off by the header's height.
    connect(lvContactList, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        ContactListPopup->popup(lvContactList->viewport()->mapToGlobal(p));
    });
    connect(lvContactList, &QTreeView::doubleClicked, this, openPage);
    ApplyTexts();
}

// Call once for each client: a second call with the same one would connect every signal again and
// run its handler twice. Without a client the host is stored but nothing is connected.
void IcqContactsPage::setHost(Host host) {
    m_host = std::move(host);
    TICQClient* c = m_host.client;
    if (!c)
        return;
    connect(c, &TICQClient::OnStatusChange, this, &IcqContactsPage::StatusChange);
    connect(c, &TICQClient::OnUserOffline, this,
            [this](quint32 uin) { StatusChange(uin, kStatusWentOffline); });
    connect(c, &TICQClient::OnOnlineInfo, this,
            [this](quint32 uin, const QString& internalIp, const QString& externalIp) {
                OnlineInfo(uin, internalIp, externalIp);
            });
    connect(c, &TICQClient::OnServerListRecv, this, &IcqContactsPage::ServerListRecv);
}

void IcqContactsPage::ApplyTexts() {
    const QStringList headers = {QStringLiteral("UIN"),
                                 Txt(tx::CMP),
                                 Txt(tx::Nick),
                                 Txt(tx::First),
                                 Txt(tx::Last),
                                 Txt(tx::Int) + QStringLiteral(" IP"),
                                 Txt(tx::Ext) + QStringLiteral(" IP"),
                                 Txt(tx::Authorize)};
    m_model.setHeaderTexts(headers);
    // Each column at least as wide as its caption in the language.
    QHeaderView* header = lvContactList->header();
    const int margin = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin) + 6;
    for (int c = 0; c < headers.size(); ++c)
        header->resizeSection(
            c, std::max(header->sectionSize(c),
                        header->fontMetrics().horizontalAdvance(headers[c]) + margin));
    const TextKey keys[] = {tx::SendMessage, tx::UsersInfo, tx::MessagesHistory, tx::Delete};
    const QList<QAction*> actions = ContactListPopup->actions();
    for (int i = 0; i < actions.size() && i < 4; ++i)
        actions[i]->setText(Txt(keys[i]));
}

// Gives -1 when nothing is selected. It reads the selection and not the current index, because
// StatusChange moves the current index to the contact that changed.
int IcqContactsPage::selectedRow() const {
    const QModelIndexList rows = lvContactList->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void IcqContactsPage::error(const QString& text) {
    askUser(window(), QMessageBox::Critical, text, Txt(tx::Error));
}

bool IcqContactsPage::requireLogin() {
    if (m_host.client && m_host.client->LoggedIn())
        return true;
    error(notConnectedText());
    return false;
}

void IcqContactsPage::LoadContactList() {
    TICQClient* c = m_host.client;
    if (!c)
        return;
    const Result<QStringList> loaded =
        m_model.load(contactFilePath(m_host.programFolder, c->UIN()));
    c->ContactList().clear();
    if (!loaded) {
        error(userText(loaded));
        return;
    }
    for (const QString& uin : *loaded)
        if (const auto number = uinFromText(uin))
            c->AddContact(*number);
}

Result<bool> IcqContactsPage::AddContactRecord(const Contact& contact) {
    if (!requireLogin())
        return Result<bool>::failure(notConnectedText());
    const auto uin = uinFromText(contact.uin);
    if (!uin)
        return Result<bool>::failure(msg::NotAUin, {contact.uin});
    // The client may know the UIN from the server's list without it being in the file; the
    // file decides whether it is a contact already.
    m_host.client->AddContact(*uin);
    if (m_model.contact(contact.uin))
        return false;
    Contact added = contact;
    added.status.reset();
    added.intIp.clear();
    added.extIp.clear();
    const Result<bool> result = m_model.addContact(added);
    if (!result)
        error(userText(result));
    else if (const QStringList& changed = m_model.store().replacedFields(); !changed.isEmpty())
        askUser(window(), QMessageBox::Information,
                Txt(tx::ContactTextReplaced).arg(changed.join(QStringLiteral(", "))),
                Txt(tx::Information));
    return result;
}

void IcqContactsPage::mnLoadcontactListformserver1Click() {
    if (requireLogin())
        m_host.client->RequestContactList();
}

// Receives the answer to RequestContactList. Type 0 is a contact, 2 goes to the visible list and 3
// to the invisible list; other types and UINs that do not parse are skipped.
void IcqContactsPage::ServerListRecv(const IcqServerList& list) {
    TICQClient* c = m_host.client;
    for (const IcqServerListEntry& entry : list) {
        const auto uin = uinFromText(entry.UIN);
        if (!uin)
            continue;
        // Going through the number gives the UIN the same spelling that StatusChange and
        // OnlineInfo use to look up its row.
        const QString text = QString::number(*uin);
        switch (entry.Type) {
        case 2:
            c->VisibleList() << text;
            break;
        case 3:
            c->InvisibleList() << text;
            break;
        case 0:
            if (c->AddContact(*uin))
                m_model.addServerRow(text);
            break;
        default:
            break;
        }
    }
    IcqServerList done = list;
    c->DestroyUINList(done);
}

void IcqContactsPage::mnDeleteUserFromListClick() {
    if (!requireLogin())
        return;
    const int row = selectedRow();
    if (row < 0)
        return;
    const QString uin = m_model.uinAt(row);
    const Result<bool> removed = m_model.removeRow(row);
    if (const auto number = uinFromText(uin))
        m_host.client->RemoveContact(*number);
    if (!removed)
        error(userText(removed));
}

void IcqContactsPage::ConnectionFailed() {
    m_model.markAllNotReceived();
}

void IcqContactsPage::StatusChange(quint32 uin, quint32 status) {
    const int row = m_model.setStatus(QString::number(uin), status);
    // The row takes the focus but not the selection: a status arriving between choosing a
    // contact and choosing Delete must not change which contact is deleted.
    if (row >= 0)
        lvContactList->selectionModel()->setCurrentIndex(m_model.index(row, 0),
                                                         QItemSelectionModel::NoUpdate);
    // The low 16 bits choose the sound and higher flags are ignored: 0x10000100 & 0xFFFF is 256
    // and plays invisible.wav. They must match as a whole, so 257 plays nothing.
    switch (status & 0xFFFF) {
    case 0:
        PlaySoundEffect(QStringLiteral("dingdong.wav"));
        break;
    case 1:
        PlaySoundEffect(QStringLiteral("away.wav"));
        break;
    case 256:
        PlaySoundEffect(QStringLiteral("invisible.wav"));
        break;
    default:
        break;
    }
}

void IcqContactsPage::OnlineInfo(quint32 uin, const QString& internalIp,
                                 const QString& externalIp) {
    m_model.setOnlineInfo(QString::number(uin), internalIp, externalIp);
}

} // namespace vantrel::icq
