#include "IcqStatusBar.h"

#include "Pictures.h"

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

QString IcqStatusBar::statusText() const {
    return m_text->text();
}

} // namespace vantrel::icq
