#pragma once
// The details window of one ICQ user: four pages (general with the compatibility rows, work,
// past, about) filled from the user's cache file or, when there is none or on "Update", from
// the seven information replies of the network, each shown as it arrives. The record is written
// to the cache file when the seventh different reply since the request arrives, once. When the
// user has published a birth date, the user is scored against the main window's current profile
// and the score is stored in the own account's .cmp file (scoreStored). Everything from the
// network is shown as plain text.
//
//   btnUpdate (open) --cache file--> the seven display steps, nothing asked
//                    --no file----> btnUpdateFromDB --UserInfoCache::request--> replies
//   reply --> display step (more: the compatibility step and the stored score)
//   seventh reply --> cache file
//   btnAddContact --contactAdditionRequested--> the ICQ window's contact list

#include "ContactStore.h"
#include "IcqUserInfo.h"
#include "TextKey.h"
#include "UserDetailsHost.h"

#include <QWidget>

#include <utility>

class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTreeWidget;

namespace vantrel {
class ImageControl;
}

namespace vantrel::icq {

class UserInfoCache;

class TfrmICQ_UserDetails1 : public QWidget {
    Q_OBJECT
public:
    // The window of uinText (decimal digits), with the opener's authorization flag; it asks
    // the network through `cache`, which must outlive it.
    TfrmICQ_UserDetails1(const QString& uinText, bool authorization, UserDetailsHost host,
                         UserInfoCache& cache, QWidget* parent = nullptr);
    ~TfrmICQ_UserDetails1() override;

    const QString& uin() const { return m_uinText; }
    bool authorization() const { return m_authorization; }
    const IcqUserInfo& info() const { return m_info; }
    int cmp() const { return m_cmp; }

    void btnUpdateClick();       // "Update from cache": the cache file, or the network
    void btnUpdateFromDBClick(); // "Update": the network
    void btnAddContactClick();
    void ApplyTexts();

    // From the cache's replies for this UIN.
    void replyArrived(quint8 part);
    void repliesComplete();
    void userNotFound();

signals:
    // The user's score against the current profile went into the .cmp store.
    void scoreStored(const QString& uin, int cmp);
    // "Add to contact list", signed on: the contact list decides whether the user is one
    // already, writes the file and reports its own failures.
    void contactAdditionRequested(const vantrel::icq::Contact& contact);

private:
    void build();
    QWidget* buildGeneralPage();
    QLabel* rowCaption(const char* name, const TextKey* key, QWidget* parent);
    QGroupBox* buildMainGroup(QWidget* page);
    QGroupBox* buildLivingGroup(QWidget* page);
    QGroupBox* buildEmailsGroup(QWidget* page);
    void buildGeneralButtons(QWidget* page);
    QWidget* buildWorkPage();
    QWidget* buildPastPage();
    QWidget* buildAboutPage();
    QGroupBox* buildCompatibilityGroup(QWidget* parent);

    void showGeneral();
    void showAbout();
    void showBackground();
    void showInterests();
    void showMore();
    void showEmails();
    void showWork();
    void showCompatibility();
    void storeScore(const QString& profileName);
    void showCaption();
    void showSignNames();
    void openHomePage(const QLabel* label);
    void error(const QString& text, const QString& caption);

    UserDetailsHost m_host;
    UserInfoCache& m_cache;
    QString m_uinText;
    quint32 m_uinNumber = 0;
    bool m_authorization = false;
    IcqUserInfo m_info;
    int m_cmp = 0;
    // What the texts of the current language are shown for, to show them again after a change.
    bool m_generalShown = false;
    QString m_captionProfile;
    int m_genderShown = 0;
    bool m_ageNotGiven = false;
    int m_signs[3] = {0, 0, 0}; // zodiac sign, animal, element shown (0: none)

    QTabWidget* pcDetails = nullptr;
    QLineEdit *edUIN = nullptr, *edEmail = nullptr, *edPhone = nullptr, *edCelluar = nullptr;
    QLabel *labNick = nullptr, *labFirst = nullptr, *labLast = nullptr, *labAge = nullptr,
           *labBirthDate = nullptr, *labGender = nullptr;
    QLabel *labStreet = nullptr, *labCity = nullptr, *labState = nullptr, *labCountry = nullptr,
           *labZip = nullptr, *labTimeZone = nullptr;
    ImageControl *ZodIm1 = nullptr, *ChZodIm1 = nullptr, *ChEIm1 = nullptr;
    QLabel *labZodiacName = nullptr, *labZodiacChName = nullptr, *labZodiacElName = nullptr;
    QLabel* scoreCaptions[7] = {};   // labPhys .. labCompat
    QLabel* scoreValues[7] = {};     // BioPhPerc1 .. Zodiac3ProcLabel1, SumLabel1
    ImageControl* scoreBars[7] = {}; // BioPhImage1 .. ZodiacImageP3, SummImage1
    QImage m_scale;
    QPlainTextEdit* memEmails = nullptr;
    QPushButton *btnAddContact = nullptr, *btnUpdateFromDB = nullptr, *btnClose = nullptr,
                *btnUpdate = nullptr;
    QLabel *labWCity = nullptr, *labWState = nullptr, *labWPhone = nullptr, *labWFax = nullptr,
           *labWAddress = nullptr, *labWZip = nullptr, *labWCountry = nullptr,
           *labWCompany = nullptr, *labWDepartment = nullptr, *labWPosition = nullptr,
           *labWOccupation = nullptr;
    QLabel *labLanguage1 = nullptr, *labLanguage2 = nullptr, *labLanguage3 = nullptr;
    QLabel *labHomePage = nullptr, *labWHomePage = nullptr;
    QTreeWidget *PastsListView = nullptr, *AffiliationsListView = nullptr,
                *InterestsListView = nullptr;
    QPlainTextEdit* AboutMemo = nullptr;
    // The captions of the current language: (widget, text key, prefix, suffix).
    struct Caption {
        QWidget* widget;
        TextKey key;
        const char* before;
        const char* after;
    };
    QList<Caption> m_captions;
    std::pair<QGroupBox*, QGridLayout*> gridGroup(const char* name, QWidget* page, Caption caption);
};

} // namespace vantrel::icq
