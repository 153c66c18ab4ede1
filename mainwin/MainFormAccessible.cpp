// What the main window tells a screen reader beyond its controls' own texts: the cycle check
// boxes by their cycle with the day's value, the diagram as a sentence about the selected day,
// the hexagram by its number; and the diagram's keys, which move the date a day at a time.
#include "MainForm.h"

#include "AccessibleNames.h"
#include "DateTexts.h"
#include "HexagramView.h"
#include "Uconstants.h"
#include "Ucycles.h"
#include "Umoon.h"
#include "Uprofile.h"

#include <QAccessible>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>

namespace vantrel {

QString TMainForm1::daySentence() const {
    Profile profile = m_session.profile(); // on the current date
    const int32_t t = DayCount(profile);
    const Date date = currentDate();
    QStringList parts;
    parts << Txt(tx::DayValues)
                 .arg(LongDateText(date),
                      QString::number(CycleDisplayValue(CycleKind::Physical, t)),
                      QString::number(CycleDisplayValue(CycleKind::Emotional, t)),
                      QString::number(CycleDisplayValue(CycleKind::Intellectual, t)));
    QStringList critical;
    for (int k = 0; k < 3; ++k)
        if (IsCritical(kAllCycles[size_t(k)], double(t)))
            critical << Txt(kCycleNameKeys[k]).toLower();
    if (!critical.isEmpty())
        parts << Txt(tx::CriticalDayOf).arg(critical.join(QStringLiteral(", ")));
    switch (WholeDayBand(t)) {
    case BandState::Green:
        parts << Txt(tx::GreenBand);
        break;
    case BandState::Red:
        parts << Txt(tx::RedBand);
        break;
    case BandState::None:
        break;
    }
    const Rgb c = DayColour(t);
    parts << Txt(tx::ColourOfTheDayRgb)
                 .arg(QString::number(c.r), QString::number(c.g), QString::number(c.b));
    return parts.join(QStringLiteral(". ")) + QLatin1Char('.');
}

// Runs at every redraw of the diagram (automatic stepping too): only what the day changes.
void TMainForm1::describeDay() {
    Profile profile = m_session.profile();
    const int32_t t = DayCount(profile);
    const QString sentence = daySentence();
    if (Image1->accessibleDescription() != sentence) {
        Image1->setAccessibleDescription(sentence);
        QAccessibleEvent changed(Image1, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&changed);
    }
    // The day's bars, with their values.
    ImageBars->setAccessibleDescription(
        Txt(tx::DayValues)
            .arg(Txt(tx::Biorhythms), QString::number(CycleDisplayValue(CycleKind::Physical, t)),
                 QString::number(CycleDisplayValue(CycleKind::Emotional, t)),
                 QString::number(CycleDisplayValue(CycleKind::Intellectual, t))));
    m_hexagram->image()->setAccessibleName(
        Txt(tx::HexagramNumber).arg(HexagramNumber(HexagramOf(t))));
}

// The names that follow the language; describeDay() adds what the day changes.
void TMainForm1::nameViews() {
    ImageBars->setAccessibleName(Txt(tx::Biorhythms));
    Image1->setAccessibleName(Txt(tx::BiorhythmDiagram));
    // How to move the date from the diagram: a screen reader reads it as the diagram's help.
    Image1->setWhatsThis(Txt(tx::DiagramKeys));
}

void TMainForm1::followDiagramKeys() {
    Image1->setFocusPolicy(Qt::StrongFocus);
    Image1->installEventFilter(this);
}

bool TMainForm1::diagramKey(QEvent* event) {
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        // The frame around the diagram shows where the focus is.
        QPalette p = PanelImage1->palette();
        p.setColor(QPalette::WindowText, event->type() == QEvent::FocusIn
                                             ? palette().color(QPalette::Highlight)
                                             : palette().color(QPalette::WindowText));
        PanelImage1->setPalette(p);
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    int days = 0;
    switch (key->key()) {
    case Qt::Key_Left:
        days = -1;
        break;
    case Qt::Key_Right:
        days = 1;
        break;
    case Qt::Key_PageUp:
        days = -30;
        break;
    case Qt::Key_PageDown:
        days = 30;
        break;
    default:
        return false;
    }
    const QDate next = currentDate().toQDate().addDays(days);
    if (next.year() >= kFirstNavigableYear && next.year() <= kLastNavigableYear)
        m_session.setCurrentDate(Date::fromQDate(next));
    return true;
}

} // namespace vantrel
