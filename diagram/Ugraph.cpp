/*
 * Renders a 30-day chart of three sine cycles, with a strip and a set of bars, into three
 * off-screen images. A refresh first tabulates the sines per device column; the curves, the strip
 * and the critical marks all read that table, so it must be computed before them. The chart is
 * then painted back to front: background, week and month lines, day grid, curves, rings and last
 * the left edge. The bars take their heights from a single day instead of the table. Values and
 * line offsets needed for labels are returned to the caller.
 */
#include "Ugraph.h"

#include "Gradfill.h"
#include "Pictures.h"
#include "VantrelLib.h"

#include <QPainter>

#include <cmath>
#include <numbers>
#include <optional>

namespace vantrel {

namespace {

// The y of the zero axis, 50. With amplitude 48 a sine of 1 lands on y 2 and a sine of -1 on y 98,
// inside rows 0 to 99.
constexpr int kHalf = kDiagramHeight / 2;
// The order must match the enum values 0, 1, 2: compute() fills table row k from kPrimaries[k],
// while sine() picks the row by int(primary).
constexpr CycleKind kPrimaries[3] = {CycleKind::Physical, CycleKind::Emotional,
                                     CycleKind::Intellectual};

QRgb rgbOf(uint32_t bgr) {
    return bgrColour(bgr).rgb();
}

// One polyline through every device column; `height` gives the logical y of a column, which is
// truncated on the device grid (plain truncation at ratio 1).
template <typename Height>
void drawCurve(PixelCanvas& canvas, const ColumnSines& sines, CurvePoints& points, int penWidth,
               QRgb colour, int dot, Height height) {
    // One point more than there are columns. The last one lies just past the right edge, where
    // plot() drops it, but a wider pen reaches back from it into the last visible column.
    const int count = sines.columns() + 1;
    points.x.resize(count);
    points.y.resize(count);
    for (int j = 0; j < count; ++j) {
        points.x[j] = j;
        points.y[j] = height(j);
    }
    canvas.polyline(points.x.data(), points.y.data(), count, penWidth * sines.ratio(), colour, dot);
}

void drawBars(QImage& bars, const std::array<int, 3>& heights, const DiagramPictures& pictures,
              uint32_t lineColour, uint32_t background) {
    PixelCanvas canvas(bars);
    const int r = canvas.ratio();
    canvas.fillRect(0, 0, 50, 100, rgbOf(background));
    const QImage* images[3] = {&pictures.physicalBar, &pictures.emotionalBar,
                               &pictures.intellectualBar};
    // Bars 13 wide at these positions cover columns 2-14, 17-29 and 32-44, which leaves two-pixel
    // gaps and margins in the 47-pixel buffer.
    const int xs[3] = {2, 17, 32};
    for (int k = 0; k < 3; ++k) {
        // Heights are signed. A positive bar ends at the axis and a negative one starts there,
        // both showing the picture from its top row. With h 24 and ratio 2, 48 device rows are
        // copied to rows 52 to 99. Zero takes the second branch and copies nothing.
        const int h = heights[k];
        // The picture may be finer than the buffer or coarser; scale the block to the buffer.
        const QImage& picture = *images[k];
        const QImage block = picture.devicePixelRatio() == r
                                 ? picture
                                 : picture.scaled(13 * r, 50 * r, Qt::IgnoreAspectRatio);
        if (h > 0)
            canvas.copyBlock(block, xs[k] * r, (kHalf - h) * r, 13 * r, h * r);
        else
            canvas.copyBlock(block, xs[k] * r, kHalf * r, 13 * r, -h * r);
    }
    // Drawn last because a downward bar begins on the axis row and would otherwise cover the line.
    canvas.horizontalLine(0, canvas.deviceWidth() / r, kHalf, rgbOf(lineColour));
}

// An ellipse in a box whose right and bottom edges are exclusive: outline in the pen, inside
// in the brush.
void drawBoxEllipse(QPainter& p, int left, int top, int right, int bottom) {
    // A one-pixel outline without antialiasing spans one column more than the rectangle's width,
    // so 1 is taken off to keep the last column at right - 1.
    p.drawEllipse(QRectF(left, top, right - left - 1, bottom - top - 1));
}

} // namespace

void ColumnSines::compute(int32_t t0, int width, int ratio) {
    m_t0 = t0;
    m_ratio = ratio;
    m_columns = width * ratio;
    for (int k = 0; k < 3; ++k) {
        auto& row = m_sines[k];
        row.resize(m_columns + 1);
        // Runs to j == m_columns inclusive, which is day t0 + 30. At width 400 and ratio 2, column
        // 80 is logical x 40 and so t0 + 3.
        for (int j = 0; j <= m_columns; ++j) {
            // Formed in extended precision, held in single precision before the sine.
            const long double t = 30.0L / width * (static_cast<long double>(j) / ratio) + t0;
            row[j] = PrimarySine(kPrimaries[k], static_cast<float>(t));
        }
    }
}

std::array<CycleKind, 2> DerivedParts(CycleKind derived) {
    switch (derived) {
    case CycleKind::Mastery:
        return {CycleKind::Intellectual, CycleKind::Physical};
    case CycleKind::Passion:
        return {CycleKind::Emotional, CycleKind::Physical};
    // Wisdom ends here, but so would a primary cycle; pass derived kinds only.
    default:
        return {CycleKind::Emotional, CycleKind::Intellectual};
    }
}

std::array<int, 4> WeekLineOffsets(const Date& date, bool weekStartsMonday) {
    const int start = weekStartsMonday ? 2 : 1;             // Sunday 1, Monday 2
    const int weekday = date.toQDate().dayOfWeek() % 7 + 1; // Qt: Monday 1 .. Sunday 7
    // On a Wednesday with weeks from Monday, weekday is 4 and d is 2 - 4 = -2, which becomes 5. On
    // a Monday d is 0 and becomes 7, so the first offset stays within 1 to 7 and the fourth within
    // 28.
    int d = start - weekday;
    if (d < 1)
        d += 7;
    return {d, d + 7, d + 14, d + 21};
}

void DrawDayGrid(PixelCanvas& canvas, int width, int height, uint32_t colour) {
    const QRgb c = rgbOf(colour);
    // Each x is computed from the left edge, so rounding does not add up: at width 400 the lines
    // fall at 13, 26, 40. The thirtieth falls at 400 and is clipped.
    for (int i = 1; i <= kDiagramDays; ++i)
        canvas.verticalLine(width * i / kDiagramDays, 0, height, c);
    canvas.horizontalLine(0, width, height / 2, c);
}

int DrawCycleCurve(bool draw, int penWidth, PixelCanvas& canvas, uint32_t colour, CycleKind primary,
                   int amplitude, const ColumnSines& sines, CurvePoints& points, int dot) {
    // Worked out before the draw test because the caller gets the day's value for hidden curves
    // too.
    const int value = CycleDisplayValue(primary, sines.t0());
    if (!draw)
        return value;
    const int r = sines.ratio();
    // The ratio is applied before truncation, which is what makes the curve finer: a height of
    // 26.7 gives 26 at ratio 1 but 53, or 26.5 logical, at ratio 2.
    drawCurve(canvas, sines, points, penWidth, rgbOf(colour), dot,
              [&](int j) { return int((kHalf - amplitude * sines.sine(primary, j)) * r); });
    return value;
}

int DrawDerivedCurve(bool draw, PixelCanvas& canvas, CycleKind derived, uint32_t colour,
                     int amplitudeA, int amplitudeB, const ColumnSines& sines,
                     CurvePoints& points) {
    const int value = CycleDisplayValue(derived, sines.t0());
    if (!draw)
        return value;
    const auto [a, b] = DerivedParts(derived);
    const int r = sines.ratio();
    // The mean of the two primary curves' heights.
    drawCurve(canvas, sines, points, 1, rgbOf(colour), 0, [&](int j) {
        // Truncated only once, after averaging. Sines of 1 and 0 at amplitude 48 have heights 2
        // and 50, so the curve passes through 26.
        return int((kHalf - amplitudeA * sines.sine(a, j) + kHalf - amplitudeB * sines.sine(b, j)) *
                   0.5 * r);
    });
    return value;
}

void DrawAverageCurve(PixelCanvas& canvas, const ColumnSines& sines, CurvePoints& points) {
    const int r = sines.ratio();
    // Each height is truncated as it is added, then the sum is divided as integers.
    drawCurve(canvas, sines, points, 1, rgbOf(kWhite), r, [&](int j) {
        // p2 and p3 are running sums, not single heights. At ratio 1, heights 10.9, 20.9 and 31.9
        // give 10, 30 and 61, and 61 / 3 is 20, where the exact mean would truncate to 21.
        // Reordering the steps can shift the curve by a pixel.
        const int p1 = int((kHalf - kAmplitude * sines.sine(CycleKind::Physical, j)) * r);
        const int p2 = int((kHalf - kAmplitude * sines.sine(CycleKind::Emotional, j)) * r + p1);
        const int p3 = int((kHalf - kAmplitude * sines.sine(CycleKind::Intellectual, j)) * r + p2);
        return p3 / 3;
    });
}

void DrawBandStrip(QImage& strip, const QImage& greenSlice, const QImage& redSlice,
                   const ColumnSines& sines, uint32_t background) {
    PixelCanvas canvas(strip);
    canvas.fillRect(0, 0, kDiagramWidth, kBandHeight, rgbOf(background));
    for (int j = 0; j < sines.columns(); ++j) {
        const double p = sines.sine(CycleKind::Physical, j);
        const double e = sines.sine(CycleKind::Emotional, j);
        const double i = sines.sine(CycleKind::Intellectual, j);
        // Zero counts as not positive: a zero beside two negative sines still gives red, while
        // beside two positive ones it gives neither. Columns with mixed signs keep the background.
        if (p > 0 && e > 0 && i > 0)
            canvas.copyColumn(greenSlice, j);
        else if (!(p > 0) && !(e > 0) && !(i > 0))
            canvas.copyColumn(redSlice, j);
    }
}

void DrawCriticalMarks(QImage& bitmap, const ColumnSines& sines, uint32_t background, bool physical,
                       bool emotional, bool intellectual) {
    const bool on[3] = {physical, emotional, intellectual};
    const int r = sines.ratio();
    const int width = sines.columns() / r;
    std::optional<QPainter> painter; // opened only when a mark is drawn
    for (int i = 0; i < width; ++i) {
        // Counts the switched-on cycles that are critical in this logical column. The int cast
        // turns everything strictly between -1 and 1 into 0, so a larger multiplier narrows the
        // span around a zero crossing that is marked. Sampling at i * r makes the test once per
        // logical pixel at any ratio.
        int count = 0;
        for (int k = 0; k < 3; ++k)
            if (on[k] &&
                int(criticalMultiplier(kPrimaries[k]) * sines.sine(kPrimaries[k], i * r)) == 0)
                ++count;
        if (count == 0)
            continue;
        if (!painter) {
            // The painter works in logical coordinates, as the image carries its pixel ratio, and
            // it closes when the function returns.
            painter.emplace(&bitmap);
            painter->setPen(QPen(bgrColour(kWhite), 1, Qt::SolidLine));
            painter->setBrush(bgrColour(background));
        }
        // Coinciding critical cycles show as concentric rings, the largest drawn first.
        for (int radius = 2 + count; radius >= 3; --radius)
            drawBoxEllipse(*painter, i - radius, kHalf - radius, i + radius, kHalf + radius);
    }
}

void DrawLeftEdge(PixelCanvas& canvas, int height, uint32_t colour) {
    canvas.verticalLine(0, 0, height, rgbOf(colour));
}

void DrawStateBars(int32_t t, QImage& bars, const DiagramPictures& pictures, uint32_t lineColour,
                   uint32_t background) {
    std::array<int, 3> heights{};
    for (int k = 0; k < 3; ++k) {
        // Rounding to float first lifts a product a hair below a whole number, such as 47.9999999,
        // to 48 before the cast truncates toward zero.
        const float v = static_cast<float>(kAmplitude * PrimarySine(kPrimaries[k], t));
        heights[k] = static_cast<int>(v);
    }
    drawBars(bars, heights, pictures, lineColour, background);
}

void DrawCompatibilityBars(int32_t dayDifference, QImage& bars, const DiagramPictures& pictures,
                           uint32_t lineColour, uint32_t background) {
    std::array<int, 3> heights{};
    for (int k = 0; k < 3; ++k) {
        const int period = cyclePeriod(kPrimaries[k]);
        // The cosine is even, so the sign does not matter. For a period of 28, a difference of 14
        // gives -48, a full bar downward, and 0 or 28 gives 48, a full bar upward.
        const int r = dayDifference % period; // keeps the sign of the difference
        heights[k] = static_cast<int>(kAmplitude * std::cos(2.0 * std::numbers::pi * r / period));
    }
    drawBars(bars, heights, pictures, lineColour, background);
}

int DiagramPixelRatio(qreal devicePixelRatio) {
    // The 0.01 keeps a ratio a hair above a whole number from doubling the buffers: 1.005 stays 1,
    // while 1.5 becomes 2.
    return std::max(1, int(std::ceil(devicePixelRatio - 0.01)));
}

QImage MakeDiagramImage(int width, int height, int ratio) {
    QImage image(width * ratio, height * ratio, QImage::Format_RGB32);
    // PixelCanvas takes its scale from this stored ratio, so it must match the factor used for the
    // size.
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::black); // never shown with what the memory held before
    return image;
}

