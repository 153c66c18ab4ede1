#pragma once
// The ICQ window: signs the own account on and off through the status menu, searches the
// white pages and lists the users found with their stored compatibility score for the current
// profile. A thin view over the ICQ client and the score store; the contact list and message
// pages are IcqContactsPage and IcqMessagePages on the tabs tsContacts and tsMessages.
//
//   status menu --ChangeStatus--> client Login / SetStatus / Disconnect
//   client OnLogin --> caption, icon, status text, the own account's score file opened (created)
//   btnSearchWhitePages / btnSearchByUIN --> client search --OnUserFound--> lvSearchList rows
//   mnUsersInfo1 / double click on a row --OpenUserDetails--> the user's details window

#include "CompatibilityStore.h"
#include "ContactStore.h"
#include "Result.h"
#include "UserDetailsHost.h"

#include <QList>
#include <QPair>
#include <QPointer>
#include <QWidget>

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTabWidget;
class QTreeWidget;

namespace vantrel {
class ImageControl;
}

namespace vantrel::icq {

class IcqStatusBar;
class IcqContactsPage;
class IcqMessagePages;
class TfrmICQ_UserHistory1;
class TICQClient;
class TfrmICQ_UserDetails1;
class UserDetailsWindows;
struct IcqFoundUser;

// Roles of a row of the search list (column 0): the user's UIN and whether the user asks for
// authorization, whatever the columns show in the user's language.
inline constexpr int kFoundUinRole = Qt::UserRole + 1;
inline constexpr int kFoundAuthorizeRole = Qt::UserRole + 2;

class TfrmICQsearch1 : public QWidget {
    Q_OBJECT
public:
    // What the window takes from the rest of the program.
    struct Host {
        TICQClient* client = nullptr;
        QString programFolder;
        std::function<QString()> ownNick;            // sCQ_Nick
        std::function<QString()> currentProfileName; // the main window's current profile
        // An error message box (text, caption); a message box when not set.
        std::function<void(const QString&, const QString&)> showError;
        // The window became active (the main window closes its description viewer).
        std::function<void()> activated;
        // A found user's details (UIN, whether the user asks for authorisation); the window's
        // own OpenUserDetails when not set.
        std::function<void(const QString&, bool)> openUserDetails;
    };

    explicit TfrmICQsearch1(QWidget* parent = nullptr);
    void setHost(Host host);

    void ChangeStatus(quint32 status);
    void btnSearchWhitePagesClick();
    void btnSearchByUINClick();    // the dialog, modal
    void searchByUin(quint32 uin); // OK in the search-by-UIN dialog
    void mnUsersInfo1Click();
    // A click on a column header of one of the window's lists: the column is kept (one for
    // both lists) and that list sorted by it.
    void lvColumnClick(QTreeWidget* list, int column);
    int sortColumn() const { return m_sortColumn; }
    // The settings in force: the connection settings go to the client, the criteria panel
    // gets its gradient and the lists and criteria the controls' colours.
    void ApplyOptions();
    void ApplyTexts();
    // The code page in force (sCodePage, taken by ApplyOptions): the client's plain and offline
    // messages and the histories of the message pages and history windows.
    void setCodePage(CodePage codePage);

    // The details window's "Add to contact list": the contact into the list and the account's
    // ".lst", then the contact page shown. False when the UIN is a contact already (nothing
    // written). Failures (not signed in, a file not written) are shown here and returned.
    Result<bool> AddContactRecord(const Contact& contact);
    // The history window of own UIN + "_" + contact UIN, made once and shown again.
    TfrmICQ_UserHistory1* OpenUserHistory(const QString& ownUin, const QString& contactUin);
    IcqContactsPage* contactsPage() const { return m_contacts; }
    // Brings the search page to the front.
    void showSearchPage();
    IcqMessagePages* messagePages() const { return m_messages; }
    // The details windows take the profile, tables and dates from the main window; the
    // client, the folder, the score store and the search list come from this window.
    void setDetailsHost(UserDetailsHost host);
    // The details window of the UIN, brought forward or opened (nullptr before
    // setDetailsHost, or for a text that is not a UIN).
    TfrmICQ_UserDetails1* OpenUserDetails(const QString& uinText, bool authorization);
    UserDetailsWindows* detailsWindows() { return m_details; }

    CompatibilityStore& scores() { return m_scores; }
    QString statusText() const; // status bar panel 1

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override; // closing only hides

private:
    void buildSearchPage(QWidget* page);
    void fillCountries();
    quint16 selectedCountry() const;
    void paintCriteriaBackground();
    void fitCaptions();
    void fitScoreColumn();
    void buildContactsAndMessages();
    void hostContactsAndMessages();
    void contactsConnectionFailed();
    void contactsSignedOff();
    void applyContactsAndMessagesOptions();
    void ICQClient1Login();
    void ICQClient1ConnectionFailed();
    void ICQClient1Error(int type, const QString& message);
    void ICQClient1UserFound(const IcqFoundUser& user, bool searchComplete);
    void ICQClient1UserNotFound();
    bool requireLogin();
    void error(const QString& text, const QString& caption);
    // The status bar's text is kept as the way to make it, so a language change redraws it.
    void showStatus(std::function<QString()> text);
    void showStatusText(const char* key);
    void showOwnStatus();
    void setApplicationIcon(const char* fileName);
    int ownStatusImage() const;
    void showScoreInSearchList(const QString& uin, const QString& cmpText);

    Host m_host;
    CodePage m_codePage = CodePage::defaultCodePage(); // the code page in force
    std::function<QString()> m_statusText;
    CompatibilityStore m_scores;
    int m_sortColumn = 0;
    bool m_scoreColumnSetByUser = false;
    bool m_fittingScoreColumn = false;
    QTabWidget* pcMain = nullptr;
    QWidget* tsContacts = nullptr;
    QWidget* tsMessages = nullptr;
    ImageControl* ICQImage1 = nullptr;
    QLineEdit *edFirstName, *edLastName, *edNickName, *edEmail, *edCityState, *edCompany,
        *edDepartment, *edPosition, *edPastKeyword, *edOrganizationKeyword, *edKeywords;
    QComboBox *cbAge, *cbGender, *cbCountry, *cbLanguage, *cbOccupation, *cbPast, *cbOrganization;
    QCheckBox* cbOnlineUsersOnly = nullptr;
    QPushButton* btnSearchWhitePages = nullptr;
    QPushButton* btnSearchByUIN = nullptr;
    QList<QPair<QLabel*, const char*>> m_criteriaLabels; // with their text keys
    QTreeWidget* lvSearchList = nullptr;
    QAction* mnUsersInfo1 = nullptr;
    IcqStatusBar* StatusBar1 = nullptr;
    QMenu* mpUserStatus = nullptr;
    IcqContactsPage* m_contacts = nullptr;
    IcqMessagePages* m_messages = nullptr;
    QAction* mnLoadcontactListformserver1 = nullptr;
    QList<QPointer<TfrmICQ_UserHistory1>> OpenHistoryList;
    UserDetailsWindows* m_details = nullptr;
};

} // namespace vantrel::icq
