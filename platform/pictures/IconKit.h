#pragma once
// Small drawing pieces shared by the 16 × 16 icons.

#include <QColor>
#include <QPainter>
#include <QPointF>
#include <QRectF>

namespace vantrel::pictures::detail {

// A round badge with a white plus, minus or cross.
enum class BadgeMark { Plus, Minus, Cross };
void paintBadge(QPainter& p, QPointF centre, qreal radius, const QColor& colour, BadgeMark mark);
// A magnifying glass whose lens is centred at centre.
void paintMagnifier(QPainter& p, QPointF centre, qreal radius);
// A shaded globe with meridians.
void paintGlobe(QPainter& p, QPointF centre, qreal radius);
// A gear wheel.
void paintGear(QPainter& p, QPointF centre, qreal radius, const QColor& colour);
// A database cylinder.
void paintCylinder(QPainter& p, const QRectF& box, const QColor& colour);
// A printer.
void paintPrinter(QPainter& p, const QRectF& box);
// A six-petal flower, the messenger's sign.
void paintFlower(QPainter& p, QPointF centre, qreal radius, const QColor& petals,
                 const QColor& heart, bool dashed = false);
// A vertical gradient brush from light to deep over the box.
QBrush shaded(const QRectF& box, const QColor& light, const QColor& deep);

} // namespace vantrel::pictures::detail
