/*
 * Shows a picture in a widget and reports mouse and key input as signals. setImage, showBuffer and
 * clear choose the picture and ask for a repaint; paintEvent draws what image() returns.
 * setClickableByKeyboard turns on the key side, which makes clicked() available from the keyboard
 * and adds a focus frame.
 */
#include "ImageControl.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace vantrel {

namespace {

// A picture reads as a graphic, not as a blank filler; its name, description, focus and keys
// stay the widget's own.
QAccessibleInterface* imageControlFactory(const QString& className, QObject* object) {
    // Null for any other object or class name lets Qt go on to its other factories.
    if (auto* image = qobject_cast<ImageControl*>(object);
        image && className == QLatin1String(ImageControl::staticMetaObject.className()))
        return new QAccessibleWidget(image, QAccessible::Graphic);
    return nullptr;
}

} // namespace

ImageControl::ImageControl(const QString& name, QWidget* parent, const QRect& geometry)
    : QWidget(parent) {
    // The static runs its initialiser once, so the factory is installed with the first control and
    // not again for each one.
    static const bool accessible = [] {
        QAccessible::installFactory(imageControlFactory);
        return true;
    }();
    Q_UNUSED(accessible);
    setObjectName(name);
    setGeometry(geometry);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void ImageControl::setImage(const QImage& image) {
    m_buffer = nullptr;
    m_image = image;
    update();
}

void ImageControl::showBuffer(const QImage* buffer) {
    // Only the pointer is kept, so the buffer has to stay alive until setImage, clear or another
    // showBuffer replaces it.
    m_buffer = buffer;
    update();
}

void ImageControl::clear() {
    m_buffer = nullptr;
    m_image = QImage();
    update();
}

void ImageControl::paintEvent(QPaintEvent*) {
    const QImage& shown = image();
    const bool framed = m_keyClicks && hasFocus();
    // Without a picture the frame is still drawn, so the keyboard focus stays visible.
    if (shown.isNull() && !framed)
        return;
    QPainter p(this);
    // Differing pixel ratios mean the picture is scaled: at ratio 1 on a screen of ratio 2 each
    // pixel covers two by two.
    if (shown.devicePixelRatio() != devicePixelRatioF())
        p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!shown.isNull())
        p.drawImage(QRectF(QPointF(0, 0), shown.deviceIndependentSize()), shown);
    // A frame in the highlight colour, whether the focus came by a key or otherwise.
    if (framed) {
        p.setPen(QPen(palette().color(QPalette::Highlight), 2));
        p.setBrush(Qt::NoBrush);
        // A pen two wide lies half on each side of its line, so moving in by 1 keeps the whole
        // frame inside the widget.
        p.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
}

void ImageControl::setClickableByKeyboard(bool on) {
    m_keyClicks = on;
    setFocusPolicy(on ? Qt::TabFocus : Qt::NoFocus);
}

void ImageControl::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    // Enter on the number pad carries the keypad modifier, so that one is ignored. With Shift or
    // Ctrl held the key goes to QWidget instead.
    if (m_keyClicks && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier &&
        (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space)) {
        emit clicked();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void ImageControl::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    if (m_keyClicks)
        update();
}

void ImageControl::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    if (m_keyClicks)
        update();
}

void ImageControl::mousePressEvent(QMouseEvent* event) {
    emit mousePressed(event);
}
void ImageControl::mouseMoveEvent(QMouseEvent* event) {
    emit mouseMoved(event);
}
void ImageControl::mouseReleaseEvent(QMouseEvent* event) {
    emit mouseReleased(event);
    // mouseReleased comes first. Letting go outside the control gives no click, so a press can be
    // taken back by dragging away.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

QString HintTooltip(const QString& hint) {
    // "Save|Saves the file" gives the tooltip "Save" and the status text "Saves the file"; without
    // a bar both get the whole hint.
    const qsizetype bar = hint.indexOf(QLatin1Char('|'));
    return bar < 0 ? hint : hint.left(bar);
}

QString HintStatus(const QString& hint) {
    const qsizetype bar = hint.indexOf(QLatin1Char('|'));
    return bar < 0 ? hint : hint.mid(bar + 1);
}

void SetHint(QWidget* widget, const QString& hint) {
    widget->setToolTip(HintTooltip(hint));
    widget->setStatusTip(HintStatus(hint));
}

} // namespace vantrel
