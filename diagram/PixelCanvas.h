#pragma once
// Direct pixel drawing into a 32-bit buffer for the diagram: filled rectangles, lines one
// pixel right of exact integer positions, polylines with a square pen, a dotted pen and
// copies of picture blocks. It draws in device pixels; callers give logical coordinates and
// the buffer's whole-number pixel ratio scales them. Much faster than a general painter for the
// many thin lines the diagram needs, and exact to the pixel.

#include <QImage>

namespace vantrel {

class PixelCanvas {
public:
    explicit PixelCanvas(QImage& image);

    int ratio() const { return m_ratio; }
    int deviceWidth() const { return m_width; }
    int deviceHeight() const { return m_height; }

    // Logical rectangle, clipped to the buffer.
    void fillRect(int x, int y, int width, int height, QRgb colour);
    // A vertical line of one logical pixel's width from y0 to y1 inclusive (logical).
    void verticalLine(int x, int y0, int y1, QRgb colour);
    void horizontalLine(int x0, int x1, int y, QRgb colour);
    // Device-pixel polyline through `count` points (x[i], y[i]); the pen is a square of
    // `penWidth` device pixels whose lower right pixel sits on the line. A dotted pen lights
    // `dot` pixels of every 2 * `dot` along the run.
    void polyline(const int* xs, const int* ys, int count, int penWidth, QRgb colour, int dot = 0);
    // Copies the device block (0, 0, w, h) of `picture` to device position (x, y).
    void copyBlock(const QImage& picture, int x, int y, int w, int h);
    // One device column of `slice` stretched over the buffer's height at device column x.
    void copyColumn(const QImage& slice, int x);

private:
    void plot(int x, int y, QRgb colour) {
        if (unsigned(x) < unsigned(m_width) && unsigned(y) < unsigned(m_height))
            m_rows[y * m_stride + x] = colour;
    }
    QRgb* m_rows = nullptr;
    int m_stride = 0;
    int m_width = 0;
    int m_height = 0;
    int m_ratio = 1;
};

} // namespace vantrel
