/*
 * Gives a widget the background and text colours held in the current settings by unpacking each
 * number into its palette.
 */
#include "ControlColours.h"

#include "CurrentSettings.h"

#include <QPalette>
#include <QWidget>

namespace vantrel {

QColor colourOf(unsigned bgr) {
    // Red sits in the lowest byte: 0x0000FF gives pure red, 0xFF0000 pure blue.
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

void paintControl(QWidget* widget, unsigned background, unsigned text) {
    QPalette p = widget->palette();
    // The Disabled group is left out and keeps its colours.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::Base, colourOf(background));
        p.setColor(group, QPalette::Text, colourOf(text));
    }
    widget->setPalette(p);
    widget->setAutoFillBackground(true);
}

void paintWithControlColours(QWidget* widget) {
    const CurrentSettings& s = currentSettings();
    paintControl(widget, unsigned(s.cCND), unsigned(s.cCNDTXT));
}

} // namespace vantrel
