/*
 * Asks for a picture file name until the user gives a usable one or cancels. The typed name is
 * completed with an extension first and only then checked against existing files, and the folder
 * of an accepted name is kept for the next call.
 */
#include "PictureSaveDialog.h"

#include "PictureFile.h"
#include "Uconstants.h"
#include "UserMessages.h"

#include <QFileDialog>
#include <QFileInfo>

namespace vantrel {

namespace {

struct FilterEntry {
    const char* text;
    const char* extension;
};
// The order matters: a position here is the filterIndex of WithPictureExtension, and the first
// entry is preselected.
constexpr FilterEntry kFilters[] = {
    {"GIF (*.gif)", ".gif"},
    {"Bitmaps (*.bmp)", ".bmp"},
    {"JPEG Image File (*.jpg)", ".jpg"},
    {"PNG (*.png)", ".png"},
};

// The folder of the last save, for the next one in this run.
QString& lastFolder() {
    static QString folder;
    return folder;
}

} // namespace

QString WithPictureExtension(const QString& typed, int filterIndex) {
    if (typed.isEmpty() || PictureFormatOf(typed))
        return typed;
    // An index outside the table, such as the -1 of a filter that was not found, falls back to
    // entry 0: "chart" becomes "chart.gif", while index 2 makes it "chart.jpg".
    const int k = filterIndex >= 0 && filterIndex < int(std::size(kFilters)) ? filterIndex : 0;
    return typed + QLatin1String(kFilters[k].extension);
}

QString ChoosePictureFile(QWidget* parent) {
    QFileDialog dialog(parent, Txt(tx::SaveCurrentGraphics), lastFolder());
    dialog.setObjectName(QStringLiteral("SaveDialog1"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // Qt's own dialog, so that the name is checked here before anything is replaced.
    dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
    QStringList filters;
    for (const FilterEntry& f : kFilters)
        filters << QString::fromLatin1(f.text);
    dialog.setNameFilters(filters);
    dialog.selectNameFilter(filters.first());
    dialog.setSizeGripEnabled(true);
    while (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
        const QString path = WithPictureExtension(
            dialog.selectedFiles().first(), int(filters.indexOf(dialog.selectedNameFilter())));
        // The test uses the completed path, since a typed "chart" may stand for an existing
        // "chart.gif".
        if (QFileInfo::exists(path) &&
            askUser(parent, QMessageBox::Question,
                    Txt(tx::ReplaceExistingFile) + QLatin1Char('\n') + path,
                    Txt(tx::SaveCurrentGraphics),
                    QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
            continue; // back to the dialog for another name
        lastFolder() = QFileInfo(path).absolutePath();
        return path;
    }
    return {};
}

} // namespace vantrel
