#pragma once
// Colours of the windows' input controls: the controls' colours of the settings in force
// (cCND background, cCNDTXT text) and the silver of an inactive list.

#include <QColor>

class QWidget;

namespace vantrel {

inline constexpr unsigned kInactiveListColour = 0xC0C0C0;

// Background and text of a control.
void paintControl(QWidget* widget, unsigned background, unsigned text);
// The controls' colours of the settings in force.
void paintWithControlColours(QWidget* widget);

} // namespace vantrel
