#include "DayColourPanel.h"

#include "ImageControl.h"
#include "LanguageRefresh.h"
#include "Uconstants.h"
#include "Ucycles.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>

namespace vantrel {

DayColourPanel::DayColourPanel(QWidget* parent, QObject* owner) : QObject(owner) {
    ColorPanel1 = new QFrame(parent);
    ColorPanel1->setObjectName(QStringLiteral("ColorPanel1"));
    ColorPanel1->setGeometry(512, 16, 44, 116);
    ColorPanel1->setFrameShape(QFrame::Box);
    ColorPanel1->setAutoFillBackground(true);
    ColorPanel1->setCursor(Qt::PointingHandCursor);
    ColorPanel1->installEventFilter(this);
    // Shadowed captions: a dark copy one pixel down and right under the light one.
    static const char* names[4] = {"ColorLabel2", "ColorLabel1", "TheDayLabel2", "TheDayLabel1"};
    for (int k = 0; k < 4; ++k) {
        const bool shadow = k % 2 == 0;
        const bool dayLine = k >= 2;
        auto* l = new QLabel(dayLine ? QStringLiteral("of The Day") : QStringLiteral("Color"),
                             ColorPanel1);
        l->setObjectName(QString::fromLatin1(names[k]));
        l->setGeometry(1 + (shadow ? 1 : 0), (dayLine ? 62 : 40) + (shadow ? 1 : 0), 42,
                       dayLine ? 42 : 28); // a long date takes three lines
        l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        l->setWordWrap(true);
        // The window's face in bold, as small as a caption may be: a longer text wraps.
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        l->setStyleSheet(shadow ? QStringLiteral("color: black") : QStringLiteral("color: white"));
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_captions[size_t(k)] = l;
    }
}

bool DayColourPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ColorPanel1 && event->type() == QEvent::MouseButtonRelease)
        emit clicked();
    return QObject::eventFilter(watched, event);
}

void DayColourPanel::paint(int32_t t) {
    const Rgb c = DayColour(t);
    QPalette palette = ColorPanel1->palette();
    palette.setColor(QPalette::Window, QColor(c.r, c.g, c.b));
    ColorPanel1->setPalette(palette);
    // The captions stay readable on every colour: dark on light colours, light on dark ones,
    // each with its shadow in the other.
    // A style sheet repolishes its label, so they are set only when the choice flips.
    const bool light = 299 * c.r + 587 * c.g + 114 * c.b > 150'000;
    if (m_light != light) {
        m_light = light;
        const QString text =
            light ? QStringLiteral("color: black") : QStringLiteral("color: white");
        const QString shadow =
            light ? QStringLiteral("color: white") : QStringLiteral("color: black");
        for (size_t k = 0; k < m_captions.size(); ++k)
            m_captions[k]->setStyleSheet(k % 2 == 0 ? shadow : text);
    }
    const QString hint = QStringLiteral("RGB: %1.%2.%3   - ").arg(c.r).arg(c.g).arg(c.b) +
                         Txt(tx::TheCombinationOfThreeBasicColors);
    SetHint(ColorPanel1, hint);
}

void DayColourPanel::showDayTexts() {
    m_captions[0]->setText(Txt(tx::Color));
    m_captions[1]->setText(Txt(tx::Color));
    m_captions[2]->setText(Txt(tx::ofTheDay));
    m_captions[3]->setText(Txt(tx::ofTheDay));
    for (QLabel* l : {m_captions[0], m_captions[1]}) {
        QFont f = ColorPanel1->font();
        f.setBold(true);
        l->setFont(f);
    }
}

void DayColourPanel::showToday(const QString& date) {
    const QString today = Txt(tx::Today);
    m_captions[0]->setText(today);
    m_captions[1]->setText(today);
    m_captions[2]->setText(date);
    m_captions[3]->setText(date);
    // "Today" is one word: a long translation is set in narrower letters, as it cannot wrap.
    for (QLabel* l : {m_captions[0], m_captions[1]})
        fitFontToWidth(l, l->text(), 2);
    SetHint(ColorPanel1, QString());
}

} // namespace vantrel
