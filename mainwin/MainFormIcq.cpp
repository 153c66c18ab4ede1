// The main window's ICQ tool button: the ICQ window, created once and kept until the end.
#include "MainForm.h"

#include "CurrentSettings.h"
#include "IcqSession.h"
#include "ProgramFolder.h"
#include "frmICQsearch1.h"

namespace vantrel {

// The connection settings of the Options go to the client every time the window is shown.
static void applyIcqSettings(icq::TICQClient& client, const CurrentSettings& s) {
    client.setUIN(quint32(s.nCQ_UIN));
    client.setPassword(s.sCQ_Pass);
    client.setICQServer(s.sCQ_Server);
    client.setICQPort(quint16(s.nCQ_Port));
    client.setProxyType(s.nCQ_P_Type);
    client.setProxyHost(s.sCQ_P_Host);
    client.setProxyPort(quint16(s.nCQ_P_Port));
    client.setProxyUserID(s.sCQ_P_User);
    client.setProxyPass(s.sCQ_P_Pass);
    client.setProxyAuth(s.bCQ_P_Auth);
    client.setProxyResolve(s.bCQ_P_Resolve);
}

void TMainForm1::btnOpenICQ1Click() {
    if (!frmICQsearch1) {
        m_icqSession = new icq::IcqSession(this);
        frmICQsearch1 = new icq::TfrmICQsearch1(this);
        frmICQsearch1->setHost({&m_icqSession->client(),
                                ProgramFolder::current(),
                                [] { return currentSettings().sCQ_Nick; },
                                [this] { return selectedProfile().name; },
                                {}});
    }
    if (!m_icqSession->isOnline())
        applyIcqSettings(m_icqSession->client(), currentSettings());
    frmICQsearch1->ApplyTexts();
    frmICQsearch1->show();
    frmICQsearch1->raise();
    frmICQsearch1->activateWindow();
}

} // namespace vantrel
