/*
 * Paints the line pictures of a day count's hexagram into one buffer that HexImage1 shows, made
 * anew only when the pixel ratio changes.
 */
#include "HexagramView.h"

#include "ImageControl.h"
#include "SkyPictures.h"
#include "Umoon.h"
#include "VantrelLib.h"

#include <QFrame>
#include <QPainter>

namespace vantrel {

HexagramView::HexagramView(QWidget* parent, QObject* owner) : QObject(owner) {
    auto* frame = new QFrame(parent);
    frame->setObjectName(QStringLiteral("HexPanel1"));
    frame->setGeometry(20, 57, 47, 60);
    HexPanel1 = frame;
    HexImage1 = new ImageControl(QStringLiteral("HexImage1"), HexPanel1, {1, 1, 45, 58});
}

void HexagramView::draw(int32_t dayCount, int ratio) {
    if (m_buffer.isNull() || int(m_buffer.devicePixelRatio()) != ratio) {
        m_buffer = QImage(45 * ratio, 58 * ratio, QImage::Format_RGB32);
        // With the ratio set, painting keeps to design units: at ratio 2 the buffer has 90 x 116
        // pixels, still addressed as 45 x 58.
        m_buffer.setDevicePixelRatio(ratio);
        HexImage1->showBuffer(&m_buffer);
    }
    m_buffer.fill(Qt::black);
    const QString lines = HexagramOf(dayCount);
    QPainter p(&m_buffer);
    // Lines count from 1, the string from 0. A shorter string draws fewer lines, and a missing
    // picture leaves its place black.
    for (int j = 1; j <= 6 && j <= lines.size(); ++j) {
        const PictureResult picture =
            VantrelLib::picture(HexagramLinePictureName(lines.at(j - 1)), ratio);
        if (picture)
            p.drawImage(QPointF(kHexagramLineX, hexagramLineY(j)), *picture.image);
    }
    p.end();
    HexImage1->setProperty(kDescriptionPageKey, HexagramPageName(ReversedHexagram(lines)));
    HexImage1->update();
}

} // namespace vantrel
