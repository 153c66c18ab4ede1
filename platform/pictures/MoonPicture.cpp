// The moon of each lunar day. Day d is drawn at the middle of its day of the 29.53-day month
// (age d − 0.5), so day 1 is new, about 8 first quarter, 15 full and about 23 last quarter.
// Waxing light comes from the right as seen from the northern hemisphere; the southern picture
// is its mirror image.
#include "Canvas.h"
#include "Drawers.h"

#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include <cmath>
#include <numbers>

namespace vantrel::pictures::detail {

namespace {

constexpr double SynodicMonth = 29.53;

double phaseAngle(int day) {
    return 2 * std::numbers::pi * (day - 0.5) / SynodicMonth;
}

// The lit part of a disc of radius r at c for the phase angle (0 new, π full), northern view.
QPainterPath litPath(QPointF c, qreal r, double angle) {
    const bool waxing = angle < std::numbers::pi;
    const double side = waxing ? 1.0 : -1.0; // the bright limb: right while waxing
    const double k = std::cos(angle);        // terminator's half-width, signed
    QPainterPath path;
    constexpr int Steps = 48;
    // Bright limb from top to bottom, then the terminator back up.
    for (int i = 0; i <= Steps; ++i) {
        const double phi = std::numbers::pi * i / Steps; // 0 top .. π bottom
        const QPointF p(c.x() + side * r * std::sin(phi), c.y() - r * std::cos(phi));
        i == 0 ? path.moveTo(p) : path.lineTo(p);
    }
    for (int i = Steps; i >= 0; --i) {
        const double phi = std::numbers::pi * i / Steps;
        path.lineTo(c.x() + side * k * r * std::sin(phi), c.y() - r * std::cos(phi));
    }
    path.closeSubpath();
    return path;
}

// The dark seas, as fractions of the radius from the centre (x right, y down): a fixed face.
struct Sea {
    double x, y, rx, ry;
};
constexpr Sea Seas[] = {
    {-0.30, -0.38, 0.30, 0.24}, // upper left
    {0.08, -0.42, 0.20, 0.17},  {0.30, -0.12, 0.20, 0.18}, {0.62, -0.20, 0.12, 0.14},
    {-0.55, 0.05, 0.26, 0.40},  {-0.10, 0.20, 0.22, 0.16}, {0.28, 0.35, 0.16, 0.14},
    {-0.30, 0.55, 0.14, 0.10},
};

} // namespace

double moonLitFraction(int day) {
    return (1 - std::cos(phaseAngle(day))) / 2;
}

namespace {

// Soft-edged patches (seas or bright ray craters) over the disc, in the disc's own coordinates.
void paintPatches(QPainter& painter, QPointF centre, qreal radius, const QColor& colour) {
    for (const Sea& s : Seas) {
        painter.save();
        painter.translate(centre.x() + s.x * radius, centre.y() + s.y * radius);
        painter.scale(s.rx * radius, s.ry * radius);
        QRadialGradient patch(QPointF(0, 0), 1);
        QColor edge = colour;
        edge.setAlpha(0);
        QColor inner = colour;
        inner.setAlpha(colour.alpha() * 4 / 5);
        patch.setColorAt(0, colour);
        patch.setColorAt(0.65, inner);
        patch.setColorAt(1, edge);
        painter.setPen(Qt::NoPen);
        painter.setBrush(patch);
        painter.drawEllipse(QPointF(0, 0), 1, 1);
        painter.restore();
    }
}

// The whole moon of that day on a transparent square of side 2 × radius, drawn at the scale.
// The light is composed through an antialiased mask of the lit part, so the terminator is smooth
// across the seas too.
QImage moonFace(qreal radius, int day, qreal scale) {
    const QSize side(qCeil(2 * radius), qCeil(2 * radius));
    const QPointF centre(radius, radius);
    const QRectF box(0, 0, 2 * radius, 2 * radius);

    // The unlit disc, faintly lit by the earth so that the new moon still shows, with a thin rim.
    QImage face = makeCanvas(side, scale);
    {
        QPainter p(&face);
        prepare(p);
        QRadialGradient night(centre, radius);
        night.setColorAt(0, QColor(0x2a, 0x31, 0x44));
        night.setColorAt(1, QColor(0x1a, 0x1f, 0x2d));
        p.setPen(Qt::NoPen);
        p.setBrush(night);
        p.drawEllipse(box);
        paintPatches(p, centre, radius, QColor(0x0c, 0x10, 0x1a, 110));
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(0x4a, 0x53, 0x6a, 160), radius / 26.0));
        p.drawEllipse(box.adjusted(0.5, 0.5, -0.5, -0.5));
    }
    // The sunlit face over the whole disc.
    QImage light = makeCanvas(side, scale);
    {
        QPainter p(&light);
        prepare(p);
        QRadialGradient sun(centre - QPointF(radius * 0.25, radius * 0.3), radius * 1.3);
        sun.setColorAt(0, QColor(0xff, 0xfb, 0xea));
        sun.setColorAt(0.7, QColor(0xf0, 0xe8, 0xcc));
        sun.setColorAt(1, QColor(0xd0, 0xc6, 0xa6));
        p.setPen(Qt::NoPen);
        p.setBrush(sun);
        p.drawEllipse(box);
        paintPatches(p, centre, radius, QColor(0xa6, 0x9f, 0x88, 160));
        // Two bright young craters.
        p.setBrush(QColor(255, 255, 250, 200));
        p.drawEllipse(centre + QPointF(-0.12 * radius, 0.74 * radius), radius * 0.06,
                      radius * 0.06);
        p.drawEllipse(centre + QPointF(-0.38 * radius, -0.02 * radius), radius * 0.05,
                      radius * 0.05);
    }
    QImage mask = makeCanvas(side, scale);
    {
        QPainter p(&mask);
        prepare(p);
        QPainterPath disc;
        disc.addEllipse(box);
        p.fillPath(litPath(centre, radius, phaseAngle(day)).intersected(disc), Qt::black);
    }
    {
        QPainter p(&light);
        p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        p.drawImage(QPointF(0, 0), mask);
    }
    {
        QPainter p(&face);
        p.drawImage(QPointF(0, 0), light);
    }
    return face;
}

} // namespace

void paintMoonDisc(QPainter& painter, QPointF centre, qreal radius, int day, bool southern) {
    const qreal scale = painter.device()->devicePixelRatioF() * painter.worldTransform().m11();
    QImage face = moonFace(radius, day, scale);
    if (southern) {
        face = face.mirrored(true, false);
        face.setDevicePixelRatio(scale);
    }
    painter.drawImage(QPointF(centre.x() - radius, centre.y() - radius), face);
}

QImage drawMoon(int day, bool southern, qreal dpr) {
    QImage image = makeCanvas({60, 60}, dpr, Qt::black);
    QPainter painter(&image);
    prepare(painter);
    paintMoonDisc(painter, {30, 30}, 26, day, false);
    painter.end();
    // The southern sky sees the same moon mirrored left to right.
    if (southern) {
        image = image.mirrored(true, false);
        image.setDevicePixelRatio(dpr);
    }
    return image;
}

} // namespace vantrel::pictures::detail
