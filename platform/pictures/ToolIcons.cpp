// The main window's 16 × 16 tool bar and menu icons (ImageList1).
#include "Canvas.h"
#include "Drawers.h"
#include "IconKit.h"
#include "Pictures.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

namespace vantrel::pictures::detail {

using namespace vantrel::Pictures;

namespace {

// Paints one 16 × 16 tool bar or menu icon, chosen by its ToolIcon index, from small vector
// shapes. drawToolIcon makes the canvas and offers the index to the profile, messenger and file
// groups in turn; the first to own it paints and returns true, and what none of them takes goes to
// the command group. The painters work in logical units from 0 to 16 with y downwards, and later
// shapes cover earlier ones, so the order of drawing is part of each picture. Most painters leave
// their own pen and brush set on the shared QPainter, so each shape must set what it needs.
const QColor Blue(0x2a, 0x7a, 0xe2);
const QColor Pink(0xe4, 0x4c, 0x9a);
const QColor Green(0x2c, 0xb0, 0x3c);
const QColor Red(0xe0, 0x2c, 0x24);
const QColor Ink(0x33, 0x3a, 0x48);

void paintPencil(QPainter& p) {
    p.save();
    // The pencil is built upright around the origin with its point down, then turned 45° clockwise
    // about (11.5, 11.5). The tip at local (0, 5) therefore lands near (8, 15), pointing to the
    // lower left, and the rubber's end at (0, −7.5) lands near (16.8, 6.2), where the canvas edge
    // trims it. The transform must be undone by restore(), or later shapes would be turned too.
    p.translate(11.5, 11.5);
    p.rotate(45);
    p.setPen(QPen(QColor(0x6a, 0x50, 0x10), 0.6));
    p.setBrush(QColor(0xff, 0xcc, 0x33));
    p.drawRect(QRectF(-1.6, -6, 3.2, 8));
    p.setBrush(QColor(0xf0, 0x8c, 0xa0));
    // The rubber ends at −5.9, a tenth inside the shaft that starts at −6, so no gap shows between
    // them.
    p.drawRect(QRectF(-1.6, -7.5, 3.2, 1.6));
    QPainterPath tip;
    tip.moveTo(-1.6, 2);
    tip.lineTo(1.6, 2);
    tip.lineTo(0, 5);
    tip.closeSubpath();
    p.setBrush(QColor(0xf4, 0xd8, 0xa8));
    p.drawPath(tip);
    p.setBrush(Ink);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(0, 4.3), 0.7, 0.7);
    p.restore();
}

// Two mirrored curves run from the bottom point at 0.9 s below c to the notch at 0.35 s above it
// and back. With c = (8, 2.6) and s = 2.6, as the compare icon uses it, the point is at y 4.94 and
// the notch at 1.69; the upper control points lie at y = 0, so the lobes stay on the canvas.
void paintHeart(QPainter& p, QPointF c, qreal s, const QColor& colour) {
    QPainterPath h;
    h.moveTo(c.x(), c.y() + s * 0.9);
    h.cubicTo(c.x() - s * 1.3, c.y(), c.x() - s * 0.7, c.y() - s, c.x(), c.y() - s * 0.35);
    h.cubicTo(c.x() + s * 0.7, c.y() - s, c.x() + s * 1.3, c.y(), c.x(), c.y() + s * 0.9);
    p.setPen(QPen(colour.darker(150), 0.6));
    p.setBrush(colour);
    p.drawPath(h);
}

void paintWaves(QPainter& p, const QRectF& box) {
    p.setPen(QPen(QColor(0x55, 0x5c, 0x6c), 0.8));
    p.setBrush(QColor(0x10, 0x14, 0x20));
    p.drawRoundedRect(box, 1.5, 1.5);
    const QColor colours[3] = {QColor(0xff, 0x4a, 0x4a), QColor(0x3c, 0xd8, 0xff),
                               QColor(0x5c, 0xff, 0x5c)};
    const double periods[3] = {0.9, 1.2, 1.5};
    // Each curve is sampled at 25 points and kept one unit inside the box at the sides and two at
    // the top and bottom. For the box (0.5, 1.5, 15, 13) x runs from 1.5 to 14.5 and y swings 4.5
    // about 8. The 1.2 / period factor gives about 1.33, 1 and 0.8 cycles, and k × 0.2 shifts each
    // curve by a fifth of a cycle so that they do not start together.
    for (int k = 0; k < 3; ++k) {
        QPainterPath wave;
        for (int i = 0; i <= 24; ++i) {
            const qreal x = box.left() + 1 + (box.width() - 2) * i / 24.0;
            const qreal y =
                box.center().y() -
                (box.height() / 2 - 2) *
                    std::sin(2 * std::numbers::pi * (i / 24.0 / periods[k] * 1.2 + k * 0.2));
            i == 0 ? wave.moveTo(x, y) : wave.lineTo(x, y);
        }
        // drawPath also fills an open path as if it were closed, so without this the dark brush of
        // the panel would fill the area under the wave.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(colours[k], 1.0));
        p.drawPath(wave);
    }
}

void paintCircleSign(QPainter& p, const QColor& colour) {
    // The light comes from the upper left. The disc's farthest point is about 3.6 + 7.2 = 10.8
    // from (6, 5), so a radius of 11 lets the gradient reach almost the full colour just at the
    // lower right rim.
    QRadialGradient g(QPointF(6, 5), 11);
    g.setColorAt(0, colour.lighter(160));
    g.setColorAt(1, colour);
    p.setPen(QPen(colour.darker(160), 0.8));
    p.setBrush(g);
    p.drawEllipse(QPointF(8, 8), 7.2, 7.2);
}

void paintInfo(QPainter& p) {
    paintCircleSign(p, QColor(0x1e, 0x6c, 0xd8));
    // paintCircleSign leaves its rim pen set; it has to go, or the white dot and stem would get a
    // dark outline.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(8, 4.6), 1.25, 1.25);
    // The letter is one closed outline, so no font is involved: a stem from x 7.0 to 9.1 with a
    // serif to the left at the top and a foot from 6.2 to 10.
    QPainterPath stem;
    stem.moveTo(6.3, 6.9);
    stem.lineTo(9.1, 6.9);
    stem.lineTo(9.1, 11.4);
    stem.lineTo(10, 11.4);
    stem.lineTo(10, 12.6);
    stem.lineTo(6.2, 12.6);
    stem.lineTo(6.2, 11.4);
    stem.lineTo(7.0, 11.4);
    stem.lineTo(7.0, 8.1);
    stem.lineTo(6.3, 8.1);
    stem.closeSubpath();
    p.drawPath(stem);
}

void paintQuestion(QPainter& p) {
    paintCircleSign(p, QColor(0x18, 0x9a, 0x5a));
    p.setPen(QPen(Qt::white, 1.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The hook is an open path that is only stroked; the disc's gradient brush would otherwise
    // fill its bowl. Its round cap ends at 9.6 + 0.95 = 10.55, which leaves half a unit before the
    // dot begins at 11.05.
    p.setBrush(Qt::NoBrush);
    QPainterPath q;
    q.moveTo(5.6, 6.0);
    q.cubicTo(5.6, 3.0, 10.6, 3.0, 10.6, 5.8);
    q.cubicTo(10.6, 7.6, 8.0, 7.8, 8.0, 9.6);
    p.drawPath(q);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(8, 12.2), 1.15, 1.15);
}

void paintFloppy(QPainter& p) {
    const QRectF body(1.5, 1.5, 13, 13);
    p.setPen(QPen(QColor(0x14, 0x30, 0x70), 0.8));
    p.setBrush(shaded(body, QColor(0x4c, 0x8c, 0xf0), QColor(0x1c, 0x4c, 0xb0)));
    // The body rectangle serves only as the span of the gradient; the visible shape is this
    // outline, the same box with two units cut off its top right corner.
    QPainterPath outline;
    outline.moveTo(1.5, 1.5);
    outline.lineTo(12.5, 1.5);
    outline.lineTo(14.5, 3.5);
    outline.lineTo(14.5, 14.5);
    outline.lineTo(1.5, 14.5);
    outline.closeSubpath();
    p.drawPath(outline);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xd8, 0xdc, 0xe4));
    p.drawRect(QRectF(4.5, 1.8, 6.5, 4.2));
    p.setBrush(QColor(0x30, 0x38, 0x48));
    p.drawRect(QRectF(8.8, 2.5, 1.5, 2.8));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(3.5, 8.5, 9, 5.5), 0.8, 0.8);
    p.setPen(QPen(QColor(0xd0, 0x40, 0x40), 0.6));
    p.drawLine(QPointF(4.5, 10), QPointF(11.5, 10));
    p.setPen(QPen(QColor(0x9a, 0xa4, 0xb4), 0.5));
    p.drawLine(QPointF(4.5, 11.7), QPointF(11.5, 11.7));
}

