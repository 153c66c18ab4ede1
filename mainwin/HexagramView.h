#pragma once
// The I-Ching hexagram of the day in the current-date group: HexPanel1 with the picture
// HexImage1, drawn from the six lines of a day count into a buffer of the screen's pixel
// ratio. The picture names its description page for the readings.

#include <QImage>
#include <QObject>

#include <cstdint>

class QWidget;

namespace vantrel {

class ImageControl;

class HexagramView : public QObject {
    Q_OBJECT
public:
    // The panel goes onto parent at its design place.
    HexagramView(QWidget* parent, QObject* owner);

    QWidget* panel() const { return HexPanel1; }
    ImageControl* image() const { return HexImage1; }
    void draw(int32_t dayCount, int pixelRatio);

private:
    QWidget* HexPanel1 = nullptr;
    ImageControl* HexImage1 = nullptr;
    QImage m_buffer;
};

} // namespace vantrel
