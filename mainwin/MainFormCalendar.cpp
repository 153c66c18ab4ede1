// Export Calendar: the selected profile's critical days and bands over a range, written as an
// iCalendar file the user's calendar program imports.
#include "MainForm.h"

#include "AtomicSave.h"
#include "CalendarDays.h"
#include "DefaultExtension.h"
#include "ExportCalendar.h"
#include "Uconstants.h"
#include "UserMessages.h"

#include <QDateTime>
#include <QDir>
#include <QFileDialog>

#include <memory>

namespace vantrel {

namespace {

// A file name from the profile's name: characters no file system takes become '_'.
QString suggestedFileName(const QString& profileName) {
    QString name = profileName.trimmed();
    for (QChar& c : name)
        if (c.unicode() < 0x20 || QStringLiteral("/\\:*?\"<>|").contains(c))
            c = u'_';
    if (name.isEmpty() || name.startsWith(u'.'))
        name.prepend(QStringLiteral("Biorhythm"));
    return name + QStringLiteral(".ics");
}

} // namespace

TfrmExportCalendar1* TMainForm1::newExportCalendar() {
    auto* dialog = new TfrmExportCalendar1(m_session.currentDate(), this);
    dialog->setBackground(dialogGradient(dialog->sizeHint()));
    return dialog;
}

void TMainForm1::ExportCalendar1Click() {
    if (m_session.profileRow() < 0)
        return;
    const Profile profile = m_session.profile();
    const std::unique_ptr<TfrmExportCalendar1> dialog(newExportCalendar());
    if (dialog->exec() != QDialog::Accepted)
        return;
    CalendarRequest request = dialog->request();
    request.birth = profile.birth();
    request.name = profile.name;
    const Result<QByteArray> file = exportCalendar(request, QDateTime::currentDateTimeUtc());
    if (!file) {
        askUser(this, QMessageBox::Warning, file.status().message(), exportCalendarTitle());
        return;
    }

    const QString suggested = QDir::home().filePath(suggestedFileName(profile.name));
    const QString path = withDefaultExtension(
        m_chooseCalendarFile
            ? m_chooseCalendarFile(suggested)
            : QFileDialog::getSaveFileName(this, exportCalendarTitle(), suggested,
                                           Txt(tx::CalendarFiles) + QStringLiteral(" (*.ics)")),
        QStringLiteral(".ics"));
    if (path.isEmpty())
        return;
    if (const Status saved = saveWholeFile(path, *file); !saved)
        askUser(this, QMessageBox::Critical, saved.message(), Txt(tx::Error));
}

} // namespace vantrel
