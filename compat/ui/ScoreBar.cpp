/*
 * Cuts the piece of the scale image that belongs to a clamped score and shows it in the row's bar
 * control, or hides the control when that piece has no width.
 */
#include "ScoreBar.h"

#include "ImageControl.h"
#include "Ucompatibility.h"

#include <algorithm>

namespace vantrel {

void DrawScoreBar(ImageControl* bar, int32_t value, int zeroX, const QImage& scale) {
    const ScoreBarGeometry g = ScoreBarOf(std::clamp(value, -100, 100), zeroX);
    bar->setGeometry(g.left, bar->y(), g.width, 10);
    bar->setVisible(g.width > 0);
    if (g.width <= 0)
        return;
    // The geometry counts logical pixels but QImage::copy counts device pixels, so source
    // positions are scaled by the ratio first.
    const qreal r = scale.devicePixelRatio();
    QImage part = scale.copy(
        QRect(int(g.sourceLeft * r), 0, int((g.sourceRight - g.sourceLeft) * r), scale.height()));
    part.setDevicePixelRatio(r);
    bar->setImage(part);
}

} // namespace vantrel
