#include "IcqStatusBar.h"

#include "Pictures.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

namespace vantrel::icq {

namespace {
// Panel 0: the status image 8 pixels right of the panel's left edge, at its top.
class StatusImagePanel : public QWidget {
public:
    StatusImagePanel(const IcqStatusBar* bar, QWidget* parent) : QWidget(parent), m_bar(bar) {
        setFixedSize(32, 18);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // The callback behind shownImage() runs at each paint without a check, so it must be set
        // and quick.
        painter.drawImage(QPoint(8, 0),
                          Pictures::statusImage(m_bar->shownImage(), devicePixelRatioF()));
    }

private:
    const IcqStatusBar* m_bar;
};
} // namespace

IcqStatusBar::IcqStatusBar(QWidget* parent) : QStatusBar(parent) {
    setObjectName(QStringLiteral("StatusBar1"));
    setSizeGripEnabled(false);
    setFocusPolicy(Qt::TabFocus);
    m_image = new StatusImagePanel(this, this);
    m_image->setObjectName(QStringLiteral("StatusBar1Panel0"));
    addWidget(m_image);
    m_text = new QLabel(this);
    m_text->setObjectName(QStringLiteral("StatusBar1Panel1"));
    m_text->setTextFormat(Qt::PlainText);
    // The text takes the bar's width, so that a longer one (another language, a server's reason)
    // is not cut at the width of the English texts.
    m_text->setMinimumWidth(300);
    m_text->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    addWidget(m_text, 1);
    auto* empty = new QLabel(this);
    empty->setFixedWidth(50);
    addWidget(empty);
}

void IcqStatusBar::setStatusText(const QString& text) {
    m_text->setText(text);
}

void IcqStatusBar::setStatusImage(int image) {
    if (image == m_statusImage)
        return;
    m_statusImage = image;
    m_image->update();
}

void IcqStatusBar::takeLastTabPlace() {
    // After the window's last other stop (a compound control counts with its parts).
    QWidget* last = nullptr;
    for (QWidget* w = window()->nextInFocusChain(); w != window(); w = w->nextInFocusChain())
        if (w != this && !isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus))
            last = w;
    if (last)
        setTabOrder(last, this);
}

void IcqStatusBar::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    const bool menuKey =
        key == Qt::Key_Menu || (key == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier);
    const bool press = event->modifiers() == Qt::NoModifier &&
                       (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space);
    const bool keypadEnter = key == Qt::Key_Enter && event->modifiers() == Qt::KeypadModifier;
    if (menuKey || press || keypadEnter) {
        // The menu opens over the status text, where a click on the bar would open it.
        emit customContextMenuRequested(m_text->geometry().topLeft());
        event->accept();
        return;
    }
    QStatusBar::keyPressEvent(event);
}

void IcqStatusBar::paintEvent(QPaintEvent* event) {
    QStatusBar::paintEvent(event);
    if (!hasFocus())
        return;
    // A frame in the highlight colour, whether the focus came by a key or otherwise.
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
    painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
}

void IcqStatusBar::focusInEvent(QFocusEvent* event) {
    QStatusBar::focusInEvent(event);
    update();
}

void IcqStatusBar::focusOutEvent(QFocusEvent* event) {
    QStatusBar::focusOutEvent(event);
    update();
}

QString IcqStatusBar::statusText() const {
    return m_text->text();
}

} // namespace vantrel::icq
