// The main window's ICQ tool button and the ICQ window behind it, made once and kept until the
// end. The window takes the settings in force each time the options are applied.
#include "MainForm.h"

#include "CorrTables.h"
#include "DateTexts.h"
#include "IcqSession.h"
#include "ProgramFolder.h"
#include "UserDetailsWindows.h"
#include "frmICQ_UserDetails1.h"
#include "frmICQsearch1.h"

namespace vantrel {

icq::TfrmICQsearch1& TMainForm1::icqWindow() {
    if (!frmICQsearch1) {
        // What the ICQ windows ask when they score a user: the selected profile, the tables,
        // today and the long date format (a local class, so it reaches the window's own parts).
        struct Scoring : QObject, icq::IcqScoringContext {
            Scoring(TMainForm1& w) : QObject(&w), window(w) {}
            Profile currentProfile() const override { return window.selectedProfile(); }
            // Without all three tables there is no score to show or store.
            const CorrelationTables* tables() const override {
                const CorrelationTables& tables = window.correlationTables().tables();
                return tables.allRead() ? &tables : nullptr;
            }
            Date startDate() const override { return window.today(); }
            QString formatDate(const Date& date) const override { return LongDateText(date); }
            TMainForm1& window;
        };
        m_icqSession = new icq::IcqSession(this);
        frmICQsearch1 = new icq::TfrmICQsearch1(this);
        frmICQsearch1->setHost(
            {&m_icqSession->client(), ProgramFolder::current(), new Scoring(*this)});
        connect(frmICQsearch1, &icq::TfrmICQsearch1::activated, this,
                &TMainForm1::HideDescriptionViewer);
        frmICQsearch1->ApplyOptions();
        frmICQsearch1->setDetailsHost({});
    }
    return *frmICQsearch1;
}

void TMainForm1::btnOpenICQ1Click() {
    icq::TfrmICQsearch1& window = icqWindow();
    window.show();
    window.raise();
    window.activateWindow();
}

QWidget* TMainForm1::openIcqUserDetails(const QString& uinText) {
    icq::TfrmICQsearch1& window = icqWindow();
    if (!uinText.isEmpty())
        return window.OpenUserDetails(uinText, false);
    return window.detailsWindows() ? window.detailsWindows()->emptyWindow() : nullptr;
}

} // namespace vantrel
