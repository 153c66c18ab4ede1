// The ICQ status images, the profile list's sex icons and the application icons.
#include "Canvas.h"
#include "Drawers.h"
#include "IconKit.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

namespace vantrel::pictures::detail {

namespace {

const QColor Online(0x34, 0xc0, 0x3c);
// Do not disturb shares this red with offline, so the minus badge is the main thing that tells
// those two images apart.
const QColor Offline(0xe0, 0x34, 0x2c);
const QColor Heart(0xff, 0xd8, 0x30);

// The hands stand at three o'clock: with r = 3.4 the long one reaches 2.21 up and the short one
// 1.7 to the right. Saving and restoring the painter keeps the pen and brush of the caller.
void paintClockBadge(QPainter& p, QPointF c, qreal r, const QColor& rim) {
    p.save();
    p.setPen(QPen(rim, 1.0));
    p.setBrush(Qt::white);
    p.drawEllipse(c, r, r);
    p.setPen(QPen(QColor(0x30, 0x30, 0x38), 0.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c, c + QPointF(0, -r * 0.65));
    p.drawLine(c, c + QPointF(r * 0.5, 0));
    p.restore();
}

void paintBubbleBadge(QPainter& p, QPointF c, qreal r) {
    p.save();
    QPainterPath bubble;
    bubble.addRoundedRect(QRectF(c.x() - r, c.y() - r * 0.8, 2 * r, 1.5 * r), r * 0.5, r * 0.5);
    QPainterPath tail;
    tail.moveTo(c + QPointF(-r * 0.4, r * 0.6));
    tail.lineTo(c + QPointF(-r * 0.8, r * 1.2));
    tail.lineTo(c + QPointF(r * 0.1, r * 0.6));
    tail.closeSubpath();
    p.setPen(QPen(QColor(0x1c, 0x60, 0xc0), 0.7));
    p.setBrush(QColor(0xe8, 0xf4, 0xff));
    // The tail starts at 0.6 r below the centre while the body ends at 0.7 r, so the two overlap.
    // Uniting them gives one outline; drawn separately, the border would run across the joint.
    p.drawPath(bubble.united(tail));
    p.restore();
}

void paintQuestionBadge(QPainter& p, QPointF c, qreal r) {
    p.save();
    p.setPen(QPen(QColor(0x20, 0x50, 0xa0), 0.7));
    p.setBrush(QColor(0x3c, 0x7c, 0xe0));
    p.drawEllipse(c, r, r);
    p.setPen(QPen(Qt::white, 1.0, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath q;
    q.moveTo(c + QPointF(-r * 0.45, -r * 0.3));
    q.cubicTo(c + QPointF(-r * 0.45, -r * 0.95), c + QPointF(r * 0.5, -r * 0.95),
              c + QPointF(r * 0.45, -r * 0.3));
    q.cubicTo(c + QPointF(r * 0.4, r * 0.05), c + QPointF(0, r * 0.05), c + QPointF(0, r * 0.3));
    p.drawPath(q);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // With r = 3.5 the dot spans 1.83 to 2.93 below the centre, clear of the hook's round end at
    // 1.55 and inside the disc.
    p.drawEllipse(c + QPointF(0, r * 0.68), 0.55, 0.55);
    p.restore();
}

} // namespace

// The flower is painted first and the badge over it, so the badge stays whole where they overlap.
// An index outside 0 to 8 returns the canvas with nothing drawn on it.
QImage drawStatusImage(int index, qreal dpr) {
    QImage image = makeCanvas({16, 16}, dpr);
    QPainter p(&image);
    prepare(p);
    const QPointF centre(7.5, 7.5);
    const QPointF badge(12.2, 12.2);
    switch (index) {
    case 0: // online
        paintFlower(p, centre, 7, Online, Heart);
        break;
    case 1: // away
        paintFlower(p, centre, 7, Online, Heart);
        paintClockBadge(p, badge, 3.4, QColor(0xd0, 0x9a, 0x10));
        break;
    case 2: // do not disturb
        paintFlower(p, centre, 7, Offline, Heart);
        paintBadge(p, badge, 3.4, QColor(0xc8, 0x10, 0x10), BadgeMark::Minus);
        break;
    case 3: // free for chat
        paintFlower(p, centre, 7, Online, Heart);
        // Raised by 0.6 because the tail hangs 1.2 r = 4.08 below the centre: its tip lands at
        // 15.68 instead of 16.28, which would be past the 16-unit edge.
        paintBubbleBadge(p, badge + QPointF(0, -0.6), 3.4);
        break;
    case 4: // not available
        paintFlower(p, centre, 7, QColor(0x9a, 0xc8, 0x3c), Heart);
        paintClockBadge(p, badge, 3.4, QColor(0xe0, 0x50, 0x10));
        break;
    case 5: // occupied
        paintFlower(p, centre, 7, QColor(0xf0, 0x80, 0x20), Heart);
        paintBadge(p, badge, 3.4, QColor(0xe8, 0x60, 0x10), BadgeMark::Minus);
        break;
    case 6: // invisible
        paintFlower(p, centre, 7, QColor(0x60, 0x90, 0xd0), QColor(0x60, 0x90, 0xd0), true);
        break;
    case 7: // offline
        paintFlower(p, centre, 7, Offline, QColor(0xff, 0xe0, 0x80));
        break;
    case 8: // waiting for authorisation / unknown
        paintFlower(p, centre, 7, QColor(0x9a, 0xa0, 0xaa), QColor(0xe0, 0xe4, 0xea));
        paintQuestionBadge(p, badge, 3.5);
        break;
    default:
        break;
    }
    return image;
}

// Only 0 selects the first figure; any other index, negative ones included, gives the second.
QImage drawSexImage(int index, qreal dpr) {
    QImage image = makeCanvas({16, 16}, dpr);
    QPainter p(&image);
    prepare(p);
    if (index == 0)
        paintPerson(p, QRectF(1.5, 0.5, 13, 15), QColor(0x2a, 0x7a, 0xe2), false);
    else
        paintPerson(p, QRectF(1.5, 0.5, 13, 15), QColor(0xe4, 0x4c, 0x9a), true);
    return image;
}

QImage drawApplicationIcon(bool online, int size, qreal dpr) {
    QImage image = makeCanvas({size, size}, dpr);
    QPainter p(&image);
    prepare(p);
    // Everything below is laid out on a 32-unit square. At size 16 the factor is 0.5, so the
    // dial's radius of 13.5 becomes 6.75.
    p.scale(size / 32.0, size / 32.0);
    // A round dial with the three cycles; the status flower sits at the lower right.
    QRadialGradient face(QPointF(12, 10), 22);
    face.setColorAt(0, online ? QColor(0x2c, 0x4c, 0x9c) : QColor(0x50, 0x54, 0x60));
    face.setColorAt(1, online ? QColor(0x0a, 0x12, 0x38) : QColor(0x1c, 0x1e, 0x24));
    p.setPen(QPen(online ? QColor(0xe8, 0xb8, 0x48) : QColor(0x90, 0x94, 0x9c), 1.6));
    p.setBrush(face);
    p.drawEllipse(QPointF(15, 15), 13.5, 13.5);
    const QColor waves[3] = {QColor(0xff, 0x4a, 0x4a), QColor(0x3c, 0xd8, 0xff),
                             QColor(0x5c, 0xff, 0x5c)};
    QPainterPath clip;
    // The rim's 1.6 pen covers radii 12.7 to 14.3, so a clip at 12.5 keeps the waves off it.
    clip.addEllipse(QPointF(15, 15), 12.5, 12.5);
    p.save();
    p.setClipPath(clip);
    for (int k = 0; k < 3; ++k) {
        QPainterPath wave;
        for (int i = 0; i <= 40; ++i) {
            const qreal x = 1.5 + 27 * i / 40.0;
            // The waves make 1, 1.25 and 1.5 turns across the dial and start 0, 0.18 and 0.36 of a
            // turn in. The sine is subtracted because y grows downwards.
            const qreal y =
                15 - 7 * std::sin(2 * std::numbers::pi * (i / 40.0 * (1.0 + 0.25 * k) + k * 0.18));
            i == 0 ? wave.moveTo(x, y) : wave.lineTo(x, y);
        }
        QColor c = waves[k];
        if (!online)
            c = mix(c, QColor(0x80, 0x80, 0x88), 0.65);
        p.setPen(QPen(c, 2.0, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(wave);
    }
    // Drops the clip but keeps the scale, which was set before the save. The flower's centre lies
    // about 14.1 from the dial's centre, outside the clip, so most of it would otherwise be cut
    // away.
    p.restore();
    paintFlower(p, QPointF(25, 25), 6.6, online ? Online : Offline, Heart);
    return image;
}

} // namespace vantrel::pictures::detail
