#pragma once
// The ICQ window: signs the own account on and off through the status menu, searches the
// white pages and lists the users found with their stored compatibility score for the current
// profile. A thin view over the ICQ client and the score store; the contact list and message
// pages are IcqContactsPage and IcqMessagePages on the tabs tsContacts and tsMessages.
//
//   status menu --ChangeStatus--> client Login / SetStatus / Disconnect
//   client OnLogin --> caption, icon, status text, the own account's score file opened (created)
//   btnSearchWhitePages / btnSearchByUIN --> client search --OnUserFound--> FoundUsersModel
//   rows, shown by lvSearchList; the chosen hit, its actions and its score go by its UIN
//   mnUsersInfo1 / double click on a row --userDetailsRequested(UIN)--> the details window

#include "CompatibilityStore.h"
#include "ContactStore.h"
#include "FoundUsersModel.h"
#include "Result.h"
#include "TextKeys.h"
#include "UserDetailsHost.h"

#include <QList>
#include <QPair>
#include <QPointer>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTabWidget;
class QTreeView;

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

class TfrmICQsearch1 : public QWidget {
    Q_OBJECT
public:
    // What the window takes from the rest of the program: plain values, and the context it
    // asks for the current profile when it lists a hit (none: no scores beside the hits).
    struct Host {
        TICQClient* client = nullptr;
        QString programFolder;
        const IcqScoringContext* scoring = nullptr;
    };

    explicit TfrmICQsearch1(QWidget* parent = nullptr);
    void setHost(Host host);

    void ChangeStatus(quint32 status);
    void btnSearchWhitePagesClick();
    void btnSearchByUINClick();    // the dialog, modal
    void searchByUin(quint32 uin); // OK in the search-by-UIN dialog
    void mnUsersInfo1Click();
    // A click on a column header of the search list: the column is kept (one for both lists)
    // and the hits sorted by it.
    void lvColumnClick(int column);
    // The UIN of the hit chosen in the search list (its current row, selected), 0 for none.
    quint32 chosenUin() const;
    const FoundUsersModel& hits() const { return m_hits; }
    int sortColumn() const { return m_sortColumn; }
    // The settings in force: the connection settings go to the client, the criteria panel
    // gets its gradient and the lists and criteria the controls' colours.
    void ApplyOptions();
    void ApplyTexts();
    // The code page in force (sCodePage, taken by ApplyOptions): the client's plain and offline
    // messages and the histories of the message pages and history windows.
    void setCodePage(CodePage codePage);
    // The own nick (sCQ_Nick, taken by ApplyOptions): the caption after login and the sent
    // messages.
    void setOwnNick(const QString& nick);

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
    // Makes the details windows: the client, the folder, the scoring context and the score
    // store come from this window; their stored scores reach the search list and their
    // contacts to add the contact list.
    void setDetailsHost(UserDetailsHost host);
    // The details window of the UIN, brought forward or opened (nullptr before
    // setDetailsHost, or for a text that is not a UIN).
    TfrmICQ_UserDetails1* OpenUserDetails(const QString& uinText, bool authorization);
    UserDetailsWindows* detailsWindows() { return m_details; }

    CompatibilityStore& scores() { return m_scores; }
    QString statusText() const; // status bar panel 1

signals:
    // The window became active (the main window closes its description viewer).
    void activated();
    // A user's details asked for: a search hit, a contact or a message page (the window opens
    // them itself once setDetailsHost made the details windows).
    void userDetailsRequested(const QString& uin, bool authorize);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override; // closing only hides

private:
    void buildSearchPage(QWidget* page);
    void buildCriteriaControls(QWidget* criteria);
    void layOutCriteria(QWidget* criteria);
    void buildSearchList(QWidget* page);
    void fillCountries();
    quint16 selectedCountry() const;
    void paintCriteriaBackground();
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
    void error(const QString& text);
    // What the status bar says, kept as what it is made of, so a language change says it again:
    // a text, the own status, or a text with the number of users found.
    struct StatusLine {
        TextKey key;
        bool ownStatus = false;
        int found = -1; // none
    };
    QString statusLineText() const;
    void showStatus(StatusLine line);
    void showStatusText(TextKey key);
    void showOwnStatus();
    void showStatusImage();
    void setApplicationIcon(const char* fileName);
    int ownStatusImage() const;
    void showScoreInSearchList(const QString& uin, int cmp);

    Host m_host;
    QString m_ownNick;
    CodePage m_codePage = CodePage::defaultCodePage(); // the code page in force
    StatusLine m_statusLine{tx::Offline};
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
    QList<QPair<QLabel*, TextKey>> m_criteriaLabels; // with their text keys
    FoundUsersModel m_hits;
    QTreeView* lvSearchList = nullptr;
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
