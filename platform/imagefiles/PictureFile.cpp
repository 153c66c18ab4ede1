#include "PictureFile.h"

#include "AtomicSave.h"
#include "GifEncoder.h"
#include "MessageTexts.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageWriter>

namespace vantrel {

std::optional<PictureFormat> PictureFormatOf(const QString& path) {
    // Only the part after the last dot counts, so "chart.gif.PNG" is a PNG.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("gif"))
        return PictureFormat::Gif;
    if (suffix == QLatin1String("bmp"))
        return PictureFormat::Bmp;
    if (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg"))
        return PictureFormat::Jpeg;
    if (suffix == QLatin1String("png"))
        return PictureFormat::Png;
    return std::nullopt;
}

// This text goes into the error message of SavePicture; ".jpeg" is accepted as well but not
// listed.
QString PictureExtensions() {
    return QStringLiteral(".gif, .bmp, .jpg, .png");
}

static Result<QByteArray> encodeWithQt(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    // BMP and JPEG keep no alpha: the picture is an opaque screen capture.
    if (!writer.write(image.convertToFormat(QImage::Format_RGB32)))
        return Status::failure(writer.errorString());
    return bytes;
}

Result<QByteArray> EncodePicture(const QImage& image, PictureFormat format) {
    if (image.isNull())
        return Status::failure(QStringLiteral("the picture is empty"));
    switch (format) {
    case PictureFormat::Gif:
        return EncodeGif(image);
    case PictureFormat::Bmp:
        return encodeWithQt(image, "bmp");
    case PictureFormat::Jpeg:
        return encodeWithQt(image, "jpeg");
    case PictureFormat::Png:
        return encodeWithQt(image, "png");
    }
    // Reached only by a value outside the four enumerators, such as a cast integer.
    return Status::failure(QStringLiteral("unknown picture format"));
}

Status SavePicture(const QString& path, const QImage& image) {
    const std::optional<PictureFormat> format = PictureFormatOf(path);
    if (!format)
        return Status::failure(msg::PictureExtensionUnknown, {path, PictureExtensions()});
    const Result<QByteArray> bytes = EncodePicture(image, *format);
    if (!bytes)
        return Status::failure(msg::CannotSavePath, {path, bytes.phrase()});
    return saveWholeFile(path, *bytes);
}

} // namespace vantrel
