// The pictures of the hidden image holder: state bars, man and woman, faces and the scale.
#include "Canvas.h"
#include "Drawers.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>

namespace vantrel::pictures::detail {

namespace {
// One row of each bar, left to right (0xRRGGBB): a lit tube with a dark groove at column 5.
constexpr QRgb BarColumns[3][13] = {
    {0xA20000, 0xF50000, 0xB2C2B8, 0x8B988E, 0x333333, 0x591B1B, 0x890000, 0xA20000, 0xBD0000,
     0xDA0000, 0xF50000, 0xFF0F0F, 0xFF2525},
    {0x007AA5, 0x00B6F8, 0xC5B1B6, 0x9D898E, 0x353535, 0x0C536D, 0x00698D, 0x007AA5, 0x008FC0,
     0x00A5DD, 0x00B6F8, 0x12C0FF, 0x27C6FF},
    {0x249012, 0x24F500, 0xB8B6BE, 0x908E95, 0x333333, 0x304A2B, 0x2D6821, 0x249012, 0x1EB804,
     0x21DA00, 0x24F500, 0x33FF0F, 0x45FF25},
};
} // namespace

// Returns 0 for a cycle outside 0..2 or a column outside 0..12. No table entry is 0, so a zero
// result can only mean a bad index.
QRgb stateBarColour(int cycle, int column) {
    if (cycle < 0 || cycle > 2 || column < 0 || column > 12)
        return 0;
    return BarColumns[cycle][column];
}

// Indexes the table directly, so cycle must already be 0..2; Pictures::stateBar turns other values
// away before it asks for a drawing.
QImage drawStateBar(int cycle, qreal dpr) {
    QImage image = makeCanvas({13, 50}, dpr, Qt::black);
    QPainter painter(&image);
    // No antialiasing: every column keeps exactly its colour at any whole ratio.
    for (int column = 0; column < 13; ++column)
        painter.fillRect(QRectF(column, 0, 1, 50), QColor::fromRgb(BarColumns[cycle][column]));
    return image;
}

// Both figures are symmetric about x = 20: a point at x has its partner at 40 − x, such as 32 and
// 8 for the man's arms, so points must be moved in pairs. Parts are painted back to front, and a
// later one covers an earlier one.
QImage drawGenderIcon(bool male, qreal dpr) {
    QImage image = makeCanvas({40, 41}, dpr, Qt::black);
    QPainter painter(&image);
    prepare(painter);
    const QColor light = male ? QColor(0x9f, 0xd4, 0xff) : QColor(0xff, 0xb8, 0xd8);
    const QColor deep = male ? QColor(0x1f, 0x7a, 0xe0) : QColor(0xe0, 0x3c, 0x8c);
    // The gradient spans the canvas, not one shape, so head and figure take their colours from one
    // continuous ramp running from the top left to the bottom right corner.
    QLinearGradient body(0, 0, 40, 41);
    body.setColorAt(0, light);
    body.setColorAt(1, deep);
    painter.setPen(Qt::NoPen);
    painter.setBrush(body);
    // Head.
    painter.drawEllipse(QPointF(20, 9), 6.5, 6.5);
    QPainterPath figure;
    if (male) {
        // Shoulders, arms and trousers.
        figure.moveTo(11, 17.5);
        figure.lineTo(29, 17.5);
        figure.quadTo(32, 17.5, 32, 21);
        figure.lineTo(32, 29);
        figure.lineTo(29, 29);
        figure.lineTo(28.5, 22);
        figure.lineTo(26, 22);
        figure.lineTo(26, 40);
        figure.lineTo(21, 40);
        figure.lineTo(20, 29);
        figure.lineTo(19, 40);
        figure.lineTo(14, 40);
        figure.lineTo(14, 22);
        figure.lineTo(11.5, 22);
        figure.lineTo(11, 29);
        figure.lineTo(8, 29);
        figure.lineTo(8, 21);
        figure.quadTo(8, 17.5, 11, 17.5);
    } else {
        // Hair falling to the shoulders behind the head.
        painter.setBrush(deep.darker(115));
        QPainterPath hair;
        hair.moveTo(12, 17);
        hair.cubicTo(10, 8, 13, 1.5, 20, 1.5);
        hair.cubicTo(27, 1.5, 30, 8, 28, 17);
        hair.closeSubpath();
        painter.drawPath(hair);
        // The hair has covered the head drawn before the branch, so a slightly smaller face is
        // painted again on top of it. The restored brush also fills the dress and legs.
        painter.setBrush(body);
        painter.drawEllipse(QPointF(20, 10), 6, 6);
        // Dress and arms, legs below.
        figure.moveTo(15, 18);
        figure.lineTo(25, 18);
        figure.quadTo(28.5, 18, 29.5, 21.5);
        figure.lineTo(31.5, 28.5);
        figure.lineTo(28.5, 29);
        figure.lineTo(26.5, 24);
        figure.lineTo(31, 34);
        figure.lineTo(9, 34);
        figure.lineTo(13.5, 24);
        figure.lineTo(11.5, 29);
        figure.lineTo(8.5, 28.5);
        figure.lineTo(10.5, 21.5);
        figure.quadTo(11.5, 18, 15, 18);
        figure.addRect(QRectF(15, 33, 3.5, 7));
        figure.addRect(QRectF(21.5, 33, 3.5, 7));
    }
    painter.drawPath(figure.simplified());
    return image;
}

namespace {

// The face's steps, in drawing order; t runs from 0 for the worst match to 1 for the best.
void drawFaceHead(QPainter& painter, const QColor& skin) {
    const QRectF head(2, 2, 36, 36);
    QRadialGradient shade(QPointF(15, 13), 26);
    shade.setColorAt(0, skin.lighter(135));
    shade.setColorAt(0.6, skin);
    shade.setColorAt(1, skin.darker(135));
    painter.setPen(QPen(skin.darker(190), 1.2));
    painter.setBrush(shade);
    painter.drawEllipse(head);
}

// Eyes: a little larger and rounder on happier faces.
void drawFaceEyes(QPainter& painter, const QColor& ink, qreal t) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    const qreal eyeH = 3.0 + t * 1.2;
    painter.drawEllipse(QPointF(14, 16), 2.2, eyeH);
    painter.drawEllipse(QPointF(26, 16), 2.2, eyeH);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QPointF(14.7, 14.8), 0.8, 0.9);
    painter.drawEllipse(QPointF(26.7, 14.8), 0.8, 0.9);
}

