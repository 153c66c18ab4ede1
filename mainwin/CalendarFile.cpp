/*
 * Turns one profile's data into calendar bytes and writes them to an .ics file. The export runs
 * before a path is asked for, so when it fails the user gets the reason and no save dialog.
 * Cancelling the choice ends quietly, while a failed save is reported.
 */
#include "CalendarFile.h"

#include "AtomicSave.h"
#include "DefaultExtension.h"
#include "ExportCalendar.h"
#include "Uconstants.h"
#include "UserMessages.h"

#include <QDateTime>
#include <QDir>
#include <QFileDialog>

namespace vantrel {

namespace {

// A file name from the profile's name: characters no file system takes become '_'.
QString suggestedFileName(const QString& profileName) {
    QString name = profileName.trimmed();
    for (QChar& c : name)
        if (c.unicode() < 0x20 || QStringLiteral("/\\:*?\"<>|").contains(c))
            c = u'_';
    // A blank name gives "Biorhythm.ics" and ".x" gives "Biorhythm.x.ics", so no suggestion starts
    // with a dot; "a/b" has become "a_b" by now.
    if (name.isEmpty() || name.startsWith(u'.'))
        name.prepend(QStringLiteral("Biorhythm"));
    return name + QStringLiteral(".ics");
}

} // namespace

void SaveProfileCalendar(QWidget* parent, const QString& name, const Date& birth,
                         CalendarRequest request, const CalendarFileChooser& choose) {
    request.birth = birth;
    request.name = name;
    const Result<QByteArray> file = exportCalendar(request, QDateTime::currentDateTimeUtc());
    if (!file) {
        askUser(parent, QMessageBox::Warning, userText(file), exportCalendarTitle());
        return;
    }

    const QString suggested = QDir::home().filePath(suggestedFileName(name));
    // Cancelling yields an empty path, which must come through withDefaultExtension still empty
    // for the check below to stop the save.
    const QString path = withDefaultExtension(
        choose ? choose(suggested)
               : QFileDialog::getSaveFileName(parent, exportCalendarTitle(), suggested,
                                              Txt(tx::CalendarFiles) + QStringLiteral(" (*.ics)")),
        QStringLiteral(".ics"));
    if (path.isEmpty())
        return;
    if (const Status saved = saveWholeFile(path, *file); !saved)
        askUser(parent, QMessageBox::Critical, userText(saved), Txt(tx::Error));
}

} // namespace vantrel
