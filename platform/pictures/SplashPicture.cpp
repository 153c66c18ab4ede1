// The splash picture with its progress bead, and the description viewer's grip.
#include "Canvas.h"
#include "Drawers.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

namespace vantrel::pictures::detail {

namespace {

// Where the splash window lays its progress bar over the picture.
constexpr QRectF ProgressArea(16, 117, 237, 10);

void paintStars(QPainter& painter) {
    // A fixed, irregular sky: a small linear congruential sequence, the same on every start.
    quint32 seed = 20260214;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) / static_cast<double>(1u << 24);
    };
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 70; ++i) {
        const double x = next() * 272;
        const double y = next() * 100;
        const double size = 0.25 + next() * next() * 0.9;
        painter.setBrush(QColor(255, 255, 255, static_cast<int>(90 + next() * 150)));
        painter.drawEllipse(QPointF(x, y), size, size);
    }
}

void paintWave(QPainter& painter, const QColor& colour, double period, double phase) {
    QPainterPath wave;
    for (int x = 0; x <= 272; x += 2) {
        const double y = 86 - 17 * std::sin(2 * std::numbers::pi * (x / period + phase));
        x == 0 ? wave.moveTo(x, y) : wave.lineTo(x, y);
    }
    QColor glow = colour;
    glow.setAlpha(60);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(glow, 4.5, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(wave);
    painter.setPen(QPen(colour, 1.4, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(wave);
}

} // namespace

QImage drawSplash(qreal dpr) {
    QImage image = makeCanvas({272, 143}, dpr, Qt::black);
    QPainter painter(&image);
    prepare(painter);

    QLinearGradient sky(0, 0, 0, 143);
    sky.setColorAt(0, QColor(0x10, 0x1a, 0x48));
    sky.setColorAt(0.7, QColor(0x05, 0x08, 0x1c));
    sky.setColorAt(1, Qt::black);
    painter.fillRect(QRectF(0, 0, 272, 143), sky);
    paintStars(painter);

    // The three primary cycles sweeping across the lower half.
    paintWave(painter, QColor(0xff, 0x44, 0x44), 23 * 5.0, 0.05);
    paintWave(painter, QColor(0x30, 0xd2, 0xff), 28 * 5.0, 0.30);
    paintWave(painter, QColor(0x4c, 0xff, 0x4c), 33 * 5.0, 0.62);

    // A waxing gibbous moon with a soft halo.
    QRadialGradient halo(QPointF(232, 34), 30);
    halo.setColorAt(0, QColor(255, 245, 210, 70));
    halo.setColorAt(1, QColor(255, 245, 210, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(halo);
    painter.drawEllipse(QPointF(232, 34), 30, 30);
    paintMoonDisc(painter, {232, 34}, 18, 11, false);

    // Title in gold, version and subject beneath.
    const QPainterPath title = strokeTextPath(QStringLiteral("VANTREL"), {20, 44}, 26);
    QLinearGradient gold(0, 18, 0, 44);
    gold.setColorAt(0, QColor(0xff, 0xf1, 0xb8));
    gold.setColorAt(0.55, QColor(0xf2, 0xbc, 0x48));
    gold.setColorAt(1, QColor(0xb8, 0x76, 0x18));
    painter.setBrush(QColor(0, 0, 0, 150));
    painter.drawPath(title.translated(1.2, 1.6));
    painter.setBrush(gold);
    painter.drawPath(title);
    // Subject on the left and version on the right, under the title.
    const qreal titleRight = 20 + strokeTextWidth(QStringLiteral("VANTREL"), 26);
    painter.setBrush(QColor(0x9a, 0xa8, 0xd8));
    painter.drawPath(strokeTextPath(QStringLiteral("BIORHYTHMS"), {21, 60}, 8));
    painter.setBrush(QColor(0xc8, 0xd4, 0xff));
    painter.drawPath(strokeTextPath(
        QStringLiteral("5.07"), {titleRight - strokeTextWidth(QStringLiteral("5.07"), 8), 60}, 8));

    // The progress bar's bed: black, in a thin frame.
    painter.setBrush(Qt::black);
    painter.setPen(QPen(QColor(0x5a, 0x66, 0x94), 1));
    painter.drawRoundedRect(ProgressArea.adjusted(-2.5, -2.5, 2.5, 2.5), 3, 3);
    painter.setPen(Qt::NoPen);
    painter.fillRect(ProgressArea, Qt::black);
    return image;
}

QImage drawProgressBead() {
    // The left column's ten colours, top to bottom; the columns to the right darken gradually.
    constexpr QRgb Left[10] = {0x16CDC5, 0x9FFBF7, 0x239793, 0x0E8C87, 0x0E9B96,
                               0x0EAEA7, 0x0EC3BB, 0x0ED6CF, 0x13E9DE, 0x21EFE0};
    constexpr int Shade[5] = {100, 100, 92, 80, 60};
    QImage image(5, 10, QImage::Format_RGB32);
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 5; ++x) {
            const QColor c = QColor::fromRgb(Left[y]);
            image.setPixel(x, y,
                           qRgb(c.red() * Shade[x] / 100, c.green() * Shade[x] / 100,
                                c.blue() * Shade[x] / 100));
        }
    }
    return image;
}

QImage drawViewerGrip(int width, qreal dpr) {
    QImage image = makeCanvas({width, 7}, dpr, Qt::black);
    QPainter painter(&image);
    prepare(painter);
    QLinearGradient bar(0, 0, 0, 7);
    bar.setColorAt(0, QColor(0x5a, 0x62, 0x74));
    bar.setColorAt(0.5, QColor(0x3c, 0x42, 0x50));
    bar.setColorAt(1, QColor(0x24, 0x28, 0x31));
    painter.fillRect(QRectF(0, 0, width, 7), bar);
    painter.fillRect(QRectF(0, 0, width, 0.6), QColor(255, 255, 255, 70));
    // Raised dots in the middle say "drag me".
    painter.setPen(Qt::NoPen);
    const int dots = 7;
    const qreal left = width / 2.0 - (dots - 1) * 2.5;
    for (int i = 0; i < dots; ++i) {
        const QPointF p(left + i * 5, 3.5);
        painter.setBrush(QColor(0, 0, 0, 150));
        painter.drawEllipse(p + QPointF(0.5, 0.5), 1.1, 1.1);
        painter.setBrush(QColor(0xd8, 0xde, 0xea));
        painter.drawEllipse(p, 1.0, 1.0);
    }
    return image;
}

} // namespace vantrel::pictures::detail
