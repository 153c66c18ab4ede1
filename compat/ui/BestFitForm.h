#pragma once
// "The Best Compatible Profiles": the selected profile scored against every profile of the
// open base, filtered by the search options and ranked. The search runs in slices so the window
// stays responsive; Cancel (or Esc) stops it and keeps what was found, marked incomplete.
// Clicking a result in compare mode makes it the partner.

#include "BackgroundDialog.h"
#include "BestFit.h"
#include "ProfileId.h"

#include <QStyledItemDelegate>

class QCheckBox;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QStandardItemModel;
class QTableView;
class QToolButton;

namespace vantrel {

class BaseSession;

class TBestFitForm1 : public BackgroundDialog {
    Q_OBJECT
public:
    TBestFitForm1(BaseSession& session, const CorrelationTables& tables, QWidget* parent = nullptr);

    void retranslate();

    // The options the controls hold ("today" from the session).
    BestFitOptions options() const;
    const BestFitResult& result() const { return m_result; }
    bool searching() const { return m_searching; }

    void btnGoClick();
    void btnCancelClick();
    void dgFoundSelectCell(int row);
    // Writes the results as CSV; the message names the problem when it fails.
    Status saveCsv(const QString& path) const;
    void btnSaveCsvClick();
    void SpeedButton1Click();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void fillGrid();
    QString profileName(int candidate) const;

    BaseSession& m_session;
    const CorrelationTables& m_tables;
    std::vector<BestFitCandidate> m_candidates;
    std::vector<ProfileId> m_candidateIds; // the record of each candidate
    BestFitResult m_result;
    bool m_searching = false;
    bool m_cancelRequested = false;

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
    QStandardItemModel* m_grid = nullptr;
};

} // namespace vantrel
