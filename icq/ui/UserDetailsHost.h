#pragma once
// What the ICQ windows take from the rest of the program. IcqScoringContext is asked, at the
// moment a user is scored or a search hit listed, for the main window's current profile, the
// correlation tables, the date the program started on and the date format of the options.
// UserDetailsHost holds the values a details window works with; what the window tells the
// rest of the program (a stored score, a contact to add) goes out through its signals.

#include "CodePage.h"
#include "CorrelationTables.h"
#include "Date.h"
#include "Uprofile.h"

#include <QString>
#include <QUrl>

#include <functional>

namespace vantrel::icq {

class CompatibilityStore;
class TICQClient;

class IcqScoringContext {
public:
    virtual ~IcqScoringContext() = default;
    virtual Profile currentProfile() const = 0;
    // nullptr while the tables are not all read: then there is no score to show or store.
    virtual const CorrelationTables* tables() const = 0;
    virtual Date startDate() const = 0;
    virtual QString formatDate(const Date& date) const = 0; // the current-date format
};

struct UserDetailsHost {
    TICQClient* client = nullptr;
    QString programFolder;
    CodePage codePage = CodePage::defaultCodePage();
    CompatibilityStore* scores = nullptr;       // the own account's .cmp store
    const IcqScoringContext* scoring = nullptr; // none: nobody to score against
    // Hands a checked home page to the desktop; the system's browser when not set. A function
    // rather than a signal: opening is the window's own job, and a test replaces the desktop.
    std::function<void(const QUrl&)> openUrl;
};

} // namespace vantrel::icq