void paintCalculator(QPainter& p) {
    const QRectF body(2.5, 1, 11, 14);
    p.setPen(QPen(QColor(0x22, 0x26, 0x30), 0.8));
    p.setBrush(shaded(body, QColor(0x6a, 0x72, 0x84), QColor(0x34, 0x3a, 0x48)));
    p.drawRoundedRect(body, 1.5, 1.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xb8, 0xf0, 0xc0));
    p.drawRect(QRectF(4, 2.5, 8, 3.2));
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            p.setBrush(col == 2 && row == 2 ? QColor(0xff, 0x9a, 0x2e) : QColor(0xe8, 0xec, 0xf2));
            // Keys are 2.1 × 1.8 on a 2.9 × 2.6 pitch, so the last column ends at 11.9, just
            // within the display's right edge at 12, and the last row ends at 14, one unit above
            // the bottom of the case.
            p.drawRoundedRect(QRectF(4 + col * 2.9, 7 + row * 2.6, 2.1, 1.8), 0.4, 0.4);
        }
}

void paintEnvelope(QPainter& p) {
    const QRectF body(1, 3.5, 14, 9.5);
    p.setPen(QPen(QColor(0x8a, 0x6a, 0x30), 0.8));
    p.setBrush(shaded(body, QColor(0xff, 0xf6, 0xdc), QColor(0xe8, 0xd4, 0xa0)));
    p.drawRect(body);
    QPainterPath flap;
    flap.moveTo(1, 3.5);
    flap.lineTo(8, 9);
    flap.lineTo(15, 3.5);
    // The flap is an open V; with the paper brush still set it would be filled as a triangle.
    p.setBrush(Qt::NoBrush);
    p.drawPath(flap);
    p.setPen(QPen(QColor(0xc8, 0xa8, 0x68), 0.6));
    // The lower folds stop at y = 8. At x = 6 the flap's edge is at about 7.4, so they end just
    // beneath it instead of crossing it.
    p.drawLine(QPointF(1, 13), QPointF(6, 8));
    p.drawLine(QPointF(15, 13), QPointF(10, 8));
}

