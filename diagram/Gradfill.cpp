/*
 * Fills and blends images line by line, and offers a delay that polls a clock. Both drawing
 * functions address pixels as 32-bit QRgb values, so they may first convert the caller's image to
 * another format.
 */
#include "Gradfill.h"

#include <QElapsedTimer>
#include <QPainter>

namespace vantrel {

namespace {
// Signed integers, because this also holds differences between two colours, which can be negative.
struct Channels {
    int r, g, b;
};
Channels split(uint32_t bgr) {
    const QColor c = bgrColour(bgr);
    return {c.red(), c.green(), c.blue()};
}

// num runs from 0, which gives a, to den, which gives a + d; den must not be 0. From 200 with a
// difference of -150, one quarter of the way is 200 - 37 = 163.
QColor mix(const Channels& a, const Channels& d, int num, int den) {
    // Integer arithmetic truncating toward zero; each channel wraps modulo 256.
    return QColor((a.r + d.r * num / den) & 0xFF, (a.g + d.g * num / den) & 0xFF,
                  (a.b + d.b * num / den) & 0xFF);
}
} // namespace

void GradientFill(QImage& image, uint32_t colour1, uint32_t colour2, bool single, bool swap,
                  bool vertical) {
    if (image.isNull())
        return;
    if (swap)
        std::swap(colour1, colour2);
    const Channels a = split(colour1);
    const Channels b = split(colour2);
    const Channels d{b.r - a.r, b.g - a.g, b.b - a.b};
    const int length = vertical ? image.height() : image.width();
    auto lineAt = [&](int i, const QColor& c) {
        // The loops below also ask for line number length, which lies just outside the image and
        // is dropped here.
        if (i < 0 || i >= length)
            return;
        const QRgb rgb = c.rgb();
        if (vertical) {
            auto* row = reinterpret_cast<QRgb*>(image.scanLine(i));
            std::fill(row, row + image.width(), rgb);
        } else {
            for (int y = 0; y < image.height(); ++y)
                reinterpret_cast<QRgb*>(image.scanLine(y))[i] = rgb;
        }
    };
    if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32 &&
        image.format() != QImage::Format_ARGB32_Premultiplied)
        image = image.convertToFormat(QImage::Format_RGB32);
    if (single) {
        if (length <= 0)
            return;
        // With length 4, a channel of 0 in colour 1 and 200 in colour 2, the lines get 200, 150,
        // 100 and 50.
        for (int i = 0; i <= length; ++i)
            lineAt(i, mix(a, d, length - i, length));
        return;
    }
    const int half = length / 2;
    if (half == 0) {
        // Too small to mirror: the edge colour alone.
        for (int i = 0; i < length; ++i)
            lineAt(i, mix(a, d, 1, 1));
        return;
    }
    for (int j = 0; j <= half; ++j) {
        const QColor c = mix(a, d, half - j, half);
        lineAt(j, c);
        lineAt(length - j, c);
    }
}

void BlendOnColour(const QImage& picture, uint32_t colour, QImage& target, int threshold) {
    // The threshold is a divisor below, so zero must not get through; the target then stays as it
    // was.
    if (threshold <= 0)
        return;
    const QImage source = picture.convertToFormat(QImage::Format_RGB32);
    if (target.format() != QImage::Format_RGB32 && target.format() != QImage::Format_ARGB32)
        target = target.convertToFormat(QImage::Format_RGB32);
    const Channels c = split(colour);
    const int width = std::min(source.width(), target.width());
    const int height = std::min(source.height(), target.height());
    for (int y = 0; y < height; ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        auto* out = reinterpret_cast<QRgb*>(target.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const int r = qRed(in[x]), g = qGreen(in[x]), b = qBlue(in[x]);
            // The darker the pixel, the more of the colour remains. With a threshold of 50 and a
            // colour channel of 200, a pixel value of 10 gives 200 - 40 = 160, and 50 gives 0.
            if (r <= threshold && g <= threshold && b <= threshold)
                out[x] = qRgb(c.r - r * c.r / threshold, c.g - g * c.g / threshold,
                              c.b - b * c.b / threshold);
            else
                out[x] = in[x];
        }
    }
}

// Blocks the calling thread and keeps the processor busy; zero or a negative time returns at once.
void BusyWait(int milliseconds) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < milliseconds) {
    }
}

} // namespace vantrel
