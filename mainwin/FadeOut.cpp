/*
 * Darkens copies of the controls' pictures step by step and shows each step, holding the caller
 * until the fade ends.
 */
#include "FadeOut.h"

#include "Gradfill.h"
#include "ImageControl.h"

#include <QCoreApplication>
#include <QImage>

namespace vantrel {

void FadeOut(const QList<ImageControl*>& controls) {
    QList<QImage> pictures;
    for (ImageControl* control : controls)
        pictures << control->image().convertToFormat(QImage::Format_RGB888);
    // 64 steps: every colour byte above 4 loses 4, so the pictures sink toward black.
    for (int step = 0; step < 64; ++step) {
        for (qsizetype k = 0; k < controls.size(); ++k) {
            QImage& picture = pictures[k];
            for (int y = 0; y < picture.height(); ++y) {
                uchar* row = picture.scanLine(y);
                // RGB888 has three bytes a pixel. A byte of 10 goes to 6, then 2, and stays there;
                // 255 reaches 3 after 63 steps.
                for (int x = 0; x < picture.width() * 3; ++x)
                    if (row[x] > 4)
                        row[x] -= 4;
            }
            controls[k]->setImage(picture);
            controls[k]->repaint();
        }
        QCoreApplication::processEvents();
        BusyWait(5);
    }
}

} // namespace vantrel
