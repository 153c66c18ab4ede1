// The Preferences window opened from the main window, over the main calendar's date; its OK
// reaches the windows through the session's settingsApplied.
#include "MainForm.h"

#include "Options.h"

namespace vantrel {

TOptionsForm1& TMainForm1::optionsForm() {
    if (!OptionsForm1) {
        OptionsForm1 = new TOptionsForm1(this);
        // OK's settings reach every window through the session.
        connect(OptionsForm1, &TOptionsForm1::applied, &m_session,
                &BaseSession::announceSettingsApplied);
        // The date samples show the main calendar's date.
        connect(&m_session, &BaseSession::currentDateChanged, OptionsForm1,
                &TOptionsForm1::setSampleDate);
        OptionsForm1->setSampleDate(m_session.currentDate());
    }
    OptionsForm1->setBackground(dialogGradient(OptionsForm1->size()));
    return *OptionsForm1;
}

void TMainForm1::Preferences1Click() {
    optionsForm().exec();
}

} // namespace vantrel
