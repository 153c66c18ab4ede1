#pragma once
// The biorhythm pictures of the main window, drawn into off-screen buffers that the window then
// copies onto its image controls in one piece:
//
//   DiagramInput (day count, date, switches, colours)
//        |  DrawDiagram
//        v
//   DiagramBuffer 400x100  <- background, week/month lines, day grid, average, derived and
//                             primary curves, critical rings, left edge
//   BandBuffer    400x10   <- green/red strip
//   BarsBuffer    47x100   <- state bars of the day
//   DiagramOutput          -> the six day values, the week-line offsets for the date labels
//
// Coordinates are logical pixels of the 400x100 diagram. A buffer may carry a whole-number
// device pixel ratio above 1: the routines then draw the same picture with finer curves, so it
// stays sharp on a high-density screen. At ratio 1 every pixel is the one the formulas give.

#include "Date.h"
#include "PixelCanvas.h"
#include "Ucycles.h"

#include <QImage>

#include <array>
#include <cstdint>
#include <vector>

namespace vantrel {

constexpr int kDiagramWidth = 400;
constexpr int kDiagramHeight = 100;
constexpr int kBandHeight = 10;
constexpr int kBarsWidth = 47;
constexpr int kBarsHeight = 100;
constexpr int kDiagramDays = 30;
constexpr int kAmplitude = 48;
constexpr uint32_t kWhite = 0xFFFFFF;

// The pictures the diagram copies from (the image holder's bars, the strip slices).
struct DiagramPictures {
    QImage greenSlice;      // one column of the strip, green
    QImage redSlice;        // one column of the strip, red
    QImage physicalBar;     // 13x50 red shaded bar
    QImage emotionalBar;    // 13x50 blue shaded bar
    QImage intellectualBar; // 13x50 green shaded bar
};

// Everything DrawDiagram reads besides the pictures.
struct DiagramInput {
    int32_t t0 = 0;               // day count of the first day (left edge)
    Date date;                    // the current date, the diagram's first day
    bool weekStartsMonday = true; // nSWeek 0
    uint32_t background = 0;      // cDIAGR
    uint32_t grid = 0x828282;     // cGRID
    bool average = true;          // bAver
    bool criticalDays = true;     // bCritDays
    std::array<bool, 6> shown{true, true, true, false, false, false}; // in CycleKind order
    bool operator==(const DiagramInput&) const = default;
};

struct DiagramOutput {
    std::array<int, 6> values{};      // the day's values in CycleKind order, as the labels show
    std::array<int, 4> weekOffsets{}; // day offsets of the four labelled week lines
    bool fifthWeekLine = false;
    int monthLines = 0; // month lines drawn (0..2)
};

// Week-line offsets: the first week start strictly after `date`, then every 7 days.
std::array<int, 4> WeekLineOffsets(const Date& date, bool weekStartsMonday);
// x of a week line (and of a month line) at a day offset; the labels sit at offset + 61.
inline int WeekLineX(int offset) {
    return int(double(offset) * kDiagramWidth / kDiagramDays + 1);
}
inline int WeekLabelX(int offset) {
    return int(double(offset) * kDiagramWidth / kDiagramDays + 62);
}

// The three primary sines at every device column of the diagram, t = t0 + 30 * x / W taken in
// single precision. One table serves every curve, the strip and the critical marks of a refresh.
class ColumnSines {
public:
    void compute(int32_t t0, int width, int ratio);
    double sine(CycleKind primary, int column) const { return m_sines[int(primary)][column]; }
    int columns() const { return m_columns; } // device columns 0..columns inclusive
    int ratio() const { return m_ratio; }
    int32_t t0() const { return m_t0; }

private:
    std::array<std::vector<double>, 3> m_sines;
    int m_columns = 0;
    int m_ratio = 1;
    int32_t m_t0 = 0;
};

// Reusable point storage of one polyline.
struct CurvePoints {
    std::vector<int> x, y;
};

// The single routines, drawing into a canvas over a buffer of the diagram's logical size.
// The device pixels per logical pixel the diagrams draw at: a whole number, at least 1.
int DiagramPixelRatio(qreal devicePixelRatio);
// A diagram buffer of the logical size at that ratio; its pixels are not yet set.
QImage MakeDiagramImage(int width, int height, int ratio);

void DrawDayGrid(PixelCanvas& canvas, int width, int height, uint32_t colour);
// `dot` > 0 draws the curve dotted, `dot` device pixels lit in every 2 * `dot`.
int DrawCycleCurve(bool draw, int penWidth, PixelCanvas& canvas, uint32_t colour, CycleKind primary,
                   int amplitude, const ColumnSines& sines, CurvePoints& points, int dot = 0);
int DrawDerivedCurve(bool draw, PixelCanvas& canvas, CycleKind derived, uint32_t colour,
                     int amplitudeA, int amplitudeB, const ColumnSines& sines, CurvePoints& points);
void DrawAverageCurve(PixelCanvas& canvas, const ColumnSines& sines, CurvePoints& points);
void DrawBandStrip(QImage& strip, const QImage& greenSlice, const QImage& redSlice,
                   const ColumnSines& sines, uint32_t background);
void DrawCriticalMarks(QImage& bitmap, const ColumnSines& sines, uint32_t background, bool physical,
                       bool emotional, bool intellectual);
void DrawLeftEdge(PixelCanvas& canvas, int height, uint32_t colour);
void DrawStateBars(int32_t t, QImage& bars, const DiagramPictures& pictures, uint32_t lineColour,
                   uint32_t background);
// Bars of the cosine agreement of two profiles `dayDifference` days apart.
void DrawCompatibilityBars(int32_t dayDifference, QImage& bars, const DiagramPictures& pictures,
                           uint32_t lineColour, uint32_t background);

// The pair of periods a derived cycle averages (mastery 33 and 23, passion 28 and 23,
// wisdom 28 and 33).
std::array<CycleKind, 2> DerivedParts(CycleKind derived);

// Owns the three buffers and the point buffer; one Draw is the full refresh of the diagram
// area. Nothing is allocated per call once the buffers exist.
class DiagramRenderer {
public:
    // The buffers are drawn at a whole-number pixel ratio: a screen at 1.5 gets buffers at 2
    // that the window scales down smoothly.
    explicit DiagramRenderer(qreal devicePixelRatio = 1.0);
    void setDevicePixelRatio(qreal ratio);
    int devicePixelRatio() const { return m_ratio; }

    DiagramOutput Draw(const DiagramInput& input, const DiagramPictures& pictures);
    // All three buffers in the diagram's background colour (0x00BBGGRR): nobody to draw.
    void Clear(uint32_t background);
    // The bars alone, for the day panel while dragging.
    void DrawBars(int32_t t, const DiagramInput& input, const DiagramPictures& pictures);

    const QImage& diagram() const { return m_diagram; }
    const QImage& band() const { return m_band; }
    const QImage& bars() const { return m_bars; }

private:
    int m_ratio = 0;
    QImage m_diagram;
    QImage m_band;
    QImage m_bars;
    ColumnSines m_sines;
    CurvePoints m_points;
};

// The pictures of the picture library for a pixel ratio: the state bars and the strip slices
// "BARGRN1PX" and "BARRED1PX". Empty pictures and `error` set when a slice is missing.
DiagramPictures LoadDiagramPictures(qreal devicePixelRatio, QString* error = nullptr);

} // namespace vantrel