void paintDoor(QPainter& p) {
    // Door frame, open door, arrow leaving.
    p.setPen(QPen(QColor(0x4a, 0x30, 0x18), 0.8));
    p.setBrush(QColor(0x2a, 0x22, 0x1c));
    p.drawRect(QRectF(2, 1.5, 8, 13));
    // The door hangs on the left side of the frame at x = 2. Its free edge at x = 7 reaches down
    // to 15.5, a unit below the frame, which makes it seem to swing towards the viewer.
    QPainterPath door;
    door.moveTo(2, 1.5);
    door.lineTo(7, 3);
    door.lineTo(7, 15.5);
    door.lineTo(2, 14.5);
    door.closeSubpath();
    p.setBrush(shaded(QRectF(2, 1.5, 5, 14), QColor(0xd8, 0x9a, 0x58), QColor(0x9a, 0x5a, 0x24)));
    p.drawPath(door);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xff, 0xe0, 0x70));
    p.drawEllipse(QPointF(6, 9), 0.6, 0.6);
    // Drawn last so that it crosses the frame's right side at x = 10 and appears to come out of
    // the dark opening.
    QPainterPath arrow;
    arrow.moveTo(8, 7);
    arrow.lineTo(11.5, 7);
    arrow.lineTo(11.5, 4.8);
    arrow.lineTo(15.3, 8.5);
    arrow.lineTo(11.5, 12.2);
    arrow.lineTo(11.5, 10);
    arrow.lineTo(8, 10);
    arrow.closeSubpath();
    p.setPen(QPen(QColor(0x10, 0x6a, 0x1c), 0.7));
    p.setBrush(shaded(QRectF(8, 4.8, 7, 7.4), QColor(0x8c, 0xf0, 0x7c), QColor(0x1c, 0xa0, 0x2c)));
    p.drawPath(arrow);
}

