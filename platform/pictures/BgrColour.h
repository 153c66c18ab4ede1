#pragma once
// Colours as the settings and the drawing code store them: 32-bit values laid out 0x00BBGGRR.
// The one conversion to and from QColor.

#include <QColor>

#include <cstdint>

namespace vantrel {

inline QColor bgrColour(uint32_t bgr) {
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}
inline uint32_t toBgr(const QColor& c) {
    return uint32_t(c.blue()) << 16 | uint32_t(c.green()) << 8 | uint32_t(c.red());
}

} // namespace vantrel
