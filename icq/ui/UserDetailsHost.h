#pragma once
// What the user details windows take from the rest of the program: the ICQ client, the files
// of the own account, the main window's current profile with the correlation tables and the
// date the program started on, and the ICQ window's search list and contact list. Every
// function may be left empty; the window then does without it (no contact list: Add reports
// that it is not connected; no browser function: the system's browser opens home pages).

#include "CodePage.h"
#include "ContactStore.h"
#include "CorrelationTables.h"
#include "Date.h"
#include "Result.h"
#include "Uprofile.h"

#include <QString>
#include <QUrl>

#include <functional>

namespace vantrel::icq {

class CompatibilityStore;
class TICQClient;

struct UserDetailsHost {
    TICQClient* client = nullptr;
    QString programFolder;
    CodePage codePage = CodePage::defaultCodePage();
    CompatibilityStore* scores = nullptr; // the own account's .cmp store
    std::function<Profile()> currentProfile;
    std::function<const CorrelationTables*()> tables;
    std::function<Date()> startDate;                // the date the program started on
    std::function<QString(const Date&)> formatDate; // the current-date format of the options
    // The selected row of the search list shows the score, when its UIN is this one.
    std::function<void(const QString& uin, const QString& cmpText)> showScoreInSearchList;
    // Adds the contact to the client's list and the contact list (dataset, .lst file, row) and
    // shows that page; false when it was listed already. Shows its own failures.
    std::function<Result<bool>(const Contact&)> addContact;
    // An error message box (text, caption).
    std::function<void(const QString&, const QString&)> showError;
    std::function<void(const QUrl&)> openUrl;
};

} // namespace vantrel::icq
