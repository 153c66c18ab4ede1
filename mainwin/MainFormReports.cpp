// The reports and readings windows opened from the main window's Help and Profile menus.
#include "MainForm.h"

#include "About.h"
#include "DesktopOpen.h"
#include "HReport.h"
#include "History.h"
#include "NavigationBar.h"
#include "ProgramFolder.h"
#include "SearchForm.h"

namespace vantrel {

THistory1* TMainForm1::historyWindow() {
    // Made once and kept; its step buttons move this window's date with its own day buttons.
    if (!History1) {
        History1 = new THistory1(m_session, this);
        connect(History1, &THistory1::stepBackRequested, m_navigation,
                &NavigationBar::RRRsbtnClick);
        connect(History1, &THistory1::stepForwardRequested, m_navigation,
                &NavigationBar::FFFsbtnClick);
    }
    // Painted anew at each opening: the colours may have changed since.
    History1->setBackground(dialogGradient(History1->size()));
    return History1;
}

void TMainForm1::ThisdayinaHistory1Click() {
    historyWindow()->exec();
}

THReport1* TMainForm1::newReportDialog() {
    // A dialog of single use, freed when it closes.
    auto* dialog = new THReport1(m_session, SearchForm1->favourites(), this);
    connect(dialog, &THReport1::searchRequested, this, [this, dialog] {
        SearchforProfile1Click();
        dialog->setFavourites(SearchForm1->favourites());
    });
    connect(dialog, &THReport1::pageWritten, this,
            [this](const QString& page) { openOwnFileFor(this, page, ProgramFolder::current()); });
    dialog->setBackground(dialogGradient(dialog->size()));
    return dialog;
}

void TMainForm1::GenerateReport1Click() {
    newReportDialog()->exec();
}

TAboutForm1* TMainForm1::newAboutForm() {
    return new TAboutForm1(m_session.profileList().rowCount(), this);
}

void TMainForm1::About1Click() {
    newAboutForm()->exec();
}

} // namespace vantrel
