// A few capital letters and digits as strokes, so the splash needs no installed font.
// Each glyph is a set of polylines on a 4 × 6 grid (y down, baseline at 6).
#include "Drawers.h"

#include <QHash>
#include <QPainterPath>
#include <QPainterPathStroker>

#include <initializer_list>
#include <vector>

namespace vantrel::pictures::detail {

namespace {

using Line = std::vector<QPointF>;
using Glyph = std::vector<Line>;

// The lambda fills the table on the first call, and later calls share it by reference. C++ runs
// the setup of a local static once even when several threads arrive together.
const QHash<QChar, Glyph>& glyphs() {
    static const QHash<QChar, Glyph> table = [] {
        QHash<QChar, Glyph> t;
        auto add = [&](char c, std::initializer_list<std::initializer_list<QPointF>> lines) {
            Glyph g;
            for (const auto& l : lines)
                g.emplace_back(l);
            t.insert(QLatin1Char(c), g);
        };
        // Repeating the first point closes the loop. O and 0 both use this list, so a change here
        // alters both.
        const std::initializer_list<QPointF> ring = {{1, 0}, {3, 0}, {4, 1}, {4, 5}, {3, 6},
                                                     {1, 6}, {0, 5}, {0, 1}, {1, 0}};
        add('A', {{{0, 6}, {2, 0}, {4, 6}}, {{0.7, 4}, {3.3, 4}}});
        add('B', {{{0, 3}, {0, 0}, {3, 0}, {4, 0.8}, {4, 2.2}, {3, 3}, {0, 3}},
                  {{0, 3}, {3.2, 3}, {4, 3.8}, {4, 5.2}, {3.2, 6}, {0, 6}, {0, 3}}});
        add('E', {{{4, 0}, {0, 0}, {0, 6}, {4, 6}}, {{0, 3}, {3, 3}}});
        add('H', {{{0, 0}, {0, 6}}, {{4, 0}, {4, 6}}, {{0, 3}, {4, 3}}});
        add('I', {{{2, 0}, {2, 6}}, {{1, 0}, {3, 0}}, {{1, 6}, {3, 6}}});
        add('L', {{{0, 0}, {0, 6}, {4, 6}}});
        add('M', {{{0, 6}, {0, 0}, {2, 3.5}, {4, 0}, {4, 6}}});
        add('N', {{{0, 6}, {0, 0}, {4, 6}, {4, 0}}});
        add('O', {ring});
        add('R', {{{0, 6}, {0, 0}, {3, 0}, {4, 1}, {4, 2}, {3, 3}, {0, 3}}, {{2, 3}, {4, 6}}});
        add('S', {{{4, 1},
                   {3, 0},
                   {1, 0},
                   {0, 1},
                   {0, 2},
                   {1, 3},
                   {3, 3},
                   {4, 4},
                   {4, 5},
                   {3, 6},
                   {1, 6},
                   {0, 5}}});
        add('T', {{{0, 0}, {4, 0}}, {{2, 0}, {2, 6}}});
        add('V', {{{0, 0}, {2, 6}, {4, 0}}});
        add('Y', {{{0, 0}, {2, 3}, {4, 0}}, {{2, 3}, {2, 6}}});
        add('0', {ring});
        add('5', {{{4, 0}, {0.3, 0}, {0, 2.8}, {3, 2.6}, {4, 3.6}, {4, 5}, {3, 6}, {0, 6}}});
        add('7', {{{0, 0}, {4, 0}, {1.5, 6}}});
        // A very short segment, because a polyline of one point would give a moveTo and nothing to
        // stroke. With round caps the 0.4 unit line comes out as a dot.
        add('.', {{{1.8, 5.9}, {2.2, 5.9}}});
        return t;
    }();
    return table;
}

// Grid units from one glyph's left edge to the next: 5.6 is a 4 unit glyph plus a 1.6 gap.
qreal advance(QChar c) {
    return c == QLatin1Char('.') ? 3.0 : (c == QLatin1Char(' ') ? 3.5 : 5.6);
}

} // namespace

// The gap after the last character is taken off: "HI" at cap height 6 gives 5.6 + 5.6 - 1.6 = 9.6.
// Without the empty check the result would be negative.
qreal strokeTextWidth(const QString& text, qreal capHeight) {
    qreal units = 0;
    for (const QChar c : text)
        units += advance(c);
    return text.isEmpty() ? 0 : (units - 1.6) * capHeight / 6;
}

// origin is the left end of the baseline: grid y 6 lands on origin.y() and grid y 0 one capHeight
// above it. The result is an outline to fill, not a centre line to stroke.
QPainterPath strokeTextPath(const QString& text, QPointF origin, qreal capHeight) {
    const qreal unit = capHeight / 6;
    QPainterPath centre;
    qreal x = origin.x();
    for (const QChar c : text) {
        // Lower case is drawn as capitals. A character without a glyph draws nothing but still
        // advances x, which keeps the path in step with strokeTextWidth.
        const auto it = glyphs().constFind(c.toUpper());
        if (it != glyphs().constEnd()) {
            for (const Line& line : *it) {
                for (size_t i = 0; i < line.size(); ++i) {
                    const QPointF p(x + line[i].x() * unit,
                                    origin.y() - capHeight + line[i].y() * unit);
                    i == 0 ? centre.moveTo(p) : centre.lineTo(p);
                }
            }
        }
        x += advance(c) * unit;
    }
    // The outline of strokes about a seventh of the letter height thick.
    QPainterPathStroker stroker;
    stroker.setWidth(capHeight / 7);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    // Crossing strokes, as in A, give overlapping outlines; simplified() merges them into one
    // shape.
    return stroker.createStroke(centre).simplified();
}

} // namespace vantrel::pictures::detail
