// The description pages of the readings: the viewer over the diagram panel, the click on a
// sign, moon, hexagram or cycle name that opens it, and the actions that close it.
#include "MainForm.h"

#include "DayPanel.h"
#include "HexagramView.h"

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
    HReadings1 = new THReadings1(PanelImage1, this);
    m_readingPictures = {ZodIm1, ZodIm2,  ChZodIm1, ChZodIm2,           ChEIm1,
                         ChEIm2, MoonIm1, MoonIm2,  m_hexagram->image()};
    // The sign pictures open the page of their design-time picture until a date is shown.
    for (ImageControl* sign : {ZodIm1, ZodIm2})
        sign->setProperty(kDescriptionPageKey, ZodiacPageName(0));
    for (ImageControl* sign : {ChZodIm1, ChZodIm2})
        sign->setProperty(kDescriptionPageKey, AnimalPageName(0));
    for (ImageControl* sign : {ChEIm1, ChEIm2})
        sign->setProperty(kDescriptionPageKey, ElementPageName(0));
    for (QWidget* picture : m_readingPictures)
        connect(static_cast<ImageControl*>(picture), &ImageControl::clicked, this,
                [this, picture] { ZodIm1Click(picture); });
    MP1->installEventFilter(this);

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
    if ((control == MoonIm1 || control == MoonIm2) && !currentSettings().bLunHrsc)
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