DiagramRenderer::DiagramRenderer(qreal devicePixelRatio) {
    setDevicePixelRatio(devicePixelRatio);
}

void DiagramRenderer::setDevicePixelRatio(qreal devicePixelRatio) {
    const int ratio = DiagramPixelRatio(devicePixelRatio);
    // m_ratio starts at 0 and the computed ratio is at least 1, so the constructor's call always
    // gets past this test and creates the buffers. After a later change they are black until the
    // next Draw or Clear.
    if (ratio == m_ratio)
        return;
    m_ratio = ratio;
    m_diagram = MakeDiagramImage(kDiagramWidth, kDiagramHeight, ratio);
    m_band = MakeDiagramImage(kDiagramWidth, kBandHeight, ratio);
    m_bars = MakeDiagramImage(kBarsWidth, kBarsHeight, ratio);
    m_sines.compute(0, kDiagramWidth, ratio);
    // Room for the extra end point as well, so that drawCurve's resize does not allocate during a
    // refresh.
    m_points.x.reserve(kDiagramWidth * ratio + 1);
    m_points.y.reserve(kDiagramWidth * ratio + 1);
}

void DiagramRenderer::Clear(uint32_t background) {
    const QRgb colour = rgbOf(background);
    for (QImage* image : {&m_diagram, &m_band, &m_bars})
        image->fill(colour);
}

