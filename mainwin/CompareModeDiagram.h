#pragma once
// The pictures of compare mode: both profiles' three primary curves in one 30-day diagram (the
// partner's dotted, the first profile's solid on top of them), a black status band and the
// compatibility bars of their distance. Each buffer is drawn whole, then the window copies it.

#include "Ugraph.h"

#include <QImage>

#include <cstdint>

namespace vantrel {

struct CompareDiagramInput {
    int32_t firstT0 = 0;   // the first profile's day count today
    int32_t partnerT0 = 0; // the partner's
    uint32_t background = 0;
    uint32_t grid = 0x828282;
};

class CompareDiagram {
public:
    explicit CompareDiagram(qreal devicePixelRatio = 1.0);
    void setDevicePixelRatio(qreal ratio);

    void Draw(const CompareDiagramInput& input, const DiagramPictures& pictures);

    const QImage& diagram() const { return m_diagram; }
    const QImage& band() const { return m_band; }   // all black in compare mode
    const QImage& bars() const { return m_bars; }   // the compatibility bars
    const QImage& blank() const { return m_blank; } // the cleared state bars

private:
    void drawCurves(PixelCanvas& canvas, int32_t t0, int dot);

    int m_ratio = 0;
    QImage m_diagram;
    QImage m_band;
    QImage m_bars;
    QImage m_blank;
    ColumnSines m_sines;
    CurvePoints m_points;
};

} // namespace vantrel
