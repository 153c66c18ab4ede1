#pragma once
// A picture of a window as it is on the screen at this moment, frame and title bar included,
// with whatever covers it. Where the platform cannot read the screen (Wayland, offscreen), the
// window's own contents are drawn instead.

#include <QImage>

class QWidget;

namespace vantrel {

QImage CaptureWindow(QWidget& window);

} // namespace vantrel
