// The moon of each lunar day. Day d is drawn at the middle of its day of the 29.53-day month
// (age d − 0.5), so day 1 is new, about 8 first quarter, 15 full and about 23 last quarter.
// Waxing light comes from the right as seen from the northern hemisphere; the southern picture
// is its mirror image.
#include "Canvas.h"
#include "Drawers.h"

#include <QPainterPath>
#include <QRadialGradient>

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

void paintMoonDisc(QPainter& painter, QPointF centre, qreal radius, int day, bool southern) {
    painter.save();
    if (southern) {
        painter.translate(centre.x() * 2, 0);
        painter.scale(-1, 1);
    }
    const QRectF box(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    QPainterPath disc;
    disc.addEllipse(box);

    // The unlit disc, faintly lit by the earth so that the new moon still shows.
    QRadialGradient night(centre, radius);
    night.setColorAt(0, QColor(0x2a, 0x31, 0x44));
    night.setColorAt(1, QColor(0x1a, 0x1f, 0x2d));
    painter.setPen(Qt::NoPen);
    painter.setBrush(night);
    painter.drawPath(disc);

    // A thin rim keeps the dark limb visible on every day; the light covers it on the lit limb.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0x4a, 0x53, 0x6a, 160), radius / 26.0));
    painter.drawEllipse(box.adjusted(0.5, 0.5, -0.5, -0.5));
    painter.setPen(Qt::NoPen);

    const QPainterPath lit = litPath(centre, radius, phaseAngle(day)).intersected(disc);
    QRadialGradient light(centre - QPointF(radius * 0.25, radius * 0.3), radius * 1.3);
    light.setColorAt(0, QColor(0xff, 0xfb, 0xea));
    light.setColorAt(0.7, QColor(0xf0, 0xe8, 0xcc));
    light.setColorAt(1, QColor(0xd0, 0xc6, 0xa6));
    painter.setBrush(light);
    painter.drawPath(lit);

    // Seas: darker on the lit part, barely visible on the dark part.
    for (const Sea& s : Seas) {
        QPainterPath sea;
        sea.addEllipse(QPointF(centre.x() + s.x * radius, centre.y() + s.y * radius), s.rx * radius,
                       s.ry * radius);
        painter.setBrush(QColor(0xbf, 0xb8, 0xa2, 200));
        painter.drawPath(sea.intersected(lit));
        painter.setBrush(QColor(0x14, 0x18, 0x24, 120));
        painter.drawPath(sea.intersected(disc.subtracted(lit)));
    }
    painter.restore();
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
