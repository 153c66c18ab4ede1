// The main window's ICQ tool button and the ICQ window behind it, made once and kept until the
// end. The window takes the settings in force each time the options are applied.
#include "MainForm.h"

#include "CorrTables.h"
#include "CurrentSettings.h"
#include "DateTexts.h"
#include "IcqSession.h"
#include "ProgramFolder.h"
#include "UserDetailsWindows.h"
#include "frmICQ_UserDetails1.h"
#include "frmICQsearch1.h"

namespace vantrel {

icq::TfrmICQsearch1& TMainForm1::icqWindow() {
    if (!frmICQsearch1) {
        m_icqSession = new icq::IcqSession(this);
        frmICQsearch1 = new icq::TfrmICQsearch1(this);
        icq::TfrmICQsearch1::Host host;
        host.client = &m_icqSession->client();
        host.programFolder = ProgramFolder::current();
        host.ownNick = [] { return currentSettings().sCQ_Nick; };
        host.currentProfileName = [this] { return selectedProfile().name; };
        host.activated = [this] { HideDescriptionViewer(); };
        frmICQsearch1->setHost(std::move(host));
        frmICQsearch1->ApplyOptions();
        icq::UserDetailsHost details;
        details.currentProfile = [this] { return selectedProfile(); };
        // Without all three tables there is no score to show or store.
        details.tables = [this]() -> const CorrelationTables* {
            const CorrelationTables& tables = correlationTables().tables();
            return tables.allRead() ? &tables : nullptr;
        };
        details.startDate = [this] { return today(); };
        details.formatDate = [this](const Date& date) { return LongDateText(date); };
        frmICQsearch1->setDetailsHost(std::move(details));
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
