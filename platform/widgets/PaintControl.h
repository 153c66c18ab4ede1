#pragma once
// Colours of an input control, given as values (0x00BBGGRR), and the silver of an inactive
// list. The colours of the settings in force are applied by widgets/ControlColours.

#include <QColor>

class QWidget;

namespace vantrel {

inline constexpr unsigned kInactiveListColour = 0xC0C0C0;

// Background and text of a control.
void paintControl(QWidget* widget, unsigned background, unsigned text);

} // namespace vantrel
