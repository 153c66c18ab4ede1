#pragma once
// Drawing primitives shared by the windows: the two-colour gradient that paints the window
// backgrounds, the blending of a dark-backed icon onto a solid colour, and a busy wait.
// Colours are 0x00BBGGRR values as the settings store them.

#include "BgrColour.h"

#include <QImage>

#include <cstdint>

namespace vantrel {

// Paints the whole image with a linear gradient. With `single` one gradient runs from colour 2
// at the top (vertical) or left edge to colour 1 at the far edge; without it the gradient is
// mirrored: colour 2 at both edges, colour 1 in the middle. `swap` exchanges the colours first.
// Works in device pixels, so a high-density image gets a smooth gradient of its own.
void GradientFill(QImage& image, uint32_t colour1, uint32_t colour2, bool single, bool swap,
                  bool vertical);

// Copies `picture` onto `target` (same size or larger): pixels whose red, green and blue are
// all at most `threshold` become a shadow of `colour` (black leaves the colour unchanged),
// brighter pixels are copied as they are.
void BlendOnColour(const QImage& picture, uint32_t colour, QImage& target, int threshold);

// Waits `milliseconds` by polling a monotonic clock, without processing events.
void BusyWait(int milliseconds);

} // namespace vantrel
