/*
 * Shows one colour as a panel and lets the user change it through Qt's own colour dialog. Mouse,
 * keyboard and screen reader all end in choose(), which stores the result through setColour() and
 * then emits chosen(). setColour() alone repaints and tells assistive tools, but does not emit
 * chosen().
 */
#include "ColourPanel.h"

#include "BgrColour.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QColorDialog>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace vantrel {

namespace {

// A button whose press opens the colour dialog; its value is the colour as #RRGGBB.
class ColourPanelAccessible : public QAccessibleWidget {
public:
    explicit ColourPanelAccessible(ColourPanel* panel)
        : QAccessibleWidget(panel, QAccessible::Button) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return bgrColour(uint32_t(panel()->colour())).name().toUpper();
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    // The press is queued because choose() runs a modal dialog, which would otherwise hold up the
    // screen reader's call until the dialog closes.
    void doAction(const QString& action) override {
        if (action == pressAction())
            QMetaObject::invokeMethod(panel(), &ColourPanel::choose, Qt::QueuedConnection);
        else
            QAccessibleWidget::doAction(action);
    }

private:
    ColourPanel* panel() const { return static_cast<ColourPanel*>(widget()); }
};

// Qt asks for the class and then for its base classes by name, so the name is compared as well;
// null leaves the object to the other factories.
QAccessibleInterface* colourPanelFactory(const QString& className, QObject* object) {
    if (auto* panel = qobject_cast<ColourPanel*>(object);
        panel && className == QLatin1String(ColourPanel::staticMetaObject.className()))
        return new ColourPanelAccessible(panel);
    return nullptr;
}

} // namespace

ColourPanel::ColourPanel(const char* name, QWidget* parent, QSize size) : QFrame(parent) {
    // The static's initializer runs once, so many panels install one factory.
    static const bool accessible = [] {
        QAccessible::installFactory(colourPanelFactory);
        return true;
    }();
    Q_UNUSED(accessible);
    setObjectName(QString::fromLatin1(name));
    setFixedSize(size);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setAutoFillBackground(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setColour(0);
}

// Only the low 24 bits are kept: 0x01FF8000 becomes 0xFF8000.
void ColourPanel::setColour(int bgr) {
    m_colour = bgr & 0xFFFFFF;
    QPalette p = palette();
    p.setColor(QPalette::Window, bgrColour(uint32_t(m_colour)));
    setPalette(p);
    if (QAccessible::isActive()) {
        QAccessibleValueChangeEvent changed(this, bgrColour(uint32_t(m_colour)).name());
        QAccessible::updateAccessibility(&changed);
    }
}

// Releasing outside the panel cancels the click.
void ColourPanel::mouseReleaseEvent(QMouseEvent* event) {
    QFrame::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint()))
        return;
    choose();
}

void ColourPanel::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        choose();
        return;
    // Other keys go on to the base class, so that the dialog around the panel still gets Tab and
    // Escape.
    default:
        QFrame::keyPressEvent(event);
    }
}

void ColourPanel::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    if (!hasFocus())
        return;
    // The focus shows as the style's focus frame inside the panel's border.
    QStylePainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.rect = contentsRect().adjusted(1, 1, -1, -1);
    option.backgroundColor = palette().color(QPalette::Window);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
}

void ColourPanel::choose() {
    QColorDialog dialog(bgrColour(uint32_t(m_colour)), this);
    dialog.setObjectName(QStringLiteral("ColorDialog1"));
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted || !dialog.selectedColor().isValid())
        return;
    const QColor c = dialog.selectedColor();
    // Red goes in the lowest byte: red 0x12, green 0x34 and blue 0x56 give 0x563412.
    setColour(c.red() | c.green() << 8 | c.blue() << 16);
    emit chosen(m_colour);
}

} // namespace vantrel
