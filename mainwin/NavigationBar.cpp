/*
 * Moves the session's current date from ten small buttons and two timers. A step click emits
 * stepCommand and then applies a step function to a copy of the date; the timers call the same
 * click methods for the toggles that are down, so automatic steps emit the signal too. DelayTimer1
 * drives the day toggles when nPOS is not 0, otherwise the idle timer does, and that one alone
 * drives the year toggles. updateIdle decides from m_idleInstalled, m_stopped and the toggles
 * whether the idle timer runs, so a handler calls it after changing them.
 */
#include "NavigationBar.h"

#include "BaseSession.h"
#include "CurrentSettings.h"
#include "DateSteps.h"
#include "ImageControl.h"
#include "Uconstants.h"

#include <QTimer>
#include <QToolButton>

namespace vantrel {

namespace {

QToolButton* speedButton(const char* name, QWidget* parent, const QRect& r, const QString& caption,
                         bool toggle) {
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(r);
    b->setText(caption);
    // Qt flips a checkable button before it emits clicked, so the toggle handlers already read the
    // new state.
    b->setCheckable(toggle);
    // A toggle that runs the date on must be seen to be down.
    if (toggle)
        b->setStyleSheet(QStringLiteral("QToolButton:checked { background: palette(highlight); "
                                        "color: palette(highlighted-text); }"));
    b->setAutoRaise(false);
    // Without focus a click leaves the keyboard where it was, and Tab passes these buttons by.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

// The first letter of a caption ("Year" -> "Y").
QString firstLetter(const QString& text) {
    return text.left(1);
}

} // namespace

NavigationBar::NavigationBar(BaseSession& session, QWidget* panel, QObject* parent)
    : QObject(parent), m_session(session) {
    // Columns and rows stand one pixel apart: 466 + 21 ends the left column at 487 and the right
    // one begins at 488; the row at 16 ends at 36 and the next begins at 37.
    const int left = 466, right = 488, w = 21, h = 20;
    YRR1 = speedButton("YRR1", panel, {left, 16, w, h}, QStringLiteral("«"), true);
    YFF1 = speedButton("YFF1", panel, {right, 16, w, h}, QStringLiteral("»"), true);
    YearRR1 = speedButton("YearRR1", panel, {left, 37, w, h}, QStringLiteral("Y"), false);
    YearFF1 = speedButton("YearFF1", panel, {right, 37, w, h}, QStringLiteral("Y"), false);
    MonthRR1 = speedButton("MonthRR1", panel, {left, 58, w, h}, QStringLiteral("M"), false);
    MonthFF1 = speedButton("MonthFF1", panel, {right, 58, w, h}, QStringLiteral("M"), false);
    RRRsbtn = speedButton("RRRsbtn", panel, {left, 79, w, h}, QStringLiteral("D"), false);
    FFFsbtn = speedButton("FFFsbtn", panel, {right, 79, w, h}, QStringLiteral("D"), false);
    RRR = speedButton("RRR", panel, {left, 100, w, h}, QStringLiteral("‹"), true);
    FFF = speedButton("FFF", panel, {right, 100, w, h}, QStringLiteral("›"), true);
    connect(YRR1, &QToolButton::clicked, this, &NavigationBar::YRR1Click);
    connect(YFF1, &QToolButton::clicked, this, &NavigationBar::YFF1Click);
    connect(YearRR1, &QToolButton::clicked, this, &NavigationBar::YearRR1Click);
    connect(YearFF1, &QToolButton::clicked, this, &NavigationBar::YearFF1Click);
    connect(MonthRR1, &QToolButton::clicked, this, &NavigationBar::MonthRR1Click);
    connect(MonthFF1, &QToolButton::clicked, this, &NavigationBar::MonthFF1Click);
    connect(RRRsbtn, &QToolButton::clicked, this, &NavigationBar::RRRsbtnClick);
    connect(FFFsbtn, &QToolButton::clicked, this, &NavigationBar::FFFsbtnClick);
    connect(RRR, &QToolButton::clicked, this, &NavigationBar::RRRClick);
    connect(FFF, &QToolButton::clicked, this, &NavigationBar::FFFClick);

    DelayTimer1 = new QTimer(this);
    DelayTimer1->setObjectName(QStringLiteral("DelayTimer1"));
    connect(DelayTimer1, &QTimer::timeout, this, &NavigationBar::DelayTimer1Timer);
    // Stands in for the application's idle event: a zero timer runs when the event queue is
    // empty, and only while an automatic step toggle is down.
    m_idleTimer = new QTimer(this);
    m_idleTimer->setObjectName(QStringLiteral("IdleStepper"));
    m_idleTimer->setInterval(0);
    connect(m_idleTimer, &QTimer::timeout, this, &NavigationBar::IdleStep);
}

std::array<QToolButton*, 10> NavigationBar::buttons() const {
    return {RRRsbtn, FFFsbtn, RRR, FFF, YRR1, YFF1, YearRR1, MonthRR1, MonthFF1, YearFF1};
}

// The constructor's letters stand until this is called and the hints are first set here, so it is
// needed once at the start and again after each change of language.
void NavigationBar::retranslate() {
    YearRR1->setText(firstLetter(Txt(tx::Year)));
    YearFF1->setText(firstLetter(Txt(tx::Year)));
    MonthRR1->setText(firstLetter(Txt(tx::Month)));
    MonthFF1->setText(firstLetter(Txt(tx::Month)));
    RRRsbtn->setText(firstLetter(Txt(tx::Day)));
    FFFsbtn->setText(firstLetter(Txt(tx::Day)));
    SetHint(YearRR1, Txt(tx::PreviousYear));
    SetHint(MonthRR1, Txt(tx::PreviousMonth));
    SetHint(RRRsbtn, Txt(tx::PreviousDay));
    SetHint(YearFF1, Txt(tx::NextYear));
    SetHint(MonthFF1, Txt(tx::NextMonth));
    SetHint(FFFsbtn, Txt(tx::NextDay));
    const QString automatic = QStringLiteral(" ") + Txt(tx::Automatic);
    SetHint(YRR1, Txt(tx::PreviousYear) + automatic);
    SetHint(RRR, Txt(tx::PreviousDay) + automatic);
    SetHint(YFF1, Txt(tx::NextYear) + automatic);
    SetHint(FFF, Txt(tx::NextDay) + automatic);
}

void NavigationBar::moveDate(bool (*step)(Date&)) {
    // The step works on a copy. When it returns false the copy is dropped and the session is not
    // touched, so no view is refreshed for a date that did not move.
    Date d = m_session.currentDate();
    if (step(d))
        m_session.setCurrentDate(d);
}

void NavigationBar::stepClick(bool (*step)(Date&)) {
    // Sent before the move, so directly connected slots finish while the session still has the old
    // date.
    emit stepCommand();
    moveDate(step); // the views follow the date
}

void NavigationBar::StepDayForward() {
    moveDate(stepDayForward);
}

void NavigationBar::StepDayBack() {
    moveDate(stepDayBack);
}

void NavigationBar::StepDays(int n) {
    Date d = m_session.currentDate();
    // Unlike moveDate, this hands the date back to the session without asking whether it moved.
    stepDays(d, n);
    m_session.setCurrentDate(d);
}

void NavigationBar::RRRsbtnClick() {
    stepClick(stepDayBack);
}

void NavigationBar::FFFsbtnClick() {
    stepClick(stepDayForward);
}

void NavigationBar::MonthRR1Click() {
    stepClick(stepMonthBack);
}

void NavigationBar::MonthFF1Click() {
    stepClick(stepMonthForward);
}

void NavigationBar::YearRR1Click() {
    stepClick(stepYearBack);
}

void NavigationBar::YearFF1Click() {
    stepClick(stepYearForward);
}

// Automatic stepping. With nPOS 0 every idle moment makes a step; otherwise the day toggles
// run on DelayTimer1 every -nPOS milliseconds while the idle handler is removed.
void NavigationBar::dayToggleClick(QToolButton* pressed, QToolButton* other) {
    // setChecked does not emit clicked, so releasing the opposite toggle does not run its handler
    // in turn.
    other->setChecked(false);
    const int pos = currentSettings().nPOS;
    if (pressed->isChecked() && pos != 0) {
        m_idleInstalled = false;
        // nPOS counts as a negative number here: -200 gives a step every 200 ms.
        DelayTimer1->setInterval(-pos);
        DelayTimer1->start();
    } else {
        // Reached when the pressed toggle came up and also when it is down with nPOS 0. Both need
        // DelayTimer1 off and the idle handler back; updateIdle then starts it only if some toggle
        // is down.
        DelayTimer1->stop();
        m_idleInstalled = true;
    }
    updateIdle();
}

void NavigationBar::RRRClick() {
    dayToggleClick(RRR, FFF);
}

void NavigationBar::FFFClick() {
    dayToggleClick(FFF, RRR);
}

// The year toggles run on the idle handler alone.
void NavigationBar::yearToggleClick(QToolButton* other) {
    // m_idleInstalled stays as it is: while a day toggle runs on DelayTimer1, a year toggle can be
    // down but makes no steps until the day toggle is released.
    other->setChecked(false);
    updateIdle();
}

void NavigationBar::YRR1Click() {
    yearToggleClick(YFF1);
}

void NavigationBar::YFF1Click() {
    yearToggleClick(YRR1);
}

void NavigationBar::DelayTimer1Timer() {
    if (FFF->isChecked())
        FFFsbtnClick();
    if (RRR->isChecked())
        RRRsbtnClick();
}

void NavigationBar::IdleStep() {
    // A day toggle and a year toggle can be down together, and one idle moment then makes both
    // steps. Each state is read just before its step, so a toggle released during the step before
    // makes none.
    if (RRR->isChecked())
        RRRsbtnClick();
    if (FFF->isChecked())
        FFFsbtnClick();
    if (YRR1->isChecked())
        YearRR1Click();
    if (YFF1->isChecked())
        YearFF1Click();
}

void NavigationBar::updateIdle() {
    // A zero timer fires again and again, so it must not run while no toggle is down.
    const bool anyDown =
        RRR->isChecked() || FFF->isChecked() || YRR1->isChecked() || YFF1->isChecked();
    if (m_idleInstalled && anyDown && !m_stopped)
        m_idleTimer->start();
    else
        m_idleTimer->stop();
}

// Releasing the day toggles also stops their timer and gives the idle handler back, so the
// year toggles keep working afterwards.
void NavigationBar::releaseToggles(bool days, bool years) {
    if (days) {
        RRR->setChecked(false);
        FFF->setChecked(false);
        // An active timer is the sign that dayToggleClick removed the idle handler. Without this
        // test, a release before start() would install the handler too early.
        if (DelayTimer1->isActive()) {
            DelayTimer1->stop();
            m_idleInstalled = true;
        }
    }
    if (years) {
        YRR1->setChecked(false);
        YFF1->setChecked(false);
    }
    updateIdle();
}

bool NavigationBar::dayToggleDown() const {
    return RRR->isChecked() || FFF->isChecked();
}

void NavigationBar::start() {
    RRR->setChecked(false);
    FFF->setChecked(false);
    // No timer starts here; the flag lets the next updateIdle start the idle timer once a toggle
    // is down.
    m_idleInstalled = true;
}

void NavigationBar::stop() {
    // The flag is not cleared again, so a later releaseToggles cannot restart the idle timer
    // through updateIdle.
    m_stopped = true;
    DelayTimer1->stop();
    m_idleTimer->stop();
}

} // namespace vantrel
