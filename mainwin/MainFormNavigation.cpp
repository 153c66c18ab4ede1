// Selecting a profile, the date refreshes and every way of moving the date: steps, automatic
// stepping, band searches and dragging over the diagram.
#include "MainForm.h"

#include "CurrentSettings.h"
#include "DateSteps.h"
#include "LanguageRefresh.h"
#include "SkyPictures.h"
#include "Uconstants.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

namespace vantrel {

void TMainForm1::Combo1Click() {
    HideDescriptionViewer();
    if (m_session.compareMode()) {
        CompareRefresh();
        ShowTitle(2);
        return;
    }
    HexPanel1->setVisible(currentSettings().bIChing);
    releaseToggles(true, true);
    if (m_session.profileList().rowCount() == 0 || m_session.table().isEmpty())
        return;
    // The table may have changed since the profile was chosen: load its record again.
    if (m_session.profileRow() < 0)
        m_session.selectProfile(m_session.profileList().idAt(0));
    else
        m_session.reloadProfile();
    Profile& profile = m_session.profile();
    SetTargetDate(profile, m_session.today());
    m_birthShown = 0;
    const Date birth = profile.birth();
    setCalendarDate(birth);
    ProfileDate1->setText(longDate(birth));
    SelectClick();
    GoTodayClick();
    setWindowTitle(mainWindowCaption(profile.name));
    CCalendar1->setFocus();
}

void TMainForm1::SelectClick() {
    Days1->clear();
    Years1->clear();
    const Date date = currentDate();
    if (m_birthShown == 0) {
        // The birth refresh: the left side shows the birth date's moon and signs.
        m_birthShown = date.day;
        SetTargetDate(m_session.profile(), date);
        ShowMoon(BirthDayNumber(m_session.profile()), MoonIm1, LabelMoon1);
        GoToday->show();
        ShowSigns(date, ZodIm1, ChZodIm1, ChEIm1);
        return;
    }
    SetTargetDate(m_session.profile(), date);
    Days1->setText(QString::number(DayCount(m_session.profile())));
    Years1->setText(FormatAge(AgeInYears(m_session.profile())));
    // Ages before the birth and six-digit day counts keep clear of the moon picture.
    fitFontToWidth(Days1, Days1->text());
    fitFontToWidth(Years1, Years1->text());
    ShowMoon(TargetDayNumber(m_session.profile()), MoonIm2, LabelMoon2);
    DrawDiagram();
    ShowSigns(date, ZodIm2, ChZodIm2, ChEIm2);
}

void TMainForm1::GoTodayClick() {
    HideDescriptionViewer();
    setCalendarDate(m_session.today());
    SelectClick();
}

void TMainForm1::moveDate(bool (*step)(Date&)) {
    Date d = currentDate();
    if (step(d))
        setCalendarDate(d);
}

void TMainForm1::stepClick(bool (*step)(Date&)) {
    HideDescriptionViewer();
    moveDate(step);
    SelectClick();
}

void TMainForm1::StepDayForward() {
    moveDate(stepDayForward);
}

void TMainForm1::StepDayBack() {
    moveDate(stepDayBack);
}

void TMainForm1::StepDays(int n) {
    Date d = currentDate();
    stepDays(d, n);
    setCalendarDate(d);
}

void TMainForm1::RRRsbtnClick() {
    stepClick(stepDayBack);
}

void TMainForm1::FFFsbtnClick() {
    stepClick(stepDayForward);
}

void TMainForm1::MonthRR1Click() {
    stepClick(stepMonthBack);
}

void TMainForm1::MonthFF1Click() {
    stepClick(stepMonthForward);
}

void TMainForm1::YearRR1Click() {
    stepClick(stepYearBack);
}

void TMainForm1::YearFF1Click() {
    stepClick(stepYearForward);
}

// Automatic stepping. With nPOS 0 every idle moment makes a step; otherwise the day toggles
// run on DelayTimer1 every -nPOS milliseconds while the idle handler is removed.
void TMainForm1::dayToggleClick(QToolButton* pressed, QToolButton* other) {
    other->setChecked(false);
    const int pos = currentSettings().nPOS;
    if (pressed->isChecked() && pos != 0) {
        m_idleInstalled = false;
        DelayTimer1->setInterval(-pos);
        DelayTimer1->start();
    } else {
        DelayTimer1->stop();
        m_idleInstalled = true;
    }
    updateIdle();
}

void TMainForm1::RRRClick() {
    dayToggleClick(RRR, FFF);
}

void TMainForm1::FFFClick() {
    dayToggleClick(FFF, RRR);
}

// The year toggles run on the idle handler alone.
void TMainForm1::yearToggleClick(QToolButton* other) {
    other->setChecked(false);
    SelectClick();
    updateIdle();
}

void TMainForm1::YRR1Click() {
    yearToggleClick(YFF1);
}

void TMainForm1::YFF1Click() {
    yearToggleClick(YRR1);
}

void TMainForm1::DelayTimer1Timer() {
    if (FFF->isChecked())
        FFFsbtnClick();
    if (RRR->isChecked())
        RRRsbtnClick();
}

void TMainForm1::IdleStep() {
    if (RRR->isChecked())
        RRRsbtnClick();
    if (FFF->isChecked())
        FFFsbtnClick();
    if (YRR1->isChecked())
        YearRR1Click();
    if (YFF1->isChecked())
        YearFF1Click();
}

void TMainForm1::updateIdle() {
    const bool anyDown =
        RRR->isChecked() || FFF->isChecked() || YRR1->isChecked() || YFF1->isChecked();
    if (m_idleInstalled && anyDown && !m_closing)
        m_idleTimer->start();
    else
        m_idleTimer->stop();
}

// Releasing the day toggles also stops their timer and gives the idle handler back, so the
// year toggles keep working afterwards.
void TMainForm1::releaseToggles(bool days, bool years) {
    if (days) {
        RRR->setChecked(false);
        FFF->setChecked(false);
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

void TMainForm1::ColorPanel1Click() {
    releaseToggles(true, false);
}

void TMainForm1::nextBand(BandState colour) {
    HideDescriptionViewer();
    Date last;
    const auto start = NextBandStart(colour, m_session.profile().birth(), currentDate(), &last);
    if (start) {
        setCalendarDate(*start);
    } else {
        // No band start before the end of the calendar's range: stay, and say so.
        setStatusText(Txt(colour == BandState::Green ? QStringLiteral("Text.NextGreenBand")
                                                     : QStringLiteral("Text.NextRedBand")) +
                      QStringLiteral(": -"));
    }
    SelectClick();
}

void TMainForm1::NextGreenZone1Click() {
    if (!m_session.profile().name.isEmpty())
        nextBand(BandState::Green);
}

void TMainForm1::NextRedZone1Click() {
    if (!m_session.profile().name.isEmpty())
        nextBand(BandState::Red);
}

// Dragging over the diagram shows the pointed day in the day panel; the diagram keeps the 30
// days from the date of the press, and the release restores that date.
void TMainForm1::Image1MouseDown(QMouseEvent* event) {
    if (m_session.compareMode())
        return;
    if (event->button() == Qt::RightButton) {
        PopupCol1->popup(event->globalPosition().toPoint());
        return;
    }
    if (event->button() != Qt::LeftButton || FFF->isChecked() || RRR->isChecked() ||
        m_session.profile().name.isEmpty())
        return;
    m_savedDate = currentDate();
    m_dragDay = std::clamp(int(event->position().x()) * kDiagramDays / Image1->width(), 0,
                           kDiagramDays - 1);
    m_dragging = true;
    StepDays(m_dragDay);
    RefreshDayPanel();
}

void TMainForm1::Image1MouseMove(QMouseEvent* event) {
    if (!m_dragging || !(event->buttons() & Qt::LeftButton))
        return;
    const int day = std::clamp(int(event->position().x()) * kDiagramDays / Image1->width(), 0,
                               kDiagramDays - 1);
    if (day != m_dragDay) {
        StepDays(day - m_dragDay);
        m_dragDay = day;
        RefreshDayPanel();
    }
    QCoreApplication::processEvents();
}

void TMainForm1::Image1MouseUp(QMouseEvent* event) {
    if (!m_dragging || event->button() != Qt::LeftButton)
        return;
    m_dragging = false;
    setCalendarDate(m_savedDate);
    RefreshDayPanel();
}

} // namespace vantrel
