#include "ReadingPages.h"

#include "BaseSession.h"
#include "CurrentSettings.h"
#include "HReadings.h"
#include "ImageControl.h"
#include "Languages.h"
#include "SkyPictures.h"
#include "Uzodiac.h"

#include <QCoreApplication>
#include <QPainter>

namespace vantrel {

ReadingPages::ReadingPages(BaseSession& session, QWidget* over, QWidget* window)
    : QObject(window), m_window(window), HReadings1(new THReadings1(over, window)) {
    // Actions that change what the window shows close the viewer at once.
    connect(&languageEvents(), &LanguageEvents::languageChanged, this, &ReadingPages::hide);
    connect(&session, &BaseSession::compareModeChanged, this, &ReadingPages::hide);
    connect(&session, &BaseSession::partnerChanged, this, &ReadingPages::hide);
    connect(&session, &BaseSession::settingsApplied, this, &ReadingPages::followLunarHoroscope);
}

void ReadingPages::follow(const QList<ImageControl*>& pictures, const QList<ImageControl*>& moons) {
    for (ImageControl* picture : pictures) {
        connect(picture, &ImageControl::clicked, this, [this, picture] { clicked(picture); });
        picture->setClickableByKeyboard(true); // Enter or Space opens the page as a click does
    }
    // The moons stay Tab stops until the settings are first applied: the window places every
    // stop in its tab order once, and Qt leaves a control that takes no focus then out of it.
    m_moons = moons;
}

// A moon that opens nothing is no Tab stop either.
void ReadingPages::followLunarHoroscope() {
    const bool on = currentSettings().bLunHrsc;
    for (ImageControl* moon : m_moons) {
        if (!on && moon->hasFocus())
            moon->clearFocus(); // the next Tab starts again from the window's first stop
        moon->setClickableByKeyboard(on);
    }
}

void ReadingPages::hide() {
    HReadings1->HideDescriptionViewer();
}

void ReadingPages::clicked(QWidget* control, bool cycles) {
    if (HReadings1->isOpen()) {
        HReadings1->CloseDescriptionViewer();
        return;
    }
    QString page =
        cycles ? BiorhythmTypesPageName() : control->property(kDescriptionPageKey).toString();
    // The moon opens the lunar horoscope only when it is on.
    if (m_moons.contains(control) && !currentSettings().bLunHrsc)
        page.clear();
    if (!page.isEmpty())
        HReadings1->ShowDescriptionPage(page);
}

QImage ReadingPages::grabWithPage(const QString& page) {
    hide();
    HReadings1->ShowDescriptionPage(page);
    HReadings1->finishAnimation();
    QCoreApplication::processEvents();
    // The viewer is a window of its own: it is painted onto the main window's picture where it
    // stands over it.
    QImage picture = m_window->grab().toImage();
    QPainter painter(&picture);
    painter.drawImage(HReadings1->pos() - m_window->mapToGlobal(QPoint(0, 0)),
                      HReadings1->grab().toImage());
    return picture;
}

} // namespace vantrel
