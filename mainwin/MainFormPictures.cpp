// Saving and printing the main window: a picture of the window as it is on the screen, saved
// as a picture file or printed on one page.
#include "MainForm.h"

#include "PictureFile.h"
#include "PictureSaveDialog.h"
#include "ProductTitle.h"
#include "Uconstants.h"
#include "UserMessages.h"
#include "WindowCapture.h"
#include "frmPrint1.h"

namespace vantrel {

void TMainForm1::captureWindow() {
    // To the front first: the picture is what the screen shows.
    raise();
    activateWindow();
    m_capture = CaptureWindow(*this);
}

void TMainForm1::btnSave1Click() {
    captureWindow();
    const QString path = ChoosePictureFile(this);
    if (path.isEmpty())
        return;
    if (const Status saved = SavePicture(path, m_capture); !saved)
        askUser(this, QMessageBox::Critical, userText(saved), Txt(tx::Error));
}

TfrmPrint_1& TMainForm1::printLayout() {
    if (!frmPrint_1)
        frmPrint_1 = new TfrmPrint_1(this);
    return *frmPrint_1;
}

void TMainForm1::Print1Click() {
    captureWindow();
    // After the capture: a description page open over the diagram is part of the picture.
    HideDescriptionViewer();
    TfrmPrint_1& layout = printLayout();
    layout.setTitle(QString::fromUtf8(kProductTitle));
    layout.setPicture(m_capture);
    layout.Preview(this);
}

void TMainForm1::PrinterSetup1Click() {
    printLayout().PageSetup(this);
}

} // namespace vantrel
