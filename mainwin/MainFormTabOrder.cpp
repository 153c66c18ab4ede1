// The main window's tab order across its views: Tab reads the upper panel from left to right,
// a group at a time (the profile's group, the calendar or the comparison box between them, the
// current date's or the partner's group), then the diagram and the compare panel's button under
// it. The views make their controls in their own order, so the window sets the order once they
// are all in place; controls hidden in one mode are passed over by Tab.
#include "MainForm.h"

#include "CompareModeView.h"
#include "DayPanel.h"
#include "DiagramPanel.h"
#include "HexagramView.h"
#include "ImageControl.h"
#include "ProfileLinkButtons.h"
#include "ProfilePanel.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace vantrel {

void TMainForm1::orderTabAcrossViews() {
    const auto& links = m_links->buttons();
    const auto& cycles = m_day->cycleBoxes();
    const auto& names = m_day->cycleNames();            // each after its box, on the same row
    const auto pictures = m_profile->readingPictures(); // the signs by kind, then the moons
    QWidget* const inReadingOrder[] = {
        // The profile's group: the list, the birthday's moon, the links, the three main cycles.
        m_profile->profileList(), pictures[6], links[0], links[1], cycles[0], names[0], cycles[1],
        names[1], cycles[2], names[2],
        // Between the groups: the calendar or the comparison box, the signs under them.
        m_day->calendar(), m_compare->signum(), pictures[0], pictures[2], pictures[4], pictures[1],
        pictures[3], pictures[5],
        // The current date's group, or the partner's in compare mode.
        m_day->todayButton(), m_profile->partnerList(), m_hexagram->image(), pictures[7], links[2],
        links[3], cycles[3], names[3], cycles[4], names[4], cycles[5], names[5],
        // The lower panel.
        m_diagram->diagram(), m_compare->bestFitButton()};
    for (size_t k = 1; k < std::size(inReadingOrder); ++k)
        setTabOrder(inReadingOrder[k - 1], inReadingOrder[k]);
}

} // namespace vantrel
