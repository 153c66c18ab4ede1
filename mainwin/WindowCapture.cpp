#include "WindowCapture.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

namespace vantrel {

QImage CaptureWindow(QWidget& window) {
    // Only X11 lets a program read the screen; the frame is the window manager's and can be
    // had from there alone.
    if (QGuiApplication::platformName() == QLatin1String("xcb") && window.isVisible()) {
        if (QScreen* screen = window.screen()) {
            const QRect outer = window.frameGeometry();
            const QPixmap shot =
                screen->grabWindow(0, outer.x(), outer.y(), outer.width(), outer.height());
            if (!shot.isNull())
                return shot.toImage();
        }
    }
    return window.grab().toImage();
}

} // namespace vantrel
