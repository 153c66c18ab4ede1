#pragma once
// The windows the main window opens: each is made at its first use (or for each opening, when
// it is a dialog of single use), kept, wired to the session and freed with the main window,
// their parent. The main window's commands call the handlers here; what the windows tell the
// main window comes back as signals.
//
//   profiles: ProfileActions, TAddProfile1, TSearchForm1, TfrmBaseManager1, TfrmNewBase1
//   compatibility: TfrmCorrTables1, TBestFitForm1, TCalculator1; ICQ: TfrmICQsearch1
//   reports: THistory1, THReport1, TAboutForm1; TOptionsForm1; TfrmExportCalendar1;
//   the picture of the main window: its save dialog and TfrmPrint_1

#include "CalendarFile.h"
#include "ProfileActions.h"
#include "ScoringTables.h"

#include <QImage>
#include <QObject>

#include <memory>

class QWidget;

namespace vantrel {

class BaseSession;
class TSearchForm1;
class TAddProfile1;
class TfrmBaseManager1;
class TfrmCorrTables1;
class TBestFitForm1;
class TCalculator1;
class TfrmNewBase1;
class TfrmExportCalendar1;
class TfrmPrint_1;
class TOptionsForm1;
class THistory1;
class THReport1;
class TAboutForm1;
namespace icq {
class IcqSession;
class TfrmICQsearch1;
} // namespace icq

class SecondaryWindows : public QObject, public ScoringTables, private ProfileDialogHost {
    Q_OBJECT
public:
    // mainWindow: the parent of every window made here, whose picture is saved and printed.
    SecondaryWindows(BaseSession& session, QWidget& mainWindow);
    ~SecondaryWindows() override;

    // Profiles and bases. The profile actions of the menu and tool bar, without their dialogs.
    ProfileActions& profileActions() { return *m_profileActions; }
    TSearchForm1* searchForm() const { return SearchForm1; }
    void Add1Click();
    void btnEditProfile1Click();
    void Del1Click();
    void SearchforProfile1Click();
    void Database1Click();
    // The profile windows opened without waiting: the profile dialog editing the selected
    // profile (freed when closed, not yet shown), and the Database Manager and its New Base
    // dialog and the profile search with their backgrounds (not yet shown).
    TAddProfile1* newProfileDialog();
    TfrmBaseManager1& preparedDatabaseManager();
    TfrmNewBase1& preparedNewBase();
    TSearchForm1& preparedSearchForm();

    // The compatibility windows. The correlation tables window, made at its first use; its
    // tables are the ones the scoring reads.
    TfrmCorrTables1& correlationTables();
    const CorrelationTables& scoringTables() override;
    void HoroscopeCorrelations1Click();
    void btnBestFitClick();
    void btnCalc1Click();
    // The same windows opened without waiting: the best-fit window shown and raised, a new
    // calculator (freed when closed, not yet shown) and the correlation tables with their
    // background (not yet shown).
    TBestFitForm1& openBestFit();
    TCalculator1* newCalculator();
    TfrmCorrTables1& preparedCorrelationTables();

    // The ICQ window, made at the first need and kept until the end; not shown by this.
    void btnOpenICQ1Click();
    icq::TfrmICQsearch1& icqWindow();
    // The details window of an ICQ user as opened from the ICQ window (the cache file, or the
    // network); with an empty UIN the empty window. Shown; nullptr for a text not a UIN.
    QWidget* openIcqUserDetails(const QString& uinText);
    // The ICQ account signs off, when it was ever signed on.
    void signOffIcq();

    // The reports and readings windows; ready to show (the dialogs free themselves when
    // closed).
    void ThisdayinaHistory1Click();
    void GenerateReport1Click();
    void About1Click();
    THistory1* historyWindow();
    THReport1* newReportDialog();
    TAboutForm1* newAboutForm();

    // The Preferences (Preferences1, btnPref1): made at the first use and kept.
    void Preferences1Click();
    TOptionsForm1& optionsForm();

    // Export Calendar on the current date, with its background, not yet shown; the caller owns
    // it. The command writes the selected profile's calendar.
    void ExportCalendar1Click();
    TfrmExportCalendar1* newExportCalendar();
    // Where Export Calendar asks for the file name (a save dialog unless a test sets it).
    void setCalendarFileChooser(CalendarFileChooser choose) {
        m_chooseCalendarFile = std::move(choose);
    }

    // Saving and printing a picture of the main window.
    void btnSave1Click();
    void Print1Click();
    void PrinterSetup1Click();
    // The last picture taken of the window, and the print layout once the first print made it.
    const QImage& captureBitmap() const { return m_capture; }
    TfrmPrint_1* printLayoutIfMade() const { return frmPrint_1; }

signals:
    // Something is about to change what the main window shows under the description page, or
    // to cover it: the page closes at once.
    void readingsToClose();
    // The history window's step buttons: the main window's date moves a day, as with its own
    // day buttons.
    void stepBackRequested();
    void stepForwardRequested();

private:
    void chooseAnotherBase() override;
    QImage profileDialogBackground() const override;
    // The gradient behind the dialogs, at their size.
    QImage dialogGradient(QSize size) const;
    // Brings the main window to the front and takes its picture into m_capture.
    void captureWindow();
    TfrmPrint_1& printLayout();

    BaseSession& m_session;
    QWidget& m_window;
    std::unique_ptr<ProfileActions> m_profileActions;
    CalendarFileChooser m_chooseCalendarFile;
    QImage m_capture;
    // Children of the main window, by their design names; null until made.
    TSearchForm1* SearchForm1 = nullptr;
    TfrmNewBase1* frmNewBase1 = nullptr;
    TfrmBaseManager1* frmBaseManager1 = nullptr;
    TfrmCorrTables1* frmCorrTables1 = nullptr;
    TBestFitForm1* BestFitForm1 = nullptr;
    TfrmPrint_1* frmPrint_1 = nullptr;
    TOptionsForm1* OptionsForm1 = nullptr;
    THistory1* History1 = nullptr;
    icq::IcqSession* m_icqSession = nullptr;
    icq::TfrmICQsearch1* frmICQsearch1 = nullptr;
};

} // namespace vantrel
