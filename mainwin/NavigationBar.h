#pragma once
// The date navigation under the diagram's right edge: two columns of speed buttons, backward
// on the left and forward on the right (year toggle, year, month, day, day toggle), with the
// automatic stepping behind the four toggles. It moves the session's current date and nothing
// else; every view that shows the date follows the session.
//
//   step button --> one step (DateSteps) within the navigable range --> session date
//   RRR / FFF down --> a step every -nPOS ms on DelayTimer1, or at every idle moment (nPOS 0)
//   YRR1 / YFF1 down --> a year step at every idle moment

#include <QObject>

#include <array>

class QTimer;
class QToolButton;
class QWidget;

namespace vantrel {

class BaseSession;
struct Date;

class NavigationBar : public QObject {
    Q_OBJECT
public:
    // The buttons go onto panel at their design places; the timers belong to this object.
    NavigationBar(BaseSession& session, QWidget* panel, QObject* parent);

    void RRRsbtnClick();
    void FFFsbtnClick();
    void MonthRR1Click();
    void MonthFF1Click();
    void YearRR1Click();
    void YearFF1Click();
    void RRRClick();
    void FFFClick();
    void YRR1Click();
    void YFF1Click();
    void DelayTimer1Timer();
    // The idle step: one automatic step for whichever toggle is down.
    void IdleStep();

    // One day forward or back, or n days, without the step command's signal.
    void StepDayForward();
    void StepDayBack();
    void StepDays(int n);

    // Releases the day toggles (RRR, FFF: their timer stops) and the year toggles.
    void releaseToggles(bool days, bool years);
    bool dayToggleDown() const;
    // The idle stepper is in place (the first show) or gone for good (closing).
    void start();
    void stop();
    void retranslate();
    // Every button, for the modes that switch date navigation off.
    std::array<QToolButton*, 10> buttons() const;

signals:
    // A step command was given (the main window closes its description viewer first).
    void stepCommand();

private:
    void moveDate(bool (*step)(Date&));
    void stepClick(bool (*step)(Date&));
    void dayToggleClick(QToolButton* pressed, QToolButton* other);
    void yearToggleClick(QToolButton* other);
    void updateIdle();

    BaseSession& m_session;
    QToolButton* YRR1 = nullptr;
    QToolButton* YFF1 = nullptr;
    QToolButton* YearRR1 = nullptr;
    QToolButton* YearFF1 = nullptr;
    QToolButton* MonthRR1 = nullptr;
    QToolButton* MonthFF1 = nullptr;
    QToolButton* RRRsbtn = nullptr;
    QToolButton* FFFsbtn = nullptr;
    QToolButton* RRR = nullptr;
    QToolButton* FFF = nullptr;
    QTimer* DelayTimer1 = nullptr;
    QTimer* m_idleTimer = nullptr;
    bool m_idleInstalled = false;
    bool m_stopped = false;
};

} // namespace vantrel
