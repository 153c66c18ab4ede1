/*
 * Draws a frame around the focused one of a given set of controls, as a child widget laid over
 * their window. Focus changes in the application and the target's own move and resize events both
 * lead to follow(), which picks the target, then places, shows or hides the ring. Painting only
 * strokes the edge of that geometry.
 */
#include "FocusRing.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>

namespace vantrel {

FocusRing::FocusRing(QWidget* window, const QList<QWidget*>& controls)
    : QWidget(window), m_controls(controls) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
    for (QWidget* control : m_controls)
        control->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { follow(now); });
}

bool FocusRing::eventFilter(QObject* watched, QEvent* event) {
    // The control moved or changed size (a layout, a change of language).
    if (watched == m_target && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        follow(m_target);
    return QWidget::eventFilter(watched, event);
}

void FocusRing::follow(QWidget* focused) {
    m_target = m_controls.contains(focused) ? focused : nullptr;
    if (!m_target) {
        hide();
        return;
    }
    // With kWidth 2 the margin is 3: 2 pixels for the stroke and 1 left free, so a 100 by 30
    // control gets a 106 by 36 ring.
    const int margin = kWidth + 1;
    // mapTo() is needed because a control may sit inside nested containers, where its own position
    // is not relative to the window.
    const QRect around(m_target->mapTo(parentWidget(), QPoint(0, 0)), m_target->size());
    setGeometry(around.adjusted(-margin, -margin, margin, margin));
    // Siblings created after the ring would otherwise be stacked above it.
    raise();
    show();
    update();
}

void FocusRing::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QPen pen(palette().color(QPalette::Active, QPalette::Highlight), kWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // A pen is centred on its path, so without this inset of 1 pixel the outer half of the stroke
    // would be clipped.
    const qreal half = kWidth / 2.0;
    painter.drawRect(QRectF(rect()).adjusted(half, half, -half, -half));
}

} // namespace vantrel
