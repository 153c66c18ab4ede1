// The flags of the shipped languages, drawn large and scaled down so the small ones stay smooth.
#include "Canvas.h"
#include "Drawers.h"

#include <QPainterPath>

namespace vantrel::pictures::detail {

namespace {

constexpr QSize FlagSize(20, 13);

void stripes(QPainter& p, const QRectF& r, std::initializer_list<QColor> colours) {
    const qreal h = r.height() / static_cast<qreal>(colours.size());
    qreal y = r.top();
    for (const QColor& c : colours) {
        p.fillRect(QRectF(r.left(), y, r.width(), h + 0.01), c);
        y += h;
    }
}

void unionFlag(QPainter& p, const QRectF& r) {
    // Proportions of the 60 × 30 pattern, stretched over the 20 × 13 box.
    p.save();
    p.translate(r.topLeft());
    p.scale(r.width() / 60.0, r.height() / 30.0);
    p.fillRect(QRectF(0, 0, 60, 30), QColor(0x01, 0x21, 0x69));
    p.setClipRect(QRectF(0, 0, 60, 30));
    p.setPen(QPen(Qt::white, 6));
    p.drawLine(QPointF(0, 0), QPointF(60, 30));
    p.drawLine(QPointF(60, 0), QPointF(0, 30));
    // The red saltire, counterchanged: each arm lies on one side of the white one.
    p.setPen(QPen(QColor(0xc8, 0x10, 0x2e), 2));
    p.drawLine(QPointF(0, -1), QPointF(30, 14));
    p.drawLine(QPointF(30, 16), QPointF(60, 31));
    p.drawLine(QPointF(60, 1), QPointF(30, 16) + QPointF(1.5, -1));
    p.drawLine(QPointF(0, 29), QPointF(30, 14) + QPointF(-1.5, 1));
    p.fillRect(QRectF(25, 0, 10, 30), Qt::white);
    p.fillRect(QRectF(0, 10, 60, 10), Qt::white);
    p.fillRect(QRectF(27, 0, 6, 30), QColor(0xc8, 0x10, 0x2e));
    p.fillRect(QRectF(0, 12, 60, 6), QColor(0xc8, 0x10, 0x2e));
    p.restore();
}

} // namespace

QImage drawFlag(const QString& language, qreal dpr) {
    const int big = 10; // drawn ten times larger, then reduced smoothly
    QImage large(FlagSize * big, QImage::Format_ARGB32_Premultiplied);
    large.fill(Qt::transparent);
    QPainter p(&large);
    prepare(p);
    const QRectF r(0, 0, large.width(), large.height());
    if (language == QStringLiteral("English")) {
        unionFlag(p, r);
    } else if (language == QStringLiteral("Deutsch")) {
        stripes(p, r, {QColor(0, 0, 0), QColor(0xdd, 0, 0), QColor(0xff, 0xce, 0)});
    } else if (language == QStringLiteral("Русский")) {
        stripes(p, r, {Qt::white, QColor(0, 0x39, 0xa6), QColor(0xd5, 0x2b, 0x1e)});
    } else {
        return {};
    }
    // A thin grey edge keeps a white stripe visible on a white menu.
    p.setPen(QPen(QColor(0x80, 0x80, 0x80), big * 0.9));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(big * 0.45, big * 0.45, -big * 0.45, -big * 0.45));
    p.end();
    QImage small = large.scaled(FlagSize * dpr, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    small.setDevicePixelRatio(dpr);
    return small;
}

} // namespace vantrel::pictures::detail