// Serves both "next band" icons, which differ only in colour. The arrow is symmetrical about y =
// 8, the band's middle, and starts two units inside the band's right end so that the two read as
// one shape.
void paintBand(QPainter& p, const QColor& colour) {
    const QRectF band(0.5, 5, 10, 6);
    p.setPen(QPen(colour.darker(160), 0.7));
    p.setBrush(shaded(band, colour.lighter(150), colour.darker(120)));
    p.drawRoundedRect(band, 1, 1);
    QPainterPath arrow;
    arrow.moveTo(8.5, 6.8);
    arrow.lineTo(11.5, 6.8);
    arrow.lineTo(11.5, 3.8);
    arrow.lineTo(15.5, 8);
    arrow.lineTo(11.5, 12.2);
    arrow.lineTo(11.5, 9.2);
    arrow.lineTo(8.5, 9.2);
    arrow.closeSubpath();
    p.setPen(QPen(QColor(0x30, 0x38, 0x48), 0.7));
    p.setBrush(QColor(0xf4, 0xf6, 0xfa));
    p.drawPath(arrow);
}

void paintContactList(QPainter& p) {
    const QRectF card(1.5, 1, 13, 14);
    p.setPen(QPen(QColor(0x6a, 0x74, 0x88), 0.8));
    p.setBrush(shaded(card, Qt::white, QColor(0xdc, 0xe4, 0xf0)));
    p.drawRoundedRect(card, 1.2, 1.2);
    const QColor dots[3] = {QColor(0x2c, 0xc0, 0x3c), QColor(0xf0, 0xc0, 0x20),
                            QColor(0xe0, 0x3c, 0x30)};
    for (int i = 0; i < 3; ++i) {
        const qreal y = 4.2 + i * 3.9;
        paintFlower(p, QPointF(4.6, y), 1.9, dots[i], QColor(0xff, 0xe8, 0x60));
        // Set anew on each pass, since paintFlower draws with the same painter in between and the
        // line must not depend on the pen it leaves.
        p.setPen(QPen(QColor(0x50, 0x5a, 0x70), 1.1, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(7.5, y), QPointF(12.5, y));
    }
}

void paintTable(QPainter& p) {
    const QRectF grid(1, 1.5, 14, 13);
    p.setPen(QPen(QColor(0x50, 0x5a, 0x70), 0.8));
    p.setBrush(Qt::white);
    p.drawRect(grid);
    p.setPen(Qt::NoPen);
    // The fills go on without a pen, the header row first and the first column over it, so the top
    // left corner takes the column's colour. The grid lines come last because the fills would hide
    // them.
    p.setBrush(QColor(0x5c, 0x8a, 0xd8));
    p.drawRect(QRectF(1, 1.5, 14, 3.2));
    p.setBrush(QColor(0xe4, 0x6a, 0xa8));
    p.drawRect(QRectF(1, 1.5, 3.8, 13));
    p.setBrush(QColor(0xff, 0xd8, 0x40));
    p.drawRect(QRectF(8.4, 8, 3.3, 3.2));
    p.setPen(QPen(QColor(0x50, 0x5a, 0x70), 0.6));
    // Three lines each way divide the sheet into 4 × 4 cells. The small offsets put the upright
    // lines at x = 4.3, 7.7 and 11.2 and the level ones at y = 4.85, 8.1 and 11.35.
    for (int i = 1; i < 4; ++i) {
        const qreal x = 1 + 14 * i / 4.0 - 0.3 + (i == 1 ? 0.1 : 0);
        const qreal y = 1.5 + 13 * i / 4.0 + 0.1;
        p.drawLine(QPointF(x, 1.5), QPointF(x, 14.5));
        p.drawLine(QPointF(1, y), QPointF(15, y));
    }
}

void paintBook(QPainter& p) {
    // An open book with a small hourglass above it: this day in history.
    QPainterPath left, right;
    // The right page mirrors the left about the spine at x = 8 (6 becomes 10, 3 becomes 13, 1
    // becomes 15), so a change to one curve has to be repeated in the other.
    left.moveTo(8, 6);
    left.cubicTo(6, 4.8, 3, 4.8, 1, 5.5);
    left.lineTo(1, 14);
    left.cubicTo(3, 13.3, 6, 13.3, 8, 14.5);
    left.closeSubpath();
    right.moveTo(8, 6);
    right.cubicTo(10, 4.8, 13, 4.8, 15, 5.5);
    right.lineTo(15, 14);
    right.cubicTo(13, 13.3, 10, 13.3, 8, 14.5);
    right.closeSubpath();
    p.setPen(QPen(QColor(0x7a, 0x4a, 0x1c), 0.8));
    p.setBrush(QColor(0xff, 0xf8, 0xe6));
    p.drawPath(left);
    p.drawPath(right);
    p.setPen(QPen(QColor(0xb0, 0x98, 0x70), 0.5));
    for (int i = 0; i < 3; ++i) {
        p.drawLine(QPointF(2.5, 8 + i * 1.8), QPointF(6.5, 8 + i * 1.8 - 0.2));
        p.drawLine(QPointF(9.5, 8 + i * 1.8 - 0.2), QPointF(13.5, 8 + i * 1.8));
    }
    // The outline passes through (8, 3) twice, which gives two triangles meeting at the waist. It
    // is painted after the pages because its base at 5.5 dips slightly below their upper edge.
    QPainterPath glass;
    glass.moveTo(5.5, 0.5);
    glass.lineTo(10.5, 0.5);
    glass.lineTo(8, 3);
    glass.lineTo(10.5, 5.5);
    glass.lineTo(5.5, 5.5);
    glass.lineTo(8, 3);
    glass.closeSubpath();
    p.setPen(QPen(QColor(0x6a, 0x40, 0x10), 0.7));
    p.setBrush(QColor(0xf0, 0xc0, 0x50));
    p.drawPath(glass);
}

void paintPage(QPainter& p) {
    QPainterPath page;
    page.moveTo(2.5, 0.5);
    page.lineTo(10, 0.5);
    page.lineTo(13.5, 4);
    page.lineTo(13.5, 15.5);
    page.lineTo(2.5, 15.5);
    page.closeSubpath();
    p.setPen(QPen(QColor(0x6a, 0x74, 0x88), 0.8));
    p.setBrush(shaded(QRectF(2.5, 0.5, 11, 15), Qt::white, QColor(0xe4, 0xea, 0xf4)));
    p.drawPath(page);
    p.setBrush(QColor(0xd0, 0xd8, 0xe6));
    QPainterPath fold;
    fold.moveTo(10, 0.5);
    fold.lineTo(10, 4);
    fold.lineTo(13.5, 4);
    // The path is left open on purpose: the fill closes it into a triangle, while the pen draws
    // just the two inner edges. The slanting third edge is already there from the page outline.
    p.drawPath(fold);
    const QColor lines[4] = {QColor(0xe0, 0x40, 0x40), QColor(0x30, 0xa0, 0xe0),
                             QColor(0x40, 0xb0, 0x40), QColor(0x90, 0x98, 0xa8)};
    for (int i = 0; i < 4; ++i) {
        p.setPen(QPen(lines[i], 1.0, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(4.5, 6.5 + i * 2.3), QPointF(i == 0 ? 9 : 11.5, 6.5 + i * 2.3));
    }
    // Painted last, as it covers the page's lower right corner and the ends of the two lowest text
    // lines.
    paintGlobe(p, QPointF(11.8, 12.5), 3.4);
}

void paintCalendar(QPainter& p) {
    const QRectF page(1.5, 2, 13, 13);
    p.setPen(QPen(QColor(0x6a, 0x74, 0x88), 0.8));
    p.setBrush(Qt::white);
    p.drawRoundedRect(page, 1.2, 1.2);
    p.setPen(Qt::NoPen);
    p.setBrush(shaded(QRectF(1.5, 2, 13, 4), QColor(0xff, 0x70, 0x60), QColor(0xc8, 0x20, 0x20)));
    // Inset by 0.4 from the page on the left, top and right so that the page's thin outline stays
    // visible around the header.
    p.drawRoundedRect(QRectF(1.9, 2.4, 12.2, 3.6), 0.8, 0.8);
    p.setBrush(QColor(0x50, 0x5a, 0x70));
    p.drawRoundedRect(QRectF(4, 0.6, 1.4, 3), 0.5, 0.5);
    p.drawRoundedRect(QRectF(10.6, 0.6, 1.4, 3), 0.5, 0.5);
    p.setBrush(QColor(0xc8, 0xcc, 0xd8));
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 4; ++col)
            p.drawRect(QRectF(3 + col * 2.7, 7.2 + row * 2.4, 1.7, 1.5));
    p.setBrush(QColor(0x20, 0x80, 0xe8));
    // Marks the cell in the third column of the second row: 9.6 is that row's top (7.2 + 2.4) and
    // 0.75 half a cell's height. At radius 1.5 the dot hides the grey cell completely, so it must
    // follow the grid.
    p.drawEllipse(QPointF(8.2 + 0.85, 9.6 + 0.75), 1.5, 1.5);
}

} // namespace

