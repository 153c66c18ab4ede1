/*
 * Turns drawing calls into plain memory writes on a QImage's pixels. Rectangles and straight lines
 * arrive in logical units and end in one clipped, scaled fill, while polylines and picture copies
 * work in device pixels and are clipped pixel by pixel or column by column. The canvas holds only
 * a raw pointer and the buffer's sizes.
 */
#include "PixelCanvas.h"

#include <algorithm>
#include <cstdlib>

namespace vantrel {

PixelCanvas::PixelCanvas(QImage& image) {
    if (image.format() != QImage::Format_RGB32)
        image = image.convertToFormat(QImage::Format_RGB32);
    // bits() detaches shared pixel data. The pointer is kept, so the image must outlive the canvas
    // and must not be replaced meanwhile.
    m_rows = reinterpret_cast<QRgb*>(image.bits());
    m_stride = image.bytesPerLine() / 4;
    m_width = image.width();
    m_height = image.height();
    m_ratio = std::max(1, qRound(image.devicePixelRatio()));
}

void PixelCanvas::fillRect(int x, int y, int width, int height, QRgb colour) {
    const int x0 = std::max(0, x * m_ratio), x1 = std::min(m_width, (x + width) * m_ratio);
    const int y0 = std::max(0, y * m_ratio), y1 = std::min(m_height, (y + height) * m_ratio);
    for (int row = y0; row < y1; ++row)
        std::fill(m_rows + row * m_stride + x0, m_rows + row * m_stride + std::max(x0, x1), colour);
}

void PixelCanvas::verticalLine(int x, int y0, int y1, QRgb colour) {
    fillRect(x, std::min(y0, y1), 1, std::abs(y1 - y0) + 1, colour);
}

void PixelCanvas::horizontalLine(int x0, int x1, int y, QRgb colour) {
    fillRect(std::min(x0, x1), y, std::abs(x1 - x0) + 1, 1, colour);
}

void PixelCanvas::polyline(const int* xs, const int* ys, int count, int penWidth, QRgb colour,
                           int dot) {
    // Counts stamps across all segments, so the dot pattern runs on through the joints. With dot
    // 2, stamps 0 and 1 are lit, 2 and 3 skipped.
    int run = 0;
    auto stamp = [&](int x, int y) {
        if (dot > 0 && (run++ / dot) % 2 == 1)
            return;
        for (int dy = 0; dy < penWidth; ++dy)
            for (int dx = 0; dx < penWidth; ++dx)
                plot(x - dx, y - dy, colour);
    };
    for (int i = 0; i + 1 < count; ++i) {
        // Bresenham from point i to point i + 1; the end point is the next segment's start.
        int x = xs[i], y = ys[i];
        const int x1 = xs[i + 1], y1 = ys[i + 1];
        const int dx = std::abs(x1 - x), sx = x < x1 ? 1 : -1;
        const int dy = -std::abs(y1 - y), sy = y < y1 ? 1 : -1;
        // dy is negative, so err weighs both axes; one pass may step both. From (0,0) to (1,3) the
        // stamps are (0,0), (0,1), (1,2), (1,3).
        int err = dx + dy;
        while (x != x1 || y != y1) {
            stamp(x, y);
            const int e2 = 2 * err;
            if (e2 >= dy) {
                err += dy;
                x += sx;
            }
            if (e2 <= dx) {
                err += dx;
                y += sy;
            }
        }
    }
    if (count > 0)
        stamp(xs[count - 1], ys[count - 1]);
}

void PixelCanvas::copyBlock(const QImage& picture, int x, int y, int w, int h) {
    for (int row = 0; row < h && row < picture.height(); ++row) {
        const int ty = y + row;
        if (unsigned(ty) >= unsigned(m_height))
            continue;
        const auto* in = reinterpret_cast<const QRgb*>(picture.constScanLine(row));
        for (int col = 0; col < w && col < picture.width(); ++col)
            plot(x + col, ty, in[col] | 0xFF000000u);
    }
}

void PixelCanvas::copyColumn(const QImage& slice, int x) {
    if (unsigned(x) >= unsigned(m_width) || slice.isNull())
        return;
    const int sliceHeight = slice.height();
    for (int row = 0; row < m_height; ++row) {
        // Nearest source row: 10 slice rows over 20 buffer rows use each twice.
        const int source = row * sliceHeight / m_height;
        m_rows[row * m_stride + x] =
            reinterpret_cast<const QRgb*>(slice.constScanLine(source))[0] | 0xFF000000u;
    }
}

} // namespace vantrel
