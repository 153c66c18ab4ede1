#pragma once
// VantrelLib: the named picture store of the program.
//
// Callers ask for a picture by its resource name ("M7N", "HEXLINE1", "ZODIAC12" ...) and a
// device pixel ratio; the store draws it once at logical size × ratio, marks the image with that
// ratio (so a QPainter or a QLabel places it at its logical size) and keeps it for later calls.
// A name the store lacks gives no image and the error text "Resource NAME not found".
// Everything is drawn with QPainter or from SVG kept in the sources; no font is needed.
//
// Names and logical sizes:
//   "M1N" ... "M30N", "M1S" ... "M30S"   moon of the lunar day, northern / southern sky, 60 × 60
//   "HEXLINE1", "HEXLINE0"               unbroken / broken hexagram line, 43 × 6
//   "BARGRN1PX", "BARRED1PX"             one-pixel slices of the status strip, 1 × 10
//   "ZODIAC1" ... "ZODIAC12"             western signs (1 = Capricorn), 32 × 32
//   "ANIMAL1" ... "ANIMAL12"             Chinese animals (1 = Rat), 64 × 32
//   "ELEMENT1" ... "ELEMENT5"            Chinese elements (1 = Metal), 15 × 32
// Numbers are decimal without leading zeros; names are matched exactly (case matters).
// Safe to call from any thread.

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

namespace vantrel {

// An image, or the reason there is none.
struct PictureResult {
    std::optional<QImage> image;
    QString error;
    explicit operator bool() const { return image.has_value(); }
};

class VantrelLib {
public:
    // The picture of that name drawn for the ratio (1 and 2 are the usual ones; any ratio from
    // 0.5 to 8 is drawn). Fails with "Resource NAME not found" for an unknown name.
    static PictureResult picture(const QString& name, qreal devicePixelRatio = 1.0);
    // The logical size of a named picture, or nothing for an unknown name.
    static std::optional<QSize> logicalSize(const QString& name);
    // Every name the store answers, in the order of the table above.
    static QStringList names();
    // The error text for a name the store lacks.
    static QString notFoundMessage(const QString& name);
};

} // namespace vantrel
