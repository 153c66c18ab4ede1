/*
 * A clickable colour box: setColour changes it silently, while a choice made in the dialog also
 * emits chosen.
 */
#include "ColourPanel.h"

#include "BgrColour.h"

#include <QColorDialog>
#include <QMouseEvent>

namespace vantrel {

ColourPanel::ColourPanel(const char* name, QWidget* parent, const QRect& geometry)
    : QFrame(parent) {
    setObjectName(QString::fromLatin1(name));
    setGeometry(geometry);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setAutoFillBackground(true);
    setCursor(Qt::PointingHandCursor);
    setColour(0);
}

void ColourPanel::setColour(int bgr) {
    // Keeps the 24 colour bits only, so -1 becomes 0xFFFFFF, white.
    m_colour = bgr & 0xFFFFFF;
    QPalette p = palette();
    p.setColor(QPalette::Window, bgrColour(uint32_t(m_colour)));
    setPalette(p);
}

void ColourPanel::mouseReleaseEvent(QMouseEvent* event) {
    QFrame::mouseReleaseEvent(event);
    // Releasing the button outside the box cancels the click, as on a push button.
    if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint()))
        return;
    QColorDialog dialog(bgrColour(uint32_t(m_colour)), this);
    dialog.setObjectName(QStringLiteral("ColorDialog1"));
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted || !dialog.selectedColor().isValid())
        return;
    const QColor c = dialog.selectedColor();
    // Red goes into the lowest byte: red 255, green 128, blue 0 gives 0x0080FF.
    setColour(c.red() | c.green() << 8 | c.blue() << 16);
    emit chosen(m_colour);
}

} // namespace vantrel