// Brows slant down towards the middle for the worst matches, relax, and arch up gladly for the
// best.
void drawFaceBrows(QPainter& painter, const QColor& ink, qreal t) {
    QPen brow(ink, 1.8, Qt::SolidLine, Qt::RoundCap);
    painter.setPen(brow);
    painter.setBrush(Qt::NoBrush);
    const qreal slant = qMax(0.0, 0.5 - t) * 6.0;
    const qreal lift = qMax(0.0, t - 0.5) * 3.0;
    for (const int side : {-1, 1}) {
        QPainterPath arc;
        const qreal outer = 20 + side * 10, inner = 20 + side * 3;
        arc.moveTo(outer, 10.5 - slant * 0.4 - lift * 0.3);
        arc.quadTo((outer + inner) / 2, 9.5 - lift * 1.2 + slant * 0.1, inner,
                   10.5 + slant * 0.6 - lift * 0.3);
        painter.drawPath(arc);
    }
}

// Mouth: a frown that straightens and turns into a wide open smile.
void drawFaceMouth(QPainter& painter, const QColor& ink, int level, qreal t) {
    const qreal curve = (t - 0.4) * 14; // negative = frown
    const qreal half = 6 + t * 4;
    if (level >= 8) {
        QPainterPath mouth;
        mouth.moveTo(20 - half, 25);
        mouth.quadTo(20, 25 + curve * 1.1, 20 + half, 25);
        mouth.quadTo(20, 25 - 1.5, 20 - half, 25);
        painter.setPen(QPen(ink, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(QColor(0x7a, 0x1c, 0x1c));
        painter.drawPath(mouth);
        // Tongue.
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0xf0, 0x70, 0x70));
        painter.save();
        painter.setClipPath(mouth);
        painter.drawEllipse(QPointF(20, 25 + curve * 0.55 + 1.5), half * 0.5, 2.6);
        painter.restore();
    } else {
        QPainterPath mouth;
        mouth.moveTo(20 - half, 27 - curve * 0.3);
        mouth.quadTo(20, 27 + curve * 0.9, 20 + half, 27 - curve * 0.3);
        painter.setPen(QPen(ink, 2.0, Qt::SolidLine, Qt::RoundCap));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(mouth);
    }
}

// A tear on the worst face, rosy cheeks on the two best.
void drawFaceMarks(QPainter& painter, int level) {
    if (level == 1) {
        QPainterPath tear;
        tear.moveTo(11, 20);
        tear.cubicTo(13.5, 24, 13.5, 26, 11, 26);
        tear.cubicTo(8.5, 26, 8.5, 24, 11, 20);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0x6c, 0xc6, 0xff));
        painter.drawPath(tear);
    }
    if (level >= 9) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0xff, 0x60, 0x60, 90));
        painter.drawEllipse(QPointF(9.5, 23), 3, 2);
        painter.drawEllipse(QPointF(30.5, 23), 3, 2);
    }
}

} // namespace

QImage drawFace(int level, qreal dpr) {
    QImage image = makeCanvas({40, 40}, dpr);
    QPainter painter(&image);
    prepare(painter);
    const qreal t = (level - 1) / 9.0; // 0 worst .. 1 best
    // Red through amber and yellow to green.
    const QColor skin = QColor::fromHsvF(static_cast<float>(t * 0.33), 0.78f, 0.98f);
    drawFaceHead(painter, skin);
    const QColor ink(0x33, 0x22, 0x18);
    drawFaceEyes(painter, ink, t);
    drawFaceBrows(painter, ink, t);
    drawFaceMouth(painter, ink, level, t);
    drawFaceMarks(painter, level);
    return image;
}

QImage drawMatchScale(qreal dpr) {
    QImage image = makeCanvas({100, 10}, dpr, Qt::black);
    QPainter painter(&image);
    QLinearGradient hue(0, 0, 100, 0);
    hue.setColorAt(0, QColor(0xd6, 0x1e, 0x1e));
    hue.setColorAt(0.5, QColor(0xf5, 0xd0, 0x1f));
    hue.setColorAt(1, QColor(0x22, 0xb0, 0x38));
    painter.fillRect(QRectF(0, 0, 100, 10), hue);
    // Gloss: a light upper half and a shaded lower edge.
    QLinearGradient gloss(0, 0, 0, 10);
    // The white fades out towards mid-height, where the scale shows its plain hue, and black then
    // builds up to alpha 70 at the bottom edge.
    gloss.setColorAt(0, QColor(255, 255, 255, 120));
    gloss.setColorAt(0.45, QColor(255, 255, 255, 30));
    gloss.setColorAt(0.5, QColor(0, 0, 0, 0));
    gloss.setColorAt(1, QColor(0, 0, 0, 70));
    painter.fillRect(QRectF(0, 0, 100, 10), gloss);
    return image;
}

} // namespace vantrel::pictures::detail