// Every position is a fraction of b, so the figure fits any box and stretches with its
// proportions. It stands outside the unnamed namespaces, so other sources can link to it, and it
// restores the painter, so callers keep their pen and brush.
void paintPerson(QPainter& p, const QRectF& b, const QColor& colour, bool female) {
    p.save();
    const qreal w = b.width(), h = b.height();
    const QColor light = colour.lighter(150);
    // The outline grows with the figure but never falls below 0.6: a width of 11 would give 0.55
    // and gets 0.6, and only above 12 does w / 20 take over.
    p.setPen(QPen(colour.darker(170), qMax<qreal>(0.6, w / 20)));
    if (female) {
        // Hair behind the head.
        p.setBrush(colour.darker(130));
        // Larger than the head drawn later at the same centre (0.27 w against 0.21 w), so a rim of
        // hair remains around the face. Drawn after the head it would cover it.
        p.drawEllipse(QPointF(b.left() + w / 2, b.top() + h * 0.27), w * 0.27, h * 0.26);
    }
    QPainterPath body;
    body.moveTo(b.left() + w * 0.06, b.bottom());
    if (female) {
        // Straight sides from narrow shoulders at 0.3 w and 0.7 w out to the hem at 0.06 w and
        // 0.94 w give the flared dress; the other branch rounds wide shoulders and drops straight
        // down at 0.94 w.
        body.lineTo(b.left() + w * 0.3, b.top() + h * 0.58);
        body.quadTo(b.left() + w * 0.5, b.top() + h * 0.5, b.left() + w * 0.7, b.top() + h * 0.58);
    } else {
        body.cubicTo(b.left() + w * 0.06, b.top() + h * 0.62, b.left() + w * 0.22,
                     b.top() + h * 0.54, b.left() + w * 0.5, b.top() + h * 0.54);
        body.cubicTo(b.left() + w * 0.78, b.top() + h * 0.54, b.left() + w * 0.94,
                     b.top() + h * 0.62, b.left() + w * 0.94, b.top() + h * 0.62);
    }
    body.lineTo(b.left() + w * 0.94, b.bottom());
    body.closeSubpath();
    p.setBrush(shaded(b, light, colour));
    p.drawPath(body);
    QRadialGradient face(QPointF(b.left() + w * 0.44, b.top() + h * 0.2), w * 0.3);
    face.setColorAt(0, QColor(0xff, 0xe8, 0xd0));
    face.setColorAt(1, QColor(0xf0, 0xb8, 0x8c));
    p.setBrush(face);
    p.setPen(QPen(QColor(0x9a, 0x64, 0x3c), qMax<qreal>(0.5, w / 24)));
    p.drawEllipse(QPointF(b.left() + w / 2, b.top() + h * 0.27), w * 0.21, h * 0.21);
    p.restore();
}

