// The compatibility windows opened from the main window: the correlation tables, the best-fit
// search over the open base and the two-date calculator.
#include "MainForm.h"

#include "BestFitForm.h"
#include "Calculator.h"
#include "CorrTables.h"
#include "ProgramFolder.h"

#include <QPushButton>

namespace vantrel {

TfrmCorrTables1& TMainForm1::correlationTables() {
    if (!frmCorrTables1)
        frmCorrTables1 = new TfrmCorrTables1(ProgramFolder::current(), this);
    return *frmCorrTables1;
}

void TMainForm1::HoroscopeCorrelations1Click() {
    TfrmCorrTables1& window = correlationTables();
    window.setBackground(dialogGradient(window.size()));
    window.exec();
}

void TMainForm1::btnBestFitClick() {
    if (!BestFitForm1)
        BestFitForm1 = new TBestFitForm1(m_session, correlationTables().tables(), this);
    BestFitForm1->setBackground(dialogGradient(BestFitForm1->size()));
    BestFitForm1->show();
    BestFitForm1->raise();
    BestFitForm1->activateWindow();
}

void TMainForm1::btnCalc1Click() {
    // A dialog of single use: made for each opening, on the main window's current date.
    TCalculator1 calculator(m_session.currentDate(), this);
    calculator.setBackground(dialogGradient(calculator.size()));
    calculator.exec();
}

} // namespace vantrel
