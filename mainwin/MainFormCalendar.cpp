// Export Calendar: the selected profile's critical days and bands over a range, written as an
// iCalendar file the user's calendar program imports.
#include "MainForm.h"

#include "CalendarFile.h"
#include "ExportCalendar.h"
#include <memory>

namespace vantrel {

// The dialog has this window as parent, yet the caller may delete it earlier: a deleted QObject
// takes itself off its parent's list.
TfrmExportCalendar1* TMainForm1::newExportCalendar() {
    auto* dialog = new TfrmExportCalendar1(m_session.currentDate(), this);
    // The dialog has not been laid out yet, so the gradient is made for its size hint.
    dialog->setBackground(dialogGradient(dialog->sizeHint()));
    return dialog;
}

void TMainForm1::ExportCalendar1Click() {
    if (m_session.profileRow() < 0)
        return;
    const Profile profile = m_session.profile();
    const std::unique_ptr<TfrmExportCalendar1> dialog(newExportCalendar());
    if (dialog->exec() == QDialog::Accepted)
        SaveProfileCalendar(this, profile.name, profile.birth(), dialog->request(),
                            m_chooseCalendarFile);
}

} // namespace vantrel
