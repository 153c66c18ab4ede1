#pragma once
// The ICQ window: signs the own account on and off through the status menu, searches the
// white pages and lists the users found with their stored compatibility score for the current
// profile. A thin view over the ICQ client and the score store; the contact list and message
// pages have their tabs here and their content elsewhere.
//
//   status menu --ChangeStatus--> client Login / SetStatus / Disconnect
//   client OnLogin --> caption, status text, the own account's score file opened (created)
//   btnSearchWhitePages / btnSearchByUIN --> client search --OnUserFound--> lvSearchList rows

#include "CompatibilityStore.h"

#include <QWidget>

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QStatusBar;
class QTabWidget;
class QTreeWidget;

namespace vantrel::icq {

class TICQClient;
struct IcqFoundUser;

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
    };

    explicit TfrmICQsearch1(QWidget* parent = nullptr);
    void setHost(Host host);

    void ChangeStatus(quint32 status);
    void btnSearchWhitePagesClick();
    void searchByUin(quint32 uin); // OK in the search-by-UIN dialog
    void ApplyTexts();

    CompatibilityStore& scores() { return m_scores; }
    QString statusText() const; // status bar panel 1

protected:
    void closeEvent(QCloseEvent* event) override; // closing only hides

private:
    void buildSearchPage(QWidget* page);
    void ICQClient1Login();
    void ICQClient1ConnectionFailed();
    void ICQClient1Error(const QString& message);
    void ICQClient1UserFound(const IcqFoundUser& user, bool searchComplete);
    void ICQClient1UserNotFound();
    bool requireLogin();
    void error(const QString& text, const QString& caption);
    void setStatusText(const QString& text);

    Host m_host;
    CompatibilityStore m_scores;
    QTabWidget* pcMain = nullptr;
    QLineEdit *edFirstName, *edLastName, *edNickName, *edEmail, *edCityState, *edCompany,
        *edDepartment, *edPosition, *edPastKeyword, *edOrganizationKeyword, *edKeywords;
    QComboBox *cbAge, *cbGender, *cbCountry, *cbLanguage, *cbOccupation, *cbPast, *cbOrganization;
    QCheckBox* cbOnlineUsersOnly = nullptr;
    QPushButton* btnSearchWhitePages = nullptr;
    QPushButton* btnSearchByUIN = nullptr;
    QTreeWidget* lvSearchList = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QLabel* statusPanel = nullptr;
    QMenu* mpUserStatus = nullptr;
};

} // namespace vantrel::icq
