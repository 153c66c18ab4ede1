#pragma once
// The drawing routines behind VantrelLib and Pictures. Each draws a fresh image; callers cache.

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QString>

#include <functional>

namespace vantrel::pictures::detail {

// Returns the cached image for key, drawing it with draw the first time.
QImage cached(const QString& key, const std::function<QImage()>& draw);

// Moon of lunar day 1..30 (60 × 60). The southern picture is the northern one mirrored.
QImage drawMoon(int day, bool southern, qreal dpr);
// The moon disc alone, painted into an existing picture (the splash uses it).
void paintMoonDisc(QPainter& painter, QPointF centre, qreal radius, int day, bool southern);
// Share of the disc that is lit on lunar day 1..30, from 0 (new) to 1 (full).
double moonLitFraction(int day);

QImage drawHexLine(bool unbroken, qreal dpr); // 43 × 6
QImage drawStripSlice(bool green, qreal dpr); // 1 × 10

QImage drawZodiac(int sign, qreal dpr);     // 1..12, 32 × 32
QImage drawAnimal(int animal, qreal dpr);   // 1..12, 64 × 32
QImage drawElement(int element, qreal dpr); // 1..5, 15 × 32

QImage drawStateBar(int cycle, qreal dpr);
QRgb stateBarColour(int cycle, int column);
QImage drawGenderIcon(bool male, qreal dpr);
QImage drawFace(int level, qreal dpr);
QImage drawMatchScale(qreal dpr);

QImage drawToolIcon(int index, qreal dpr);
QImage drawSexImage(int index, qreal dpr);
QImage drawStatusImage(int index, qreal dpr);
QImage drawApplicationIcon(bool online, int size, qreal dpr);

QImage drawSplash(qreal dpr);
QImage drawProgressBead();
QImage drawViewerGrip(int width, qreal dpr);
QImage drawFlag(const QString& language, qreal dpr);

// Person figure used by several icons: head and shoulders inside the given box.
void paintPerson(QPainter& painter, const QRectF& box, const QColor& colour, bool female);

// Text in the built-in stroke letters (A-Z, 0-9, '.', ' '), left edge at origin.x, baseline at
// origin.y; capHeight is the height of a letter. Returns the width drawn.
qreal strokeTextWidth(const QString& text, qreal capHeight);
QPainterPath strokeTextPath(const QString& text, QPointF origin, qreal capHeight);

} // namespace vantrel::pictures::detail
