// The ICQ window's contact list and message pages: built into tsContacts and tsMessages, tied
// to the client and to each other, the history windows and the details window's add.
#include "frmICQsearch1.h"

#include "ContactListModel.h"
#include "ControlColours.h"
#include "IcqContactsPage.h"
#include "IcqFiles.h"
#include "IcqMessagePages.h"
#include "IcqStatus.h"
#include "IcqStatusBar.h"
#include "TICQClient.h"
#include "Uconstants.h"
#include "frmICQ_UserHistory1.h"

#include <QHeaderView>
#include <QMenu>
#include <QTabWidget>
#include <QTreeView>
#include <QVBoxLayout>

namespace vantrel::icq {

// The layout is parented to the page, which installs it there and makes the content a child of the
// page. The page must not have a layout yet, since Qt refuses a second one.
static QWidget* filled(QWidget* page, QWidget* content) {
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(content);
    return content;
}

// Dereferences StatusBar1, mpUserStatus and the tab pages, so these must exist before the call.
// Both page objects are made first because the connections below tie them to each other.
void TfrmICQsearch1::buildContactsAndMessages() {
    m_contacts = new IcqContactsPage(tsContacts);
    filled(tsContacts, m_contacts);
    m_messages = new IcqMessagePages(pcMain, tsMessages);
    filled(tsMessages, m_messages);
    // Tab reaches the status bar last, after the pages' controls, as it stands under them.
    StatusBar1->takeLastTabPlace();
    // Controls made after the call above would follow the status bar in the tab order, so it takes
    // the last place again at each newly opened page.
    connect(m_messages, &IcqMessagePages::pageOpened, StatusBar1, &IcqStatusBar::takeLastTabPlace);
    connect(m_contacts, &IcqContactsPage::messagePageRequested, this,
            [this](const QString& uin, const QString& nick, qint64 status) {
                m_messages->ShowMessagePage(uin, nick, status);
            });
    // The own UIN is read from the client when a history is asked for, not when connecting, so a
    // host set or changed later still counts. Without a client the request is dropped.
    auto history = [this](const QString& uin) {
        if (m_host.client)
            OpenUserHistory(QString::number(m_host.client->UIN()), uin);
    };
    connect(m_contacts, &IcqContactsPage::historyRequested, this, history);
    connect(m_messages, &IcqMessagePages::historyRequested, this, history);
    connect(m_contacts, &IcqContactsPage::userDetailsRequested, this,
            &TfrmICQsearch1::userDetailsRequested);
    connect(m_messages, &IcqMessagePages::userDetailsRequested, this,
            &TfrmICQsearch1::userDetailsRequested);
    // One sort column for both lists of the window.
    QTreeView* contactList = m_contacts->view();
    // QHeaderView emits sectionClicked only while its sections are clickable.
    contactList->header()->setSectionsClickable(true);
    connect(contactList->header(), &QHeaderView::sectionClicked, this, [this](int column) {
        m_sortColumn = column;
        m_contacts->model().sort(column);
    });
    // Hidden: the server's copy of the contact list, for the accounts that keep one there.
    mnLoadcontactListformserver1 = mpUserStatus->addAction(QString());
    mnLoadcontactListformserver1->setObjectName(QStringLiteral("mnLoadcontactListformserver1"));
    mnLoadcontactListformserver1->setVisible(false);
    mnLoadcontactListformserver1->setText(QStringLiteral("Load contact List form server"));
    connect(mnLoadcontactListformserver1, &QAction::triggered, m_contacts,
            &IcqContactsPage::mnLoadcontactListformserver1Click);
}

// Both pages keep what they are handed here, so a change of m_host reaches them only through
// another call. The message pages also get the address of the contact page's model, so they work
// on the same contacts.
void TfrmICQsearch1::hostContactsAndMessages() {
    m_contacts->setHost({m_host.client, m_host.programFolder});
    m_messages->setHost({m_host.client, m_host.programFolder, &m_contacts->model()});
}

// Goes through the stored contacts one by one, so a page whose UIN is not in the list is not
// reached by this loop; signing off, below, addresses all pages at once.
void TfrmICQsearch1::contactsConnectionFailed() {
    m_contacts->ConnectionFailed();
    for (const Contact& c : m_contacts->model().store().contacts())
        m_messages->setPageStatus(c.uin, kStatusNotReceived);
}

void TfrmICQsearch1::contactsSignedOff() {
    m_contacts->model().markAllOffline();
    m_messages->setAllPagesStatus(kStatusWentOffline);
}

void TfrmICQsearch1::applyContactsAndMessagesOptions() {
    paintWithControlColours(m_contacts->view());
    m_messages->ApplyColours();
}

// The result has three outcomes: a failure, false for a UIN already listed, true for a new
// contact. The value is read only after the success test, and only true switches the tab; the
// result goes back to the caller unchanged.
Result<bool> TfrmICQsearch1::AddContactRecord(const Contact& contact) {
    const Result<bool> added = m_contacts->AddContactRecord(contact);
    if (added && *added)
        pcMain->setCurrentWidget(tsContacts);
    return added;
}

TfrmICQ_UserHistory1* TfrmICQsearch1::OpenUserHistory(const QString& ownUin,
                                                      const QString& contactUin) {
    const auto own = uinFromText(ownUin);
    const auto contact = uinFromText(contactUin);
    if (!own || !contact)
        return nullptr;
    // Made from the parsed numbers, not the texts: own UIN 100 and contact 200 give "100_200". It
    // must have the same form as the window's own key(), or the search below finds nothing and a
    // second window opens.
    const QString key = QStringLiteral("%1_%2").arg(*own).arg(*contact);
    // A QPointer turns null once its window is destroyed. These entries must go first, because the
    // loop calls key() without a null test.
    OpenHistoryList.removeAll(nullptr);
    for (const QPointer<TfrmICQ_UserHistory1>& w : std::as_const(OpenHistoryList))
        if (w->key() == key) {
            // Set before Reload, so that the history is read again under the code page now in
            // force.
            w->setCodePage(m_codePage);
            w->Reload();
            // A window minimised before comes back as it was, not as a button.
            w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
            w->show();
            w->raise();
            w->activateWindow();
            return w;
        }
    // The window is a child of this one and is destroyed with it at the latest; OpenHistoryList
    // only watches it and owns nothing.
    auto* window = new TfrmICQ_UserHistory1(m_host.programFolder, *own, *contact, this);
    window->setCodePage(m_codePage);
    OpenHistoryList << window;
    window->show();
    return window;
}

} // namespace vantrel::icq
