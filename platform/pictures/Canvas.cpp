/*
 * Gives the drawers a canvas with device-sized pixels but logical coordinates, along with shared
 * painter settings, colour blending and SVG rendering.
 */
#include "Canvas.h"

#include <QSvgRenderer>

#include <cmath>

namespace vantrel::pictures::detail {

QImage makeCanvas(QSize logical, qreal dpr, const QColor& fill) {
    // Sizes round up so that a fraction of a pixel is not cut off. The small subtraction absorbs
    // floating-point noise: 100 * 1.1 comes out just above 110 and would otherwise give 111
    // pixels.
    const QSize device(static_cast<int>(std::ceil(logical.width() * dpr - 1e-9)),
                       static_cast<int>(std::ceil(logical.height() * dpr - 1e-9)));
    QImage image(device, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(fill);
    return image;
}

void prepare(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

// Alpha is blended like the colour channels, and t is not clamped, so callers keep it within 0 to
// 1.
QColor mix(const QColor& a, const QColor& b, qreal t) {
    return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                            static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                            static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t),
                            static_cast<float>(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

void renderSvg(QPainter& painter, const QByteArray& svg, const QRectF& target) {
    QSvgRenderer renderer(svg);
    renderer.render(&painter, target);
}

} // namespace vantrel::pictures::detail
