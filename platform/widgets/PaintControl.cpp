/*
 * Colours a control through its palette, for the active and inactive groups only, so a disabled
 * control keeps whatever disabled colours its palette already had.
 */
#include "PaintControl.h"

#include "BgrColour.h"

#include <QPalette>
#include <QWidget>

namespace vantrel {

void paintControl(QWidget* widget, unsigned background, unsigned text) {
    QPalette p = widget->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::Base, bgrColour(background));
        p.setColor(group, QPalette::Text, bgrColour(text));
    }
    widget->setPalette(p);
    widget->setAutoFillBackground(true);
}

} // namespace vantrel