DiagramOutput DiagramRenderer::Draw(const DiagramInput& in, const DiagramPictures& pictures) {
    DiagramOutput out;
    const int width = kDiagramWidth;
    const int height = kDiagramHeight;
    const QRgb grid = rgbOf(in.grid);
    m_sines.compute(in.t0, width, m_ratio);
    {
        // The canvas holds a raw pixel pointer, so its scope ends before DrawCriticalMarks may
        // open a QPainter on the same image. A new canvas is made for the left edge afterwards.
        PixelCanvas canvas(m_diagram);
        canvas.fillRect(0, 0, width, height, rgbOf(in.background));

        // Week lines, one pixel right of a day line; a fifth one without a label when it fits.
        out.weekOffsets = WeekLineOffsets(in.date, in.weekStartsMonday);
        for (int offset : out.weekOffsets)
            canvas.verticalLine(WeekLineX(offset), 0, height, grid);
        const int fifth = out.weekOffsets[0] + 28;
        // True only when the first offset is 1, giving 29; an offset of 2 already gives 30.
        if (fifth < kDiagramDays) {
            out.fifthWeekLine = true;
            canvas.verticalLine(WeekLineX(fifth), 0, height, grid);
        }

        // Month lines, four pixels wide, at the first days of the next two months.
        const int firstMonth = daysInMonth(in.date.month, in.date.year) - in.date.day + 1;
        const int nextMonth = in.date.month == 12 ? 1 : in.date.month + 1;
        const int nextYear = in.date.month == 12 ? in.date.year + 1 : in.date.year;
        const int secondMonth = firstMonth + daysInMonth(nextMonth, nextYear);
        for (int offset : {firstMonth, secondMonth}) {
            if (offset > kDiagramDays)
                continue;
            // At offset 12 the week-line x is 161, so columns 159 to 162 are filled around the day
            // line at 160. Offset 30 is still counted, though only column 399 is visible.
            canvas.fillRect(WeekLineX(offset) - 2, 0, 4, height, grid);
            ++out.monthLines;
        }

        DrawDayGrid(canvas, width, height, in.grid);
        if (in.average)
            DrawAverageCurve(canvas, m_sines, m_points);
        // Later curves cover earlier ones, so the primaries, drawn after these, end up on top.
        for (CycleKind k : {CycleKind::Mastery, CycleKind::Passion, CycleKind::Wisdom})
            out.values[int(k)] = DrawDerivedCurve(in.shown[int(k)], canvas, k, cycleColour(k),
                                                  kAmplitude, kAmplitude, m_sines, m_points);
        for (CycleKind k : kPrimaries)
            out.values[int(k)] = DrawCycleCurve(in.shown[int(k)], 2, canvas, cycleColour(k), k,
                                                kAmplitude, m_sines, m_points);
    }
    DrawStateBars(in.t0, m_bars, pictures, in.grid, in.background);
    DrawBandStrip(m_band, pictures.greenSlice, pictures.redSlice, m_sines, in.background);
    if (in.criticalDays)
        DrawCriticalMarks(m_diagram, m_sines, in.background, in.shown[0], in.shown[1], in.shown[2]);
    PixelCanvas canvas(m_diagram);
    // Has to come last, since curves and rings near day 0 paint over column 0.
    DrawLeftEdge(canvas, height, in.grid);
    return out;
}

