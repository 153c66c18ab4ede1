#pragma once
// Encodes a picture as a GIF file in memory (GIF89a, one image, no transparency). A picture of
// at most 256 colours keeps them exactly; a richer one is reduced to a 256-colour palette.

#include "Result.h"

#include <QByteArray>
#include <QImage>

namespace vantrel {

Result<QByteArray> EncodeGif(const QImage& image);

} // namespace vantrel
