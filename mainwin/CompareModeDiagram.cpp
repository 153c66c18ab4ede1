/*
 * Draws the pictures of compare mode into buffers that the window's controls show directly.
 * Setting the pixel ratio creates the buffers, and Draw then fills the diagram from back to front,
 * blackens the band and draws the bars from the difference of the two day counts. The sines and
 * curve points are scratch space, used again for each profile.
 */
#include "CompareModeDiagram.h"

#include "BgrColour.h"

namespace vantrel {

namespace {

QImage makeImage(int width, int height, int ratio) {
    QImage image = MakeDiagramImage(width, height, ratio);
    image.fill(Qt::black);
    return image;
}

constexpr uint32_t kLime = 0x00FF00;
constexpr uint32_t kRed = 0x0000FF;
constexpr uint32_t kSkyBlue = 0xFFD200; // red 0, green 210, blue 255

} // namespace

CompareDiagram::CompareDiagram(qreal devicePixelRatio) {
    setDevicePixelRatio(devicePixelRatio);
}

void CompareDiagram::setDevicePixelRatio(qreal devicePixelRatio) {
    const int ratio = DiagramPixelRatio(devicePixelRatio);
    // m_ratio starts at 0, so the constructor's call gets past this test and creates the buffers.
    // Later calls with the same ratio keep the pictures already drawn.
    if (ratio == m_ratio)
        return;
    m_ratio = ratio;
    m_diagram = makeImage(kDiagramWidth, kDiagramHeight, ratio);
    m_band = makeImage(kDiagramWidth, kBandHeight, ratio);
    m_bars = makeImage(kBarsWidth, kBarsHeight, ratio);
    m_blank = makeImage(kBarsWidth, kBarsHeight, ratio);
    // Room for one point per device pixel column and one more, reserved once so that redrawing
    // need not allocate.
    m_points.x.reserve(kDiagramWidth * ratio + 1);
    m_points.y.reserve(kDiagramWidth * ratio + 1);
}

// Intellectual, physical and emotional, in this order, with pen width 1 and no value label.
void CompareDiagram::drawCurves(PixelCanvas& canvas, int32_t t0, int dot) {
    // The three curves share these sines, which hold one profile's day count at a time; they must
    // be computed before the curves are drawn.
    m_sines.compute(t0, kDiagramWidth, m_ratio);
    const std::pair<CycleKind, uint32_t> curves[] = {{CycleKind::Intellectual, kLime},
                                                     {CycleKind::Physical, kRed},
                                                     {CycleKind::Emotional, kSkyBlue}};
    for (const auto& [kind, colour] : curves)
        DrawCycleCurve(true, 1, canvas, colour, kind, kAmplitude, m_sines, m_points, dot);
}

void CompareDiagram::Draw(const CompareDiagramInput& in, const DiagramPictures& pictures) {
    PixelCanvas canvas(m_diagram);
    canvas.fillRect(0, 0, kDiagramWidth, kDiagramHeight, bgrColour(in.background).rgb());
    DrawDayGrid(canvas, kDiagramWidth, kDiagramHeight, in.grid);
    // The partner's dotted curves first, so the first profile's lie on top of them.
    drawCurves(canvas, in.partnerT0, m_ratio);
    drawCurves(canvas, in.firstT0, 0);
    DrawLeftEdge(canvas, kDiagramHeight, in.grid);
    m_band.fill(Qt::black);
    // The difference keeps its sign: day counts of 10000 and 9977 give 23, and swapped profiles
    // give -23.
    DrawCompatibilityBars(in.firstT0 - in.partnerT0, m_bars, pictures, in.grid, in.background);
}

} // namespace vantrel
