#pragma once
// "The Best Compatible Profiles": the selected profile scored against every profile of the
// open base, filtered by the search options and ranked. The search runs in slices so the window
// stays responsive; Cancel (or Esc) stops it and keeps what was found, marked incomplete.
// Clicking a result in compare mode makes it the partner. The window is modal, runs a fresh
// search at every showing, and drops its results when the session changes under them.

#include "BackgroundDialog.h"
#include "BestFit.h"
#include "ProfileId.h"

#include <QStringList>
#include <QStyledItemDelegate>

#include <array>

#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPrinter;
class QPushButton;
class QSpinBox;
class QTableView;
class QToolButton;

namespace vantrel {

class BaseSession;
class BestFitRows;

class TBestFitForm1 : public BackgroundDialog {
    Q_OBJECT
public:
    TBestFitForm1(BaseSession& session, const CorrelationTables& tables, QWidget* parent = nullptr);

    void retranslate();

    // The options the controls hold ("today" from the session).
    BestFitOptions options() const;
    // The rows shown: empty until a search of the current base and person has ended.
    const BestFitResult& result() const;
    bool searching() const { return m_searching; }

    void btnGoClick();
    void btnCancelClick();
    void dgFoundSelectCell(int row);
    // Writes the results as CSV; the message names the problem when it fails.
    Status saveCsv(const QString& path) const;
    void btnSaveCsvClick();
    // Asks for the CSV file's name instead of the save dialog (an empty name cancels).
    void setCsvFileChooser(std::function<QString()> choose) { m_chooseCsvFile = std::move(choose); }
    void SpeedButton1Click();

signals:
    // A search begins (the main window closes its description viewer).
    void searchStarted();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void buildOptions();
    void buildRanges();
    void buildButtons();
    void buildResultsTable();
    void followSession();
    void layOut();
    std::function<QString()> m_chooseCsvFile;
    void fillGrid();
    void paintReport(QPrinter* printer) const;
    std::array<QStringList, 4> printedOptions() const;
    void dropResults();
    QString profileName(int candidate) const;

    BaseSession& m_session;
    const CorrelationTables& m_tables;
    std::vector<BestFitCandidate> m_candidates;
    BestFitRows* m_rows = nullptr;
    bool m_searching = false;
    bool m_cancelRequested = false;
    bool m_staleSearch = false; // the session changed while the search ran

    QLabel* LabFirstLast = nullptr;
    QLabel* lblSearchOpt = nullptr;
    QGroupBox* gbSex = nullptr;
    QCheckBox* ckbMale = nullptr;
    QCheckBox* ckbFemale = nullptr;
    QGroupBox* gbBiorhythms = nullptr;
    QCheckBox* ckbPhysical = nullptr;
    QCheckBox* ckbEmotional = nullptr;
    QCheckBox* ckbIntellectual = nullptr;
    QGroupBox* gbHoroscope = nullptr;
    QCheckBox* ckbZodiac = nullptr;
    QCheckBox* ckbChZodiac = nullptr;
    QCheckBox* ckbChElement = nullptr;
    QGroupBox* gbAge = nullptr;
    QLabel* labFrom = nullptr;
    QLabel* labTo = nullptr;
    QSpinBox* CSpinEdit1 = nullptr;
    QSpinBox* CSpinEdit2 = nullptr;
    QGroupBox* gbCompatibilityRange = nullptr;
    QLabel* labFrom1 = nullptr;
    QLabel* labTo1 = nullptr;
    QSpinBox* csCompat1 = nullptr;
    QSpinBox* csCompat2 = nullptr;
    QPushButton* btnGo = nullptr;
    QPushButton* btnCancel = nullptr;
    QPushButton* btnSaveCsv = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QProgressBar* CGauge1 = nullptr;
    QLabel* labIncomplete = nullptr;
    QTableView* dgFound = nullptr;
};

} // namespace vantrel
