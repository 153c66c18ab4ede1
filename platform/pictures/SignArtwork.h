#pragma once
// SVG documents of the sign pictures, drawn by hand for their small sizes: every outline is a
// path, so no font is needed.

#include <QByteArray>

namespace vantrel::pictures::detail {

QByteArray zodiacSvg(int sign);     // 1 Capricorn .. 12 Sagittarius, viewBox 32 × 32
QByteArray animalSvg(int animal);   // 1 Rat .. 12 Boar, viewBox 64 × 32
QByteArray elementSvg(int element); // 1 Metal, 2 Water, 3 Wood, 4 Fire, 5 Earth, viewBox 15 × 32

} // namespace vantrel::pictures::detail
