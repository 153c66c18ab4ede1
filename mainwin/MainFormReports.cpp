// The reports and readings windows opened from the main window's Help and Profile menus.
#include "MainForm.h"

#include "History.h"

namespace vantrel {

THistory1* TMainForm1::historyWindow() {
    // Made once and kept; its step buttons move this window's date with its own day buttons.
    if (!History1)
        History1 = new THistory1(
            m_session, [this] { RRRsbtnClick(); }, [this] { FFFsbtnClick(); }, this);
    return History1;
}

void TMainForm1::ThisdayinaHistory1Click() {
    THistory1* window = historyWindow();
    window->setBackground(dialogGradient(window->size()));
    window->exec();
}

} // namespace vantrel
