#pragma once
// The controls' colours of the settings in force (cCND background, cCNDTXT text) on a window's
// input controls.

#include "PaintControl.h"

namespace vantrel {

void paintWithControlColours(QWidget* widget);

} // namespace vantrel
