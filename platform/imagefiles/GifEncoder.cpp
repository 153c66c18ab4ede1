/*
 * Turns a picture into GIF bytes through giflib, without touching a file. The pixels are first
 * converted to palette indices, by an exact count of the colours or, when there are too many, by
 * giflib's reduction. EncodeGif then pads the palette, writes screen, image and lines in the order
 * the format needs, and collects the output through a callback that appends to a QByteArray.
 */
#include "GifEncoder.h"

#include <gif_lib.h>

#include <array>
#include <vector>

namespace vantrel {

namespace {

// giflib calls this for its output and takes a return value other than size as a write error.
// UserData is the QByteArray given to EGifOpen, which must outlive the encoder.
int appendToBuffer(GifFileType* gif, const GifByteType* bytes, int size) {
    static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(bytes), size);
    return size;
}

struct IndexedPicture {
    std::vector<GifByteType> indices;
    std::vector<GifColorType> palette;
};

// The picture's own colours when there are at most 256 of them; empty otherwise.
bool exactPalette(const QImage& rgb, IndexedPicture& out) {
    // Open addressing over a table twice the palette's size; a colour is 24 bits, so
    // 0xFFFFFFFF marks a free slot.
    constexpr std::size_t kSlots = 512;
    std::array<uint32_t, kSlots> keys;
    std::array<uint8_t, kSlots> values{};
    keys.fill(0xFFFFFFFFu);
    out.indices.resize(std::size_t(rgb.width()) * std::size_t(rgb.height()));
    std::size_t at = 0;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            // Dropping the top byte keeps a colour from ever equaling the free-slot mark.
            const uint32_t colour = line[x] & 0xFFFFFFu;
            // The product wraps at 32 bits and the shift leaves its top 9 bits, a slot from 0 to
            // 511: colour 0 lands in slot 0, colour 1 in 316, colour 2 in 120. A collision moves
            // on to the next slot, and since at most 256 of the 512 are taken, the search always
            // ends.
            std::size_t slot = (colour * 2654435761u) >> 23 & (kSlots - 1);
            while (keys[slot] != colour && keys[slot] != 0xFFFFFFFFu)
                slot = (slot + 1) & (kSlots - 1);
            if (keys[slot] == 0xFFFFFFFFu) {
                // The 257th distinct colour ends the attempt, leaving a full palette and partly
                // filled indices in out; the caller falls back to reducedPalette, which overwrites
                // both.
                if (out.palette.size() == 256)
                    return false;
                keys[slot] = colour;
                values[slot] = uint8_t(out.palette.size());
                out.palette.push_back({GifByteType(qRed(colour)), GifByteType(qGreen(colour)),
                                       GifByteType(qBlue(colour))});
            }
            out.indices[at++] = values[slot];
        }
    }
    return true;
}

// A 256-colour palette chosen by giflib's median cut.
Status reducedPalette(const QImage& rgb, IndexedPicture& out) {
    const std::size_t count = std::size_t(rgb.width()) * std::size_t(rgb.height());
    std::vector<GifByteType> red(count), green(count), blue(count);
    std::size_t at = 0;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x, ++at) {
            red[at] = GifByteType(qRed(line[x]));
            green[at] = GifByteType(qGreen(line[x]));
            blue[at] = GifByteType(qBlue(line[x]));
        }
    }
    // giflib reads the wanted size here and may lower it; the palette stays at 256 entries, the
    // unused ones black.
    int size = 256;
    out.palette.assign(256, GifColorType{0, 0, 0});
    out.indices.resize(count);
    if (GifQuantizeBuffer(unsigned(rgb.width()), unsigned(rgb.height()), &size, red.data(),
                          green.data(), blue.data(), out.indices.data(),
                          out.palette.data()) != GIF_OK)
        return Status::failure(QStringLiteral("the colours could not be reduced to 256"));
    return Status::success();
}

QString gifError(int code) {
    const char* text = GifErrorString(code);
    return text ? QString::fromLatin1(text) : QStringLiteral("GIF error %1").arg(code);
}

} // namespace

Result<QByteArray> EncodeGif(const QImage& image) {
    if (image.isNull() || image.width() > 65535 || image.height() > 65535)
        return Status::failure(QStringLiteral("a GIF picture is 1 to 65535 pixels wide and high"));
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    IndexedPicture picture;
    if (!exactPalette(rgb, picture)) {
        picture.palette.clear();
        if (Status s = reducedPalette(rgb, picture); !s)
            return s;
    }
    // The colour table of a GIF holds a power of two entries, at least two.
    int bits = 1;
    // Finds the smallest sufficient power of two: 1 or 2 colours give 1 bit, 5 give 3 bits and a
    // table of 8, 256 give 8 bits. The added entries are black and no pixel refers to them.
    while ((1 << bits) < int(picture.palette.size()))
        ++bits;
    picture.palette.resize(std::size_t(1) << bits, GifColorType{0, 0, 0});

    QByteArray bytes;
    int error = 0;
    GifFileType* gif = EGifOpen(&bytes, appendToBuffer, &error);
    if (!gif)
        return Status::failure(gifError(error));
    ColorMapObject* map = GifMakeMapObject(1 << bits, picture.palette.data());
    bool ok = map && EGifPutScreenDesc(gif, rgb.width(), rgb.height(), bits, 0, map) == GIF_OK &&
              EGifPutImageDesc(gif, 0, 0, rgb.width(), rgb.height(), false, nullptr) == GIF_OK;
    for (int y = 0; ok && y < rgb.height(); ++y)
        ok = EGifPutLine(gif, picture.indices.data() + std::size_t(y) * std::size_t(rgb.width()),
                         rgb.width()) == GIF_OK;
    // Read before closing, because EGifCloseFile frees gif and the code with it.
    const int lastError = gif->Error;
    GifFreeMapObject(map);
    int closeError = 0;
    // The close comes first in the condition so that it runs even after a failed write. It also
    // writes the end of the file, so its own failure counts, but an earlier error takes precedence
    // in the message.
    if (EGifCloseFile(gif, &closeError) != GIF_OK && ok) {
        ok = false;
        error = closeError;
    } else if (!ok) {
        error = lastError;
    }
    if (!ok)
        return Status::failure(gifError(error));
    return bytes;
}

} // namespace vantrel