namespace {

// The icons in groups, each false for an icon not its own.

// Profiles: a person with a badge, a pencil, a partner or a magnifier.
bool paintProfileIcon(QPainter& p, int index) {
    switch (index) {
    case AddProfileIcon:
        paintPerson(p, QRectF(0.5, 0.5, 11, 14), Blue, false);
        paintBadge(p, QPointF(11.8, 11.8), 3.8, Green, BadgeMark::Plus);
        return true;
    case EditProfileIcon:
        paintPerson(p, QRectF(0.5, 0.5, 11, 14), Blue, false);
        paintPencil(p);
        return true;
    case DeleteProfileIcon:
        paintPerson(p, QRectF(0.5, 0.5, 11, 14), Blue, false);
        paintBadge(p, QPointF(11.8, 11.8), 3.8, Red, BadgeMark::Cross);
        return true;
    case CompareIcon:
        // The boxes overlap between x = 5.5 and 10.3; the woman is painted first, so the man
        // stands in front, and the heart goes over both.
        paintPerson(p, QRectF(5.5, 2.5, 10, 13), Pink, true);
        paintPerson(p, QRectF(0.3, 2.5, 10, 13), Blue, false);
        paintHeart(p, QPointF(8, 2.6), 2.6, QColor(0xf0, 0x30, 0x48));
        return true;
    case SearchProfileIcon:
        paintPerson(p, QRectF(0.5, 0.5, 10, 13), Blue, false);
        paintMagnifier(p, QPointF(10, 9.5), 3.2);
        return true;
    default:
        return false;
    }
}

// The messenger and its pages.
bool paintIcqIcon(QPainter& p, int index) {
    switch (index) {
    case IcqIcon:
        paintFlower(p, QPointF(8, 8), 7.4, QColor(0x3c, 0xc0, 0x3c), QColor(0xff, 0xd8, 0x30));
        return true;
    case IcqSearchPageIcon:
        paintGlobe(p, QPointF(6.5, 6.5), 5.8);
        paintMagnifier(p, QPointF(10, 10), 3.2);
        return true;
    case IcqMessagesPageIcon:
        paintEnvelope(p);
        return true;
    case IcqContactsPageIcon:
        paintContactList(p);
        return true;
    default:
        return false;
    }
}

// Files, bases and printing.
bool paintFileIcon(QPainter& p, int index) {
    switch (index) {
    case SaveIcon:
        paintFloppy(p);
        return true;
    case PrintIcon:
        paintPrinter(p, QRectF(0.5, 1, 15, 14));
        return true;
    case PrinterSetupIcon:
        // The printer is smaller here than in the plain print icon, to leave the lower right
        // corner for the gear, whose edge at 11.8 + 3.8 = 15.6 still fits the canvas.
        paintPrinter(p, QRectF(0.5, 0.5, 12, 11));
        paintGear(p, QPointF(11.8, 11.8), 3.8, QColor(0x8a, 0x96, 0xaa));
        return true;
    case DatabaseManagerIcon:
        paintCylinder(p, QRectF(1, 1, 10.5, 13), QColor(0xd8, 0xa0, 0x30));
        paintGear(p, QPointF(11.8, 11.8), 3.8, QColor(0x8a, 0x96, 0xaa));
        return true;
    case BaseListIcon:
        paintCylinder(p, QRectF(2, 1, 12, 14), QColor(0xd8, 0xa0, 0x30));
        return true;
    case CorrelationsIcon:
        paintTable(p);
        return true;
    case HistoryIcon:
        paintBook(p);
        return true;
    case HtmlReportIcon:
        paintPage(p);
        return true;
    default:
        return false;
    }
}

// The other commands: the graph, the bands, settings, help and leaving.
void paintCommandIcon(QPainter& p, int index) {
    switch (index) {
    case BiorhythmGraphIcon:
        paintWaves(p, QRectF(0.5, 1.5, 15, 13));
        break;
    case OptionsIcon:
        paintGear(p, QPointF(8, 8), 7.2, QColor(0x8a, 0x96, 0xaa));
        break;
    case CalculatorIcon:
        paintCalculator(p);
        break;
    case AboutIcon:
        paintInfo(p);
        break;
    case HelpIcon:
        paintQuestion(p);
        break;
    case ExitIcon:
        paintDoor(p);
        break;
    case NextGreenBandIcon:
        paintBand(p, Green);
        break;
    case NextRedBandIcon:
        paintBand(p, Red);
        break;
    case LanguageIcon:
        paintGlobe(p, QPointF(8, 8), 7);
        break;
    case TodayIcon:
        paintCalendar(p);
        break;
    default:
        break;
    }
}

} // namespace

// The index is not checked: a value such as −1 or 27 gives an image with nothing painted on it,
// not a null one.
QImage drawToolIcon(int index, qreal dpr) {
    QImage image = makeCanvas({16, 16}, dpr);
    QPainter p(&image);
    prepare(p);
    // && stops at the first group that returns true. SaveIcon is refused twice and painted by the
    // file group, so the command group is not called; HelpIcon is refused three times and reaches
    // it. A new icon needs a case in one group only, as an earlier group would win over a later
    // one.
    if (!paintProfileIcon(p, index) && !paintIcqIcon(p, index) && !paintFileIcon(p, index))
        paintCommandIcon(p, index);
    return image;
}

} // namespace vantrel::pictures::detail
