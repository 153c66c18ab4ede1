// The description pages of the readings over the main window.
#include "MainForm.h"

#include "DayPanel.h"
#include "DiagramPanel.h"
#include "HexagramView.h"
#include "ProfilePanel.h"
#include "ReadingPages.h"
#include <QAction>
#include <QFrame>
#include <QLabel>

namespace vantrel {

// Needs the diagram, profile, hexagram and day panels to be built already, as it takes their
// pictures and signals.
void TMainForm1::buildDescriptionViewer() {
    m_readings = new ReadingPages(m_session, m_diagram->frame(), this);
    QList<ImageControl*> pictures;
    for (ImageControl* picture : m_profile->readingPictures())
        pictures << picture;
    pictures << m_hexagram->image();
    const auto moons = m_profile->moons();
    m_readings->follow(pictures, {moons.begin(), moons.end()});
    // With the pages as context object, Qt drops this connection when they are destroyed, so the
    // lambda cannot run on a dead pointer.
    connect(m_day, &DayPanel::cycleNameClicked, m_readings,
            [this](QLabel* name) { m_readings->clicked(name, true); });
    connect(command(Command::Print), &QAction::triggered, m_readings, &ReadingPages::hide);
}

void TMainForm1::HideDescriptionViewer() {
    // Many handlers call this first, so it does nothing while there are no pages.
    if (m_readings)
        m_readings->hide();
}

// Unlike hiding, this has no null test: call it only after buildDescriptionViewer.
THReadings1* TMainForm1::descriptionViewer() const {
    return m_readings->viewer();
}

QImage TMainForm1::grabWithDescriptionPage(const QString& page) {
    return m_readings->grabWithPage(page);
}

} // namespace vantrel
