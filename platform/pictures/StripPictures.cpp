// The hexagram lines and the status strip's one-pixel slices.
#include "Canvas.h"
#include "Drawers.h"

#include <QLinearGradient>

namespace vantrel::pictures::detail {

namespace {
// A rounded golden bar with a light top edge, drawn on black.
void paintLineBar(QPainter& painter, const QRectF& r) {
    QLinearGradient gold(r.topLeft(), r.bottomLeft());
    gold.setColorAt(0, QColor(0xff, 0xe9, 0xa8));
    gold.setColorAt(0.45, QColor(0xf2, 0xb8, 0x3c));
    gold.setColorAt(1, QColor(0xa8, 0x6a, 0x12));
    painter.setPen(Qt::NoPen);
    painter.setBrush(gold);
    painter.drawRoundedRect(r, 1.6, 1.6);
}
} // namespace

QImage drawHexLine(bool unbroken, qreal dpr) {
    QImage image = makeCanvas({43, 6}, dpr, Qt::black);
    QPainter painter(&image);
    prepare(painter);
    if (unbroken) {
        paintLineBar(painter, QRectF(0.5, 0.5, 42, 5));
    } else {
        paintLineBar(painter, QRectF(0.5, 0.5, 18, 5));
        paintLineBar(painter, QRectF(24.5, 0.5, 18, 5));
    }
    return image;
}

QImage drawStripSlice(bool green, qreal dpr) {
    QImage image = makeCanvas({1, 10}, dpr, Qt::black);
    QPainter painter(&image);
    // Shaded down the height: light at the top, deep at the bottom, like a lit tube.
    const QColor top = green ? QColor(0x9c, 0xf5, 0x8a) : QColor(0xff, 0x9a, 0x8a);
    const QColor mid = green ? QColor(0x2c, 0xc8, 0x2c) : QColor(0xe8, 0x26, 0x1c);
    const QColor low = green ? QColor(0x0c, 0x6e, 0x16) : QColor(0x82, 0x0c, 0x08);
    QLinearGradient shade(0, 0, 0, 10);
    shade.setColorAt(0, top);
    shade.setColorAt(0.35, mid);
    shade.setColorAt(1, low);
    painter.fillRect(QRectF(0, 0, 1, 10), shade);
    return image;
}

} // namespace vantrel::pictures::detail