void DiagramRenderer::DrawBars(int32_t t, const DiagramInput& in, const DiagramPictures& pictures) {
    // Uses only the two colours of the input; the day is t, not in.t0, and the diagram and strip
    // stay as they were.
    DrawStateBars(t, m_bars, pictures, in.grid, in.background);
}

DiagramPictures LoadDiagramPictures(qreal devicePixelRatio, QString* error) {
    DiagramPictures pictures;
    const PictureResult green = VantrelLib::picture(QStringLiteral("BARGRN1PX"), devicePixelRatio);
    const PictureResult red = VantrelLib::picture(QStringLiteral("BARRED1PX"), devicePixelRatio);
    if (!green || !red) {
        if (error)
            *error = green ? red.error : green.error;
        // All five pictures are still empty here. Draw then leaves the strip and the bars at the
        // background, because the copy routines copy nothing from an empty image. If both slices
        // fail, the green one's error is reported.
        return pictures;
    }
    pictures.greenSlice = *green.image;
    pictures.redSlice = *red.image;
    pictures.physicalBar = Pictures::stateBar(Pictures::BarCycle::Physical, devicePixelRatio);
    pictures.emotionalBar = Pictures::stateBar(Pictures::BarCycle::Emotional, devicePixelRatio);
    pictures.intellectualBar =
        Pictures::stateBar(Pictures::BarCycle::Intellectual, devicePixelRatio);
    return pictures;
}

} // namespace vantrel
