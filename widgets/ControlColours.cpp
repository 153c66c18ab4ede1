/*
 * Hands paintControl() the two control colours, read from the current settings on each call.
 */
#include "ControlColours.h"

#include "CurrentSettings.h"

namespace vantrel {

void paintWithControlColours(QWidget* widget) {
    const CurrentSettings& s = currentSettings();
    paintControl(widget, unsigned(s.cCND), unsigned(s.cCNDTXT));
}

} // namespace vantrel
