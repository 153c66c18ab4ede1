/*
 * Paints small vector motifs into a painter that the caller owns, at a place and size the caller
 * gives. Shapes are laid out as fractions of the radius or box, while many outline widths are
 * fixed in logical units and so look heavier on a smaller motif. The painting functions wrap their
 * work in save() and restore(), so pen and brush changes do not reach the caller. Within a motif
 * the order of drawing matters, because later parts hide the edges of earlier ones. Round shapes
 * have their highlight shifted to the upper left, which keeps the light consistent when motifs are
 * combined.
 */
#include "IconKit.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

namespace vantrel::pictures::detail {

// The gradient is fixed to the coordinates of box, not to the shape it later fills. Make the brush
// from the same box as the shape; anything beyond the box gets the plain end colour.
QBrush shaded(const QRectF& box, const QColor& light, const QColor& deep) {
    QLinearGradient g(box.topLeft(), box.bottomLeft());
    g.setColorAt(0, light);
    g.setColorAt(1, deep);
    return g;
}

void paintBadge(QPainter& p, QPointF c, qreal r, const QColor& colour, BadgeMark mark) {
    p.save();
    p.setPen(QPen(colour.darker(150), 0.8));
    QRadialGradient g(c - QPointF(r * 0.3, r * 0.4), r * 1.4);
    g.setColorAt(0, colour.lighter(140));
    g.setColorAt(1, colour);
    p.setBrush(g);
    p.drawEllipse(c, r, r);
    p.setPen(QPen(Qt::white, r * 0.42, Qt::SolidLine, Qt::RoundCap));
    // An arm of half the radius plus the round cap of 0.21 r ends at 0.71 r, inside the disc. For
    // r = 4 the arms are 2 long and the stroke is 1.68 wide.
    const qreal a = r * 0.5;
    switch (mark) {
    case BadgeMark::Plus:
        p.drawLine(QPointF(c.x() - a, c.y()), QPointF(c.x() + a, c.y()));
        p.drawLine(QPointF(c.x(), c.y() - a), QPointF(c.x(), c.y() + a));
        break;
    case BadgeMark::Minus:
        p.drawLine(QPointF(c.x() - a, c.y()), QPointF(c.x() + a, c.y()));
        break;
    case BadgeMark::Cross:
        // The factor 0.8 shortens the diagonals: each arm is then about 0.57 r long, where full
        // offsets would give 0.71 r and bring the caps close to the rim.
        p.drawLine(c + QPointF(-a * 0.8, -a * 0.8), c + QPointF(a * 0.8, a * 0.8));
        p.drawLine(c + QPointF(-a * 0.8, a * 0.8), c + QPointF(a * 0.8, -a * 0.8));
        break;
    }
    p.restore();
}

void paintMagnifier(QPainter& p, QPointF c, qreal r) {
    p.save();
    // The point (0.72 r, 0.72 r) is about 1.02 r from the centre, so the handle starts on the lens
    // rim. It is drawn before the lens, whose rim then covers the joint.
    const qreal h = r * 0.72;
    p.setPen(QPen(QColor(0x6a, 0x45, 0x22), r * 0.55, Qt::SolidLine, Qt::RoundCap));
    // The handle reaches beyond the radius: with its cap it ends about 2 r to the right of and
    // below the centre. With r = 4 that is about 8 units, room the caller has to leave.
    p.drawLine(c + QPointF(h, h), c + QPointF(r * 1.75, r * 1.75));
    QRadialGradient glass(c - QPointF(r * 0.3, r * 0.3), r);
    glass.setColorAt(0, QColor(255, 255, 255, 230));
    glass.setColorAt(1, QColor(0xa8, 0xd8, 0xff, 200));
    p.setBrush(glass);
    p.setPen(QPen(QColor(0x3a, 0x44, 0x55), r * 0.3));
    p.drawEllipse(c, r, r);
    p.restore();
}

void paintGlobe(QPainter& p, QPointF c, qreal r) {
    p.save();
    QRadialGradient sea(c - QPointF(r * 0.35, r * 0.4), r * 1.3);
    sea.setColorAt(0, QColor(0x9a, 0xdc, 0xff));
    sea.setColorAt(1, QColor(0x1a, 0x5c, 0xc8));
    p.setBrush(sea);
    p.setPen(QPen(QColor(0x12, 0x3c, 0x88), 0.8));
    p.drawEllipse(c, r, r);
    // Land.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x4c, 0xb8, 0x4c));
    QPainterPath land;
    land.moveTo(c + QPointF(-r * 0.6, -r * 0.55));
    land.cubicTo(c + QPointF(-r * 0.1, -r * 0.8), c + QPointF(r * 0.1, -r * 0.3),
                 c + QPointF(-r * 0.2, 0));
    land.cubicTo(c + QPointF(-r * 0.4, r * 0.3), c + QPointF(-r * 0.9, r * 0.1),
                 c + QPointF(-r * 0.6, -r * 0.55));
    land.moveTo(c + QPointF(r * 0.3, r * 0.05));
    land.cubicTo(c + QPointF(r * 0.8, -r * 0.1), c + QPointF(r * 0.7, r * 0.6),
                 c + QPointF(r * 0.25, r * 0.75));
    land.cubicTo(c + QPointF(r * 0.05, r * 0.5), c + QPointF(r * 0.1, r * 0.2),
                 c + QPointF(r * 0.3, r * 0.05));
    QPainterPath disc;
    disc.addEllipse(c, r, r);
    // With the present points the land lies wholly within the disc. The intersection keeps it off
    // the surroundings if the outline is changed.
    p.drawPath(land.intersected(disc));
    // Meridian and parallels.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 120), 0.6));
    // A narrow ellipse of full height gives the left and right meridian in one call.
    p.drawEllipse(c, r * 0.45, r);
    p.drawLine(c + QPointF(-r, 0), c + QPointF(r, 0));
    p.restore();
}

void paintGear(QPainter& p, QPointF c, qreal r, const QColor& colour) {
    p.save();
    QPainterPath gear;
    constexpr int Teeth = 8;
    // Sixteen steps of 22.5° alternate between tooth tips at r (even i) and gaps at 0.74 r (odd
    // i). Pulling both ends of a step in by 0.08 radians, about 4.6°, leaves a flat of about
    // 13.3°, and the line to the next step becomes a sloping flank.
    for (int i = 0; i < Teeth * 2; ++i) {
        const double a0 = std::numbers::pi * i / Teeth;
        const double a1 = std::numbers::pi * (i + 1) / Teeth;
        const qreal rr = (i % 2 == 0) ? r : r * 0.74;
        const QPointF p0 = c + QPointF(rr * std::cos(a0 + 0.08), rr * std::sin(a0 + 0.08));
        const QPointF p1 = c + QPointF(rr * std::cos(a1 - 0.08), rr * std::sin(a1 - 0.08));
        i == 0 ? gear.moveTo(p0) : gear.lineTo(p0);
        gear.lineTo(p1);
    }
    gear.closeSubpath();
    QPainterPath hole;
    hole.addEllipse(c, r * 0.3, r * 0.3);
    p.setPen(QPen(colour.darker(170), 0.8));
    QRadialGradient g(c - QPointF(r * 0.3, r * 0.4), r * 1.4);
    g.setColorAt(0, colour.lighter(150));
    g.setColorAt(1, colour);
    p.setBrush(g);
    // The hole is cut out of the path rather than painted over, so the background shows through it
    // and it gets the same outline as the teeth.
    p.drawPath(gear.subtracted(hole));
    p.restore();
}

void paintCylinder(QPainter& p, const QRectF& b, const QColor& colour) {
    p.save();
    // The full height of the elliptical ends. The straight sides run between the ellipse centres,
    // half a cap inside the box at top and bottom.
    const qreal cap = b.height() * 0.22;
    QLinearGradient side(b.topLeft(), b.topRight());
    side.setColorAt(0, colour.darker(120));
    side.setColorAt(0.35, colour.lighter(140));
    side.setColorAt(1, colour.darker(150));
    QPainterPath body;
    body.moveTo(b.left(), b.top() + cap / 2);
    body.lineTo(b.left(), b.bottom() - cap / 2);
    // arcTo takes degrees, counter-clockwise from three o'clock: from 180 it sweeps through the
    // bottom to the right side. It begins where the left side ended, so no extra line appears.
    body.arcTo(QRectF(b.left(), b.bottom() - cap, b.width(), cap), 180, 180);
    body.lineTo(b.right(), b.top() + cap / 2);
    body.closeSubpath();
    p.setPen(QPen(colour.darker(190), 0.8));
    p.setBrush(side);
    p.drawPath(body);
    // Bands between the disks.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colour.darker(160), 0.7));
    for (int i = 1; i <= 2; ++i) {
        const qreal y = b.top() + cap / 2 + (b.height() - cap) * i / 3.0;
        // drawArc counts in sixteenths of a degree, unlike arcTo above, hence the factor 16. For a
        // box 14 high the two bands are centred about 5.2 and 8.8 below its top.
        p.drawArc(QRectF(b.left(), y - cap / 2, b.width(), cap), 180 * 16, 180 * 16);
    }
    p.setPen(QPen(colour.darker(190), 0.8));
    p.setBrush(colour.lighter(160));
    // The lid comes last because it hides the straight edge that closes the body at half a cap's
    // height.
    p.drawEllipse(QRectF(b.left(), b.top(), b.width(), cap));
    p.restore();
}

void paintPrinter(QPainter& p, const QRectF& b) {
    p.save();
    const qreal w = b.width(), h = b.height();
    // Paper in.
    p.setPen(QPen(QColor(0x88, 0x88, 0x88), 0.7));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(b.left() + w * 0.25, b.top(), w * 0.5, h * 0.45));
    // Body.
    const QRectF body(b.left(), b.top() + h * 0.35, w, h * 0.42);
    p.setPen(QPen(QColor(0x40, 0x44, 0x4c), 0.8));
    p.setBrush(shaded(body, QColor(0xe4, 0xe8, 0xee), QColor(0x8a, 0x92, 0xa0)));
    p.drawRoundedRect(body, 1.5, 1.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x3c, 0xd0, 0x50));
    p.drawEllipse(QPointF(b.right() - w * 0.16, body.top() + h * 0.12), w * 0.05, w * 0.05);
    // Paper out, with lines of print.
    const QRectF out(b.left() + w * 0.2, b.top() + h * 0.62, w * 0.6, h * 0.38);
    p.setPen(QPen(QColor(0x88, 0x88, 0x88), 0.7));
    p.setBrush(Qt::white);
    p.drawRect(out);
    p.setPen(QPen(QColor(0x3a, 0x6c, 0xc8), 0.7));
    p.drawLine(QPointF(out.left() + 1.5, out.top() + out.height() * 0.55),
               QPointF(out.right() - 1.5, out.top() + out.height() * 0.55));
    p.restore();
}

