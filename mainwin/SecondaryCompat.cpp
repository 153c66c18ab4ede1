// The compatibility windows opened from the main window: the correlation tables, the best-fit
// search over the open base, the two-date calculator, and the ICQ window, made once and kept
// until the end (it takes the settings in force each time the options are applied).
#include "SecondaryWindows.h"

#include "BaseSession.h"
#include "BestFitForm.h"
#include "Calculator.h"
#include "CorrTables.h"
#include "DateTexts.h"
#include "IcqSession.h"
#include "ProgramFolder.h"
#include "UserDetailsWindows.h"
#include "frmICQ_UserDetails1.h"
#include "frmICQsearch1.h"

namespace vantrel {

TfrmCorrTables1& SecondaryWindows::correlationTables() {
    if (!frmCorrTables1)
        frmCorrTables1 = new TfrmCorrTables1(ProgramFolder::current(), &m_window);
    return *frmCorrTables1;
}

const CorrelationTables& SecondaryWindows::scoringTables() {
    return correlationTables().tables();
}

TfrmCorrTables1& SecondaryWindows::preparedCorrelationTables() {
    TfrmCorrTables1& window = correlationTables();
    window.setBackground(dialogGradient(window.size()));
    return window;
}

void SecondaryWindows::HoroscopeCorrelations1Click() {
    preparedCorrelationTables().exec();
}

TBestFitForm1& SecondaryWindows::openBestFit() {
    if (!BestFitForm1) {
        BestFitForm1 = new TBestFitForm1(m_session, correlationTables().tables(), &m_window);
        // A search moves the main window to another profile: the viewer closes first.
        connect(BestFitForm1, &TBestFitForm1::searchStarted, this,
                &SecondaryWindows::readingsToClose);
    }
    BestFitForm1->setBackground(dialogGradient(BestFitForm1->size()));
    BestFitForm1->show();
    BestFitForm1->raise();
    BestFitForm1->activateWindow();
    return *BestFitForm1;
}

void SecondaryWindows::btnBestFitClick() {
    openBestFit();
}

TCalculator1* SecondaryWindows::newCalculator() {
    // A dialog of single use: made for each opening, on the main window's current date, and
    // freed when closed.
    auto* calculator = new TCalculator1(m_session.currentDate(), &m_window);
    calculator->setBackground(dialogGradient(calculator->size()));
    return calculator;
}

void SecondaryWindows::btnCalc1Click() {
    // Freed by its own close (it deletes itself), so it must not live on the stack.
    newCalculator()->exec();
}

icq::TfrmICQsearch1& SecondaryWindows::icqWindow() {
    if (!frmICQsearch1) {
        // What the ICQ windows ask when they score a user: the selected profile, the tables,
        // today and the long date format.
        struct Scoring : QObject, icq::IcqScoringContext {
            Scoring(SecondaryWindows& w, BaseSession& s) : QObject(&w), windows(w), session(s) {}
            Profile currentProfile() const override { return session.profile(); }
            // Without all three tables there is no score to show or store.
            const CorrelationTables* tables() const override {
                const CorrelationTables& tables = windows.correlationTables().tables();
                return tables.allRead() ? &tables : nullptr;
            }
            Date startDate() const override { return session.today(); }
            QString formatDate(const Date& date) const override { return LongDateText(date); }
            SecondaryWindows& windows;
            BaseSession& session;
        };
        m_icqSession = new icq::IcqSession(this);
        frmICQsearch1 = new icq::TfrmICQsearch1(&m_window);
        frmICQsearch1->setHost(
            {&m_icqSession->client(), ProgramFolder::current(), new Scoring(*this, m_session)});
        connect(frmICQsearch1, &icq::TfrmICQsearch1::activated, this,
                &SecondaryWindows::readingsToClose);
        frmICQsearch1->ApplyOptions();
        frmICQsearch1->setDetailsHost({});
    }
    return *frmICQsearch1;
}

void SecondaryWindows::btnOpenICQ1Click() {
    icq::TfrmICQsearch1& window = icqWindow();
    window.show();
    window.raise();
    window.activateWindow();
}

QWidget* SecondaryWindows::openIcqUserDetails(const QString& uinText) {
    icq::TfrmICQsearch1& window = icqWindow();
    if (!uinText.isEmpty())
        return window.OpenUserDetails(uinText, false);
    return window.detailsWindows() ? window.detailsWindows()->emptyWindow() : nullptr;
}

void SecondaryWindows::signOffIcq() {
    if (m_icqSession)
        m_icqSession->signOff();
}

} // namespace vantrel
