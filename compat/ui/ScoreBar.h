#pragma once
// A score drawn as a bar: a piece of the red-to-yellow-to-green scale from the row's zero line,
// to the right for a positive score and to the left for a negative one, half a pixel a point.
// The comparison panel of the main window and the ICQ details window draw their rows with it.

#include <QImage>

#include <cstdint>

namespace vantrel {

class ImageControl;

// Places `bar` (10 pixels high, its y kept) for `value` against the zero line at zeroX and
// gives it its piece of `scale` (the 100 × 10 match scale); a score of 0 or -1 hides it. Values
// past ±100 stop at the scale's end.
void DrawScoreBar(ImageControl* bar, int32_t value, int zeroX, const QImage& scale);

} // namespace vantrel
