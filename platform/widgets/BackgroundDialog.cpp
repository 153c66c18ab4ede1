/*
 * Paints the picture stretched to the dialog's current size, or leaves painting to QDialog.
 */
#include "BackgroundDialog.h"

#include <QPainter>

namespace vantrel {

void BackgroundDialog::paintEvent(QPaintEvent* event) {
    if (m_background.isNull())
        return QDialog::paintEvent(event);
    QPainter painter(this);
    painter.drawImage(rect(), m_background);
}

} // namespace vantrel
