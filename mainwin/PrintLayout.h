#pragma once
// The printed page of the main window's picture: a title band with the product title, the
// picture at its natural size (96 pixels to the inch) and a footer with the date and time of
// printing. US Letter, portrait, 10 mm margins unless the user chose another page. Drawn on
// any paged device (a printer, its preview, a PDF writer); no widgets.
//
//   +-- margin 10 mm ------------------------------+
//   |           Vantrel 5.07   (title, 10.58 mm)   |
//   |    [picture 149.75 x 107.95 mm at 23.02, 4.23]  (detail, 154.78 mm)
//   |                                              |
//   |                          date time (footer)  |
//   +----------------------------------------------+

#include "Result.h"

#include <QByteArray>
#include <QDateTime>
#include <QImage>
#include <QPageLayout>
#include <QString>

class QPainter;
class QPagedPaintDevice;

namespace vantrel {

struct PrintedPicture {
    QString title;     // labTitle
    QImage picture;    // QRImage1
    QDateTime printed; // QRSysData1
};

// Letter, portrait, 10 mm on every side.
QPageLayout DefaultPrintPageLayout();

// Draws the page with the painter open on device, whose origin is the corner inside the
// margins.
void PaintPrintedPicture(QPainter& painter, const QPagedPaintDevice& device,
                         const PrintedPicture& page);

// The page as a one-page PDF document in memory.
Result<QByteArray> PrintedPicturePdf(const PrintedPicture& page);

} // namespace vantrel
