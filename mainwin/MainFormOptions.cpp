// The Preferences window opened from the main window, over the main calendar's date, applying
// its OK to this window.
#include "MainForm.h"

#include "Options.h"

namespace vantrel {

TOptionsForm1& TMainForm1::optionsForm() {
    if (!OptionsForm1) {
        TOptionsForm1::Hooks hooks;
        hooks.calendarDate = [this] { return m_session.currentDate(); };
        hooks.apply = [this](bool baseColoursChanged) { ApplyOptions(false, baseColoursChanged); };
        OptionsForm1 = new TOptionsForm1(std::move(hooks), this);
    }
    OptionsForm1->setBackground(dialogGradient(OptionsForm1->size()));
    return *OptionsForm1;
}

void TMainForm1::Preferences1Click() {
    optionsForm().exec();
}

} // namespace vantrel
