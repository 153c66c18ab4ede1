// The reports and readings windows opened from the main window's Help and Profile menus, the
// Preferences, and Export Calendar.
#include "SecondaryWindows.h"

#include "About.h"
#include "BaseSession.h"
#include "DesktopOpen.h"
#include "ExportCalendar.h"
#include "HReport.h"
#include "History.h"
#include "Options.h"
#include "ProgramFolder.h"
#include "SearchForm.h"

#include <memory>

namespace vantrel {

THistory1* SecondaryWindows::historyWindow() {
    // Made once and kept; its step buttons move the main window's date with its own day
    // buttons.
    if (!History1) {
        History1 = new THistory1(m_session, &m_window);
        connect(History1, &THistory1::stepBackRequested, this,
                &SecondaryWindows::stepBackRequested);
        connect(History1, &THistory1::stepForwardRequested, this,
                &SecondaryWindows::stepForwardRequested);
    }
    // Painted anew at each opening: the colours may have changed since.
    History1->setBackground(dialogGradient(History1->size()));
    return History1;
}

void SecondaryWindows::ThisdayinaHistory1Click() {
    historyWindow()->exec();
}

THReport1* SecondaryWindows::newReportDialog() {
    // A dialog of single use, freed when it closes.
    auto* dialog = new THReport1(m_session, SearchForm1->favourites(), &m_window);
    connect(dialog, &THReport1::searchRequested, this, [this, dialog] {
        SearchforProfile1Click();
        dialog->setFavourites(SearchForm1->favourites());
    });
    connect(dialog, &THReport1::pageWritten, this, [this](const QString& page) {
        openOwnFileFor(&m_window, page, ProgramFolder::current());
    });
    dialog->setBackground(dialogGradient(dialog->size()));
    return dialog;
}

void SecondaryWindows::GenerateReport1Click() {
    newReportDialog()->exec();
}

TAboutForm1* SecondaryWindows::newAboutForm() {
    return new TAboutForm1(m_session.profileList().rowCount(), &m_window);
}

void SecondaryWindows::About1Click() {
    newAboutForm()->exec();
}

// The Preferences, over the main calendar's date; OK reaches the windows through the session's
// settingsApplied.
TOptionsForm1& SecondaryWindows::optionsForm() {
    if (!OptionsForm1) {
        OptionsForm1 = new TOptionsForm1(&m_window);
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

void SecondaryWindows::Preferences1Click() {
    optionsForm().exec();
}

// Export Calendar: the selected profile's critical days and bands over a range, written as an
// iCalendar file the user's calendar program imports.
TfrmExportCalendar1* SecondaryWindows::newExportCalendar() {
    auto* dialog = new TfrmExportCalendar1(m_session.currentDate(), &m_window);
    dialog->setBackground(dialogGradient(dialog->sizeHint()));
    return dialog;
}

void SecondaryWindows::ExportCalendar1Click() {
    if (m_session.profileRow() < 0)
        return;
    const Profile profile = m_session.profile();
    const std::unique_ptr<TfrmExportCalendar1> dialog(newExportCalendar());
    if (dialog->exec() == QDialog::Accepted)
        SaveProfileCalendar(&m_window, profile.name, profile.birth(), dialog->request(),
                            m_chooseCalendarFile);
}

} // namespace vantrel
