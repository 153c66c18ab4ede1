#pragma once
// "This day in a History": the people of the open base born on the day and month of the main
// window's date, whatever the year, oldest first, with buttons that step that date a day back
// or forward. Made once and kept; each showing and each step rebuilds the list.

#include "BackgroundDialog.h"

class QLabel;
class QListWidget;
class QPushButton;
class QToolButton;
class QComboBox;

namespace vantrel {

class BaseSession;

class THistory1 : public BackgroundDialog {
    Q_OBJECT
public:
    explicit THistory1(BaseSession& session, QWidget* parent = nullptr);

    // The title and the list for the session's current date.
    void rebuildList();
    void btnFF1Click();
    void btnRR1Click();
    void retranslate();

signals:
    // The step buttons, before the list is rebuilt: the main window's own day actions answer
    // them, moving the session's date.
    void stepBackRequested();
    void stepForwardRequested();

protected:
    void showEvent(QShowEvent* event) override;

private:
    BaseSession& m_session;
    QLabel* CurrentCndDate1 = nullptr;
    QLabel* BornLabel1 = nullptr;
    QListWidget* ListBox1 = nullptr;
    QToolButton* btnRR1 = nullptr;
    QToolButton* btnFF1 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QComboBox* HistoryComboBox1 = nullptr;
};

} // namespace vantrel
