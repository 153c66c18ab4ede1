#pragma once
// "Correlation Tables": the three horoscope tables in editable grids. Edits stay in memory until
// OK, which saves the three files (each replaced atomically); Cancel reloads them. A table whose
// file could not be read shows empty cells that cannot be edited, and OK leaves its file alone,
// until Reset puts the defaults in its place. The tables
// are the ones the scoring reads, so a saved change shows at the next comparison.

#include "BackgroundDialog.h"
#include "CorrelationTableEditor.h"
#include "CorrelationTables.h"

#include <array>
#include <memory>

class QCheckBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QTableView;
class QWidget;

namespace vantrel {

class CorrelationGridModel;

class TfrmCorrTables1 : public BackgroundDialog {
    Q_OBJECT
public:
    // Loads the three files of `folder`; a failure is reported by loadStatus().
    explicit TfrmCorrTables1(const QString& folder, QWidget* parent = nullptr);
    ~TfrmCorrTables1() override;

    // The tables the scoring reads.
    const CorrelationTables& tables() const { return m_tables; }
    CorrelationTables& tables() { return m_tables; }
    Status loadStatus() const { return m_loadStatus; }
    // In the user's language: each table that could not be read, its file and why; empty when
    // all three were read.
    QString unreadMessage() const;
    void retranslate();

    // The text typed into cell (row, column) of a grid (1-based), as the in-place editor
    // commits it. A text that is not a whole number, or a number outside -100..100, is refused
    // with a message and changes nothing.
    CorrelationTableEditor::Outcome commitText(CorrelationKind kind, int row, int column,
                                               const QString& text);
    void btnOkClick();
    void btnCancelClick();
    void resetTable(CorrelationKind kind);
    void setSymmetrical(CorrelationKind kind, bool on);

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Reloads the files (the grids show what they hold); false after a reported failure.
    bool reload();
    void refreshGrids();
    QWidget* buildPage(CorrelationKind kind, const char* pageName, const char* gridName,
                       const char* symmetryName, const char* resetName);
    // Gives the grid's names the room they need in the language in force, and the grid the
    // size of its cells.
    static void fitGrid(QTableView* grid);

    QString m_folder;
    CorrelationTables m_tables;
    std::unique_ptr<CorrelationTableEditor> m_editors[3];
    CorrelationGridModel* m_models[3] = {};
    Status m_loadStatus = Status::success();
    std::array<TableFileProblem, 3> m_problems;

    QTabWidget* PageControl1 = nullptr;
    QWidget* m_pages[3] = {};
    QTableView* m_grids[3] = {};
    QCheckBox* cbZodiacSymm = nullptr;
    QCheckBox* cbChZodiacSymm = nullptr;
    QPushButton* m_resets[3] = {};
    QLabel* imgMale = nullptr;
    QLabel* imgFemale = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancel = nullptr;
};

} // namespace vantrel
