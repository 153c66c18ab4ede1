#pragma once
// Shared helpers of the picture drawers: an image sized for a device pixel ratio that is painted
// in logical coordinates, and a few colour utilities.

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QSize>

namespace vantrel::pictures::detail {

// A transparent (or filled) image of logical size × dpr whose painters draw in logical units.
QImage makeCanvas(QSize logical, qreal dpr, const QColor& fill = Qt::transparent);

// A painter with antialiasing and smooth pixmap transforms switched on.
void prepare(QPainter& painter);

// Mixes a and b: t = 0 gives a, t = 1 gives b.
QColor mix(const QColor& a, const QColor& b, qreal t);

// Renders an SVG document (kept in the sources) into the rectangle of the painter's device.
void renderSvg(QPainter& painter, const QByteArray& svg, const QRectF& target);

} // namespace vantrel::pictures::detail
