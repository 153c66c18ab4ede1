#pragma once
// "This day in a History": the people of the open base born on the day and month of the main
// window's date, whatever the year, oldest first, with buttons that step that date a day back
// or forward. Made once and kept; each showing and each step rebuilds the list.

#include "BackgroundDialog.h"

#include <functional>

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
    // The steps are the main window's own day actions; they move the session's date.
    THistory1(BaseSession& session, std::function<void()> stepBack,
              std::function<void()> stepForward, QWidget* parent = nullptr);

    // The title and the list for the session's current date.
    void rebuildList();
    void btnFF1Click();
    void btnRR1Click();
    void retranslate();

protected:
    void showEvent(QShowEvent* event) override;

private:
    BaseSession& m_session;
    std::function<void()> m_stepBack;
    std::function<void()> m_stepForward;
    QLabel* CurrentCndDate1 = nullptr;
    QLabel* BornLabel1 = nullptr;
    QListWidget* ListBox1 = nullptr;
    QToolButton* btnRR1 = nullptr;
    QToolButton* btnFF1 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QComboBox* HistoryComboBox1 = nullptr;
};

} // namespace vantrel
