// The description pages of the readings: the viewer over the diagram panel, the click on a
// sign, moon, hexagram or cycle name that opens it, and the actions that close it.
#include "MainForm.h"

#include "DayPanel.h"
#include "DiagramPanel.h"
#include "HexagramView.h"
#include "ProfilePanel.h"

#include "CurrentSettings.h"
#include "HReadings.h"
#include "Languages.h"
#include "SkyPictures.h"
#include "Uzodiac.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QPainter>

#include <algorithm>

namespace vantrel {

void TMainForm1::buildDescriptionViewer() {
    HReadings1 = new THReadings1(m_diagram->frame(), this);
    const auto pictures = m_profile->readingPictures();
    std::copy(pictures.begin(), pictures.end(), m_readingPictures.begin());
    m_readingPictures.back() = m_hexagram->image();
    for (QWidget* picture : m_readingPictures)
        connect(static_cast<ImageControl*>(picture), &ImageControl::clicked, this,
                [this, picture] { ZodIm1Click(picture); });

    // Actions that change what the window shows close the viewer at once.
    connect(&languageEvents(), &LanguageEvents::languageChanged, this,
            &TMainForm1::HideDescriptionViewer);
    connect(&m_session, &BaseSession::compareModeChanged, this, &TMainForm1::HideDescriptionViewer);
    connect(&m_session, &BaseSession::partnerChanged, this, &TMainForm1::HideDescriptionViewer);
    connect(command(Command::Print), &QAction::triggered, this, &TMainForm1::HideDescriptionViewer);
}

void TMainForm1::HideDescriptionViewer() {
    if (HReadings1)
        HReadings1->HideDescriptionViewer();
}

QString TMainForm1::descriptionPageOf(QWidget* control) const {
    const auto& names = m_day->cycleNames();
    if (std::find(names.begin(), names.end(), control) != names.end())
        return BiorhythmTypesPageName();
    // The moon opens the lunar horoscope only when it is on.
    const auto moons = m_profile->moons();
    if (std::find(moons.begin(), moons.end(), control) != moons.end() &&
        !currentSettings().bLunHrsc)
        return {};
    return control->property(kDescriptionPageKey).toString();
}

QImage TMainForm1::grabWithDescriptionPage(const QString& page) {
    HideDescriptionViewer();
    HReadings1->ShowDescriptionPage(page);
    HReadings1->finishAnimation();
    QCoreApplication::processEvents();
    // The viewer is a window of its own: it is painted onto the main window's picture where it
    // stands over it.
    QImage picture = grab().toImage();
    QPainter painter(&picture);
    painter.drawImage(HReadings1->pos() - mapToGlobal(QPoint(0, 0)), HReadings1->grab().toImage());
    return picture;
}

void TMainForm1::ZodIm1Click(QWidget* control) {
    if (HReadings1->isOpen()) {
        HReadings1->CloseDescriptionViewer();
        return;
    }
    const QString page = descriptionPageOf(control);
    if (!page.isEmpty())
        HReadings1->ShowDescriptionPage(page);
}

} // namespace vantrel
