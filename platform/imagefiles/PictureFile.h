#pragma once
// Saving a picture as a file whose extension names its format: .gif, .bmp, .jpg (or .jpeg) and
// .png, letter case ignored. The picture is encoded in memory first and the file is replaced
// atomically, so a failed or cancelled write leaves no file and no partial file behind.

#include "Result.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <optional>

namespace vantrel {

enum class PictureFormat { Gif, Bmp, Jpeg, Png };

// The format an extension names, or nothing for another extension (or none).
std::optional<PictureFormat> PictureFormatOf(const QString& path);
// The extensions the formats are saved with, in the order ".gif, .bmp, .jpg, .png".
QString PictureExtensions();

// The file's bytes in the format (JPEG at the writer's default quality).
Result<QByteArray> EncodePicture(const QImage& image, PictureFormat format);

// Writes the picture to path in the format its extension names. Messages name the file and the
// reason: "Cannot save PATH: <reason>".
Status SavePicture(const QString& path, const QImage& image);

} // namespace vantrel
