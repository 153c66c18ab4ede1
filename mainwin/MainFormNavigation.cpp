// Selecting a profile, the date refreshes and every way of moving the date: steps, automatic
// stepping, band searches and dragging over the diagram.
#include "MainForm.h"

#include "CurrentSettings.h"
#include "DayPanel.h"
#include "DiagramPanel.h"
#include "HexagramView.h"
#include "LanguageRefresh.h"
#include "NavigationBar.h"
#include "ProfilePanel.h"
#include "StatusLine.h"
#include "Uconstants.h"

#include <QCalendarWidget>

namespace vantrel {

// Follows every selection of a profile (the session's profileChanged) before the views do: the
// profile is loaded again and shown on today, or in compare mode the comparison again.
void TMainForm1::Combo1Click() {
    showChosenProfile(false);
}

// viewsShowIt: the session has just chosen the profile, so its record is fresh and the views
// show it by themselves; only the date is set here.
void TMainForm1::showChosenProfile(bool viewsShowIt) {
    HideDescriptionViewer();
    if (m_session.compareMode()) {
        CompareRefresh();
        ShowTitle(2);
        return;
    }
    m_hexagram->panel()->setVisible(currentSettings().bIChing);
    m_navigation->releaseToggles(true, true);
    if (m_session.profileList().rowCount() == 0 || m_session.table().isEmpty()) {
        m_diagram->draw(); // its background only
        return;
    }
    // The table may have changed since the profile was chosen: load its record again. With
    // none chosen the first one is selected, which comes back here.
    if (m_session.profileRow() < 0) {
        m_session.selectProfile(m_session.profileList().idAt(0));
        return;
    }
    if (!viewsShowIt)
        m_session.reloadProfile();
    // Today, and the day views with it; on the same date the date does not change, so the
    // profile's day is shown here unless the views are about to show it.
    const bool onToday = m_session.currentDate() == m_session.today();
    m_session.setCurrentDate(m_session.today());
    if (onToday && !viewsShowIt)
        SelectClick();
    setWindowTitle(mainWindowCaption(m_session.profile().name));
    m_day->calendar()->setFocus();
}

// The whole day again: the profile's side, the day panel and the diagram.
void TMainForm1::SelectClick() {
    m_profile->showDay();
    m_day->showDay();
    m_diagram->draw();
}

void TMainForm1::GoTodayClick() {
    HideDescriptionViewer();
    setCalendarDate(m_session.today());
}

void TMainForm1::ColorPanel1Click() {
    m_navigation->releaseToggles(true, false);
}

void TMainForm1::nextBand(BandState colour) {
    HideDescriptionViewer();
    Date last;
    const auto start = NextBandStart(colour, m_session.profile().birth(), currentDate(), &last);
    if (start) {
        setCalendarDate(*start);
    } else {
        // No band start before the end of the calendar's range: stay, and say so.
        m_status->showHint(Txt(colour == BandState::Green ? tx::NextGreenBand : tx::NextRedBand) +
                           QStringLiteral(": -"));
    }
}

void TMainForm1::NextGreenZone1Click() {
    if (!m_session.profile().name.isEmpty())
        nextBand(BandState::Green);
}

void TMainForm1::NextRedZone1Click() {
    if (!m_session.profile().name.isEmpty())
        nextBand(BandState::Red);
}

} // namespace vantrel
