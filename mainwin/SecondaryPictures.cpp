// Saving and printing the main window: a picture of the window as it is on the screen, saved
// as a picture file or printed on one page.
#include "SecondaryWindows.h"

#include "PictureFile.h"
#include "PictureSaveDialog.h"
#include "ProductTitle.h"
#include "Uconstants.h"
#include "UserMessages.h"
#include "WindowCapture.h"
#include "frmPrint1.h"

#include <QWidget>

namespace vantrel {

void SecondaryWindows::captureWindow() {
    // To the front first: the picture is what the screen shows.
    m_window.raise();
    m_window.activateWindow();
    m_capture = CaptureWindow(m_window);
}

void SecondaryWindows::btnSave1Click() {
    captureWindow();
    const QString path = ChoosePictureFile(&m_window);
    if (path.isEmpty())
        return;
    if (const Status saved = SavePicture(path, m_capture); !saved)
        askUser(&m_window, QMessageBox::Critical, userText(saved), Txt(tx::Error));
}

TfrmPrint_1& SecondaryWindows::printLayout() {
    if (!frmPrint_1)
        frmPrint_1 = new TfrmPrint_1(&m_window);
    return *frmPrint_1;
}

void SecondaryWindows::Print1Click() {
    captureWindow();
    // After the capture: a description page open over the diagram is part of the picture.
    emit readingsToClose();
    TfrmPrint_1& layout = printLayout();
    layout.setTitle(QString::fromUtf8(kProductTitle));
    layout.setPicture(m_capture);
    layout.Preview(&m_window);
}

void SecondaryWindows::PrinterSetup1Click() {
    printLayout().PageSetup(&m_window);
}

} // namespace vantrel
