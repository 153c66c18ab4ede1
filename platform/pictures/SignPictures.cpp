// The sign pictures: SVG artwork rendered at the requested ratio.
#include "Canvas.h"
#include "Drawers.h"
#include "SignArtwork.h"

namespace vantrel::pictures::detail {

namespace {
// In each of the three callers the size equals the viewBox of the artwork, so one SVG unit covers
// one unit of the target rectangle. The ratio goes to makeCanvas alone; the rectangle stays 32 ×
// 32 whatever dpr is.
QImage render(const QByteArray& svg, QSize size, qreal dpr) {
    QImage image = makeCanvas(size, dpr);
    QPainter painter(&image);
    prepare(painter);
    renderSvg(painter, svg, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}
} // namespace

QImage drawZodiac(int sign, qreal dpr) {
    return render(zodiacSvg(sign), {32, 32}, dpr);
}
QImage drawAnimal(int animal, qreal dpr) {
    return render(animalSvg(animal), {64, 32}, dpr);
}
QImage drawElement(int element, qreal dpr) {
    return render(elementSvg(element), {15, 32}, dpr);
}

} // namespace vantrel::pictures::detail
