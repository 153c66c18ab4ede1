/*
 * Paints one page with a title band, a picture box and a dated footer, and can render it as a PDF
 * in memory. Positions are kept in millimetres and converted with the device's own resolution, so
 * the painting does not depend on one output. PrintedPicturePdf prepares the writer and hands its
 * painter to PaintPrintedPicture.
 */
#include "PrintLayout.h"

#include <QBuffer>
#include <QLocale>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace vantrel {

namespace {

// The bands and boxes, in millimetres from the corner inside the margins.
constexpr double kTitleBandHeight = 10.58;
constexpr double kPictureLeft = 23.02;
constexpr double kPictureTop = kTitleBandHeight + 4.23;
constexpr double kPictureWidth = 149.75;
constexpr double kPictureHeight = 107.95;
constexpr double kFooterBandHeight = 12.96;
constexpr double kDateLeft = 144.73;
constexpr double kDateWidth = 27.78;
constexpr double kDateHeight = 5.0;
constexpr double kScreenDpi = 96.0;

} // namespace

QPageLayout DefaultPrintPageLayout() {
    return QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                       QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
}

void PaintPrintedPicture(QPainter& painter, const QPagedPaintDevice& device,
                         const PrintedPicture& page) {
    const double dpiX = device.logicalDpiX(), dpiY = device.logicalDpiY();
    // An inch is 25.4 mm: at 300 dpi the title band's 10.58 mm becomes about 125 units.
    auto x = [&](double mm) { return mm * dpiX / 25.4; };
    auto y = [&](double mm) { return mm * dpiY / 25.4; };
    const QRectF area = QRectF(QPointF(0, 0), QSizeF(device.width(), device.height()));

    painter.save();
    // Title band: bold 16 pt, centred, on white.
    const QRectF titleBand(0, 0, area.width(), y(kTitleBandHeight));
    painter.fillRect(titleBand, Qt::white);
    QFont title(QStringLiteral("Arial"));
    title.setPointSizeF(16);
    title.setBold(true);
    painter.setFont(title);
    painter.setPen(Qt::black);
    painter.drawText(titleBand, Qt::AlignCenter, page.title);

    // Detail band: the picture at its natural size, neither stretched nor centred; what does
    // not fit the box is cut off.
    const QRectF box(x(kPictureLeft), y(kPictureTop), x(kPictureWidth), y(kPictureHeight));
    if (!page.picture.isNull()) {
        // Each picture pixel counts as 1/96 inch whatever the device, so the box takes about 566
        // by 408 pixels; a picture 960 pixels wide loses its right part.
        const QSizeF natural(page.picture.width() * dpiX / kScreenDpi,
                             page.picture.height() * dpiY / kScreenDpi);
        painter.setClipRect(box);
        painter.drawImage(QRectF(box.topLeft(), natural), page.picture);
        // The footer lies outside the box on the default page and would vanish if the clip stayed
        // on.
        painter.setClipping(false);
    }

    // Footer band at the bottom of the printable area: the date and time, right-aligned.
    QFont footer(QStringLiteral("Arial"));
    footer.setPointSizeF(10);
    painter.setFont(footer);
    const double footerTop = area.height() - y(kFooterBandHeight);
    // TextDontClip lets a date wider than 27.78 mm run out of its box instead of being cut.
    painter.drawText(QRectF(x(kDateLeft), footerTop, x(kDateWidth), y(kDateHeight)),
                     Qt::AlignRight | Qt::AlignVCenter | Qt::TextDontClip,
                     QLocale().toString(page.printed, QLocale::ShortFormat));
    painter.restore();
}

Result<QByteArray> PrintedPicturePdf(const PrintedPicture& page) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // The inner block ends the writer's life before the bytes are returned. The painter is
        // declared after the writer, so it is destroyed first, also on the failure returns.
        QPdfWriter writer(&buffer);
        // Layout and resolution are set before painting begins, because PaintPrintedPicture takes
        // its scale and page size from the writer.
        writer.setPageLayout(DefaultPrintPageLayout());
        writer.setResolution(300);
        writer.setTitle(page.title);
        writer.setCreator(page.title);
        QPainter painter;
        if (!painter.begin(&writer))
            return Status::failure(QStringLiteral("the PDF page could not be started"));
        PaintPrintedPicture(painter, writer, page);
        if (!painter.end())
            return Status::failure(QStringLiteral("the PDF page could not be finished"));
    }
    return bytes;
}

} // namespace vantrel