void paintFlower(QPainter& p, QPointF c, qreal r, const QColor& petals, const QColor& heart,
                 bool dashed) {
    p.save();
    constexpr int Petals = 6;
    // Petal centres lie at r − pr = 0.64 r, so the petals reach exactly to r. Neighbouring centres
    // are also 0.64 r apart, less than the petal diameter of 0.72 r, so the petals overlap
    // slightly.
    const qreal pr = r * 0.36;
    for (int i = 0; i < Petals; ++i) {
        // Subtracting a quarter turn puts the first petal at the top, as y grows downwards.
        const double a = 2 * std::numbers::pi * i / Petals - std::numbers::pi / 2;
        const QPointF pc = c + QPointF((r - pr) * std::cos(a), (r - pr) * std::sin(a));
        QRadialGradient g(pc - QPointF(pr * 0.3, pr * 0.3), pr * 1.3);
        g.setColorAt(0, petals.lighter(145));
        g.setColorAt(1, petals);
        // With dashed set, petals and heart are only outlined, in solid strokes, and the
        // background shows through.
        if (dashed) {
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(petals, 0.9, Qt::SolidLine));
        } else {
            p.setBrush(g);
            p.setPen(QPen(petals.darker(160), 0.5));
        }
        p.drawEllipse(pc, pr, pr);
    }
    p.setPen(dashed ? QPen(heart, 0.9) : QPen(heart.darker(150), 0.5));
    p.setBrush(dashed ? QBrush(Qt::NoBrush) : QBrush(heart));
    p.drawEllipse(c, r * 0.3, r * 0.3);
    p.restore();
}

} // namespace vantrel::pictures::detail
