// The compatibility windows opened from the main window: the correlation tables, the best-fit
// search over the open base and the two-date calculator.
#include "MainForm.h"

#include "BestFitForm.h"
#include "Calculator.h"
#include "CorrTables.h"
#include "ProgramFolder.h"

namespace vantrel {

TfrmCorrTables1& TMainForm1::correlationTables() {
    if (!frmCorrTables1)
        frmCorrTables1 = new TfrmCorrTables1(ProgramFolder::current(), this);
    return *frmCorrTables1;
}

TfrmCorrTables1& TMainForm1::preparedCorrelationTables() {
    TfrmCorrTables1& window = correlationTables();
    window.setBackground(dialogGradient(window.size()));
    return window;
}

void TMainForm1::HoroscopeCorrelations1Click() {
    preparedCorrelationTables().exec();
}

TBestFitForm1& TMainForm1::openBestFit() {
    if (!BestFitForm1) {
        BestFitForm1 = new TBestFitForm1(m_session, correlationTables().tables(), this);
        // A search moves the main window to another profile: the viewer closes first.
        connect(BestFitForm1, &TBestFitForm1::searchStarted, this,
                &TMainForm1::HideDescriptionViewer);
    }
    BestFitForm1->setBackground(dialogGradient(BestFitForm1->size()));
    BestFitForm1->show();
    BestFitForm1->raise();
    BestFitForm1->activateWindow();
    return *BestFitForm1;
}

void TMainForm1::btnBestFitClick() {
    openBestFit();
}

TCalculator1* TMainForm1::newCalculator() {
    // A dialog of single use: made for each opening, on the main window's current date, and
    // freed when closed.
    auto* calculator = new TCalculator1(m_session.currentDate(), this);
    calculator->setBackground(dialogGradient(calculator->size()));
    return calculator;
}

void TMainForm1::btnCalc1Click() {
    // Freed by its own close (it deletes itself), so it must not live on the stack.
    newCalculator()->exec();
}

} // namespace vantrel
