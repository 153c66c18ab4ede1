/*
 * Builds the controls of the diagram area and keeps them drawn for the session's current day.
 * Session signals lead to draw() or dateChanged(), which turn the profile into a day count, gather
 * a DiagramInput and let m_renderer fill its buffers; the image controls hold pointers to those
 * buffers, so update() is enough to show the result. m_drawn keeps the input of the last full
 * drawing, and a change that the input does not carry must reset it before draw(). Nothing is
 * drawn until loadPictures() has succeeded, nor in compare mode, which lends the same controls to
 * other pictures.
 */
#include "DiagramPanel.h"

#include "AccessibleNames.h"
#include "BaseSession.h"
#include "BgrColour.h"
#include "CurrentSettings.h"
#include "DateTexts.h"
#include "DesignControls.h"
#include "DiagramDrag.h"
#include "ImageControl.h"
#include "Languages.h"
#include "Uconstants.h"
#include "Ucycles.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QPushButton>

namespace vantrel {

DiagramPanel::DiagramPanel(BaseSession& session, QWidget* area, QObject* owner)
    : QObject(owner), m_session(session), m_renderer(area->devicePixelRatioF()) {
    for (int k = 0; k < 4; ++k)
        DateLabels[k] = designLabel(QStringLiteral("DateLabel%1").arg(k), {}, area, {0, 1, 60, 14});
    buildStateBars(area);
    // At 402 x 102 the frame leaves one pixel on each side of the 400 x 100 picture; the box line
    // lies there, and diagramKey() recolours it to show the focus.
    PanelImage1 = designFrame(QStringLiteral("PanelImage1"), area, {60, 16, 402, 102});
    PanelImage1->setFrameShape(QFrame::Box);
    Image1 = new ImageControl(QStringLiteral("Image1"), PanelImage1, {1, 1, 400, 100});
    Image1->setContextMenuPolicy(Qt::PreventContextMenu);
    // Without a focus policy the diagram would get no key events, and the filter installed below
    // would have no arrow or page keys to act on.
    Image1->setFocusPolicy(Qt::StrongFocus);
    Image1->installEventFilter(this);
    Select = new QPushButton(PanelImage1);
    Select->setObjectName(QStringLiteral("Select"));
    Select->hide();
    SetHint(Select, QStringLiteral("|Click here to Select Date and View Graph"));
    connect(Select, &QPushButton::clicked, this, &DiagramPanel::selectPressed);
    Panel4 = designFrame(QStringLiteral("Panel4"), area, {60, 120, 402, 12});
    Panel4->setFrameShape(QFrame::Box);
    Image2 = new ImageControl(QStringLiteral("Image2"), Panel4, {1, 1, 400, 10});
    showOwnBuffers();

    connect(&m_session, &BaseSession::profileChanged, this, &DiagramPanel::draw);
    connect(&m_session, &BaseSession::currentDateChanged, this, &DiagramPanel::dateChanged);
    connect(&m_session, &BaseSession::visibleCyclesChanged, this, &DiagramPanel::draw);
    // Compare mode draws its own pictures into these controls, over a black state panel.
    connect(&m_session, &BaseSession::compareModeChanged, this, [this](bool on) {
        QPalette palette = StatePanel1->palette();
        palette.setColor(QPalette::Window,
                         on ? QColor(Qt::black) : bgrColour(uint32_t(currentSettings().cDIAGR)));
        StatePanel1->setPalette(palette);
        if (!on) {
            // The controls must point at the renderer's buffers again before draw() fills and
            // updates them.
            showOwnBuffers();
            m_drawn.reset(); // compare mode had its own hint on the diagram
            draw();
        }
    });
    connect(&m_session, &BaseSession::settingsApplied, this, [this] {
        applySettings();
        m_drawn.reset(); // the date pictures may have changed
        draw();
    });
}

// The state bars in their frame, with the cycles' letters under them.
void DiagramPanel::buildStateBars(QWidget* area) {
    StateFrame1 = designFrame(QStringLiteral("StateFrame1"), area, {4, 16, 53, 120});
    StateFrame1->setAutoFillBackground(true);
    StatePanel1 = designFrame(QStringLiteral("StatePanel1"), StateFrame1, {2, 2, 49, 102});
    StatePanel1->setAutoFillBackground(true);
    ImageBars = new ImageControl(QStringLiteral("ImageBars"), StatePanel1, {1, 1, 47, 100});
    static const char* letters[3] = {"P", "E", "I"};
    static const char* letterNames[3] = {"PLabel1", "ELabel1", "ILabel1"};
    static const uint32_t letterColours[3] = {0x0000FF, 0xFFFF00, 0x00FF00};
    for (int k = 0; k < 3; ++k) {
        // Three labels of 15 pixels stand side by side at x = 5, 20 and 35, ending at 50 inside
        // the 53 pixel frame; y = 104 is the lower edge of StatePanel1 (2 + 102). The letters are
        // only first values, which retranslate() replaces.
        auto* l = designLabel(QString::fromLatin1(letterNames[k]), QString::fromLatin1(letters[k]),
                              StateFrame1, {5 + 15 * k, 104, 15, 14});
        l->setAlignment(Qt::AlignCenter);
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        l->setStyleSheet(QStringLiteral("color: %1").arg(bgrColour(letterColours[k]).name()));
        m_cycleLetters[size_t(k)] = l;
    }
}

// Until this is called m_drag is null, and dateChanged() then treats every change of date as one
// without a drag.
void DiagramPanel::followDrag(NavigationBar& navigation, QMenu* bandMenu) {
    m_drag = new DiagramDrag(m_session, Image1, navigation, bandMenu, this);
}

QList<QWidget*> DiagramPanel::hiddenInCompareMode() const {
    return {DateLabels.begin(), DateLabels.end()};
}

// Success is read from the message: an empty string after loading means that the pictures are
// there, so missing must point to a string. On failure m_picturesLoaded stays false and drawing()
// holds back every drawing.
bool DiagramPanel::loadPictures(QString* missing) {
    m_pictures = LoadDiagramPictures(m_renderer.devicePixelRatio(), missing);
    m_picturesLoaded = missing->isEmpty();
    return m_picturesLoaded;
}

// The whole number kept by the renderer is compared, not the argument, so a new ratio that leaves
// that number as it was returns false and reloads nothing. After true the caller still has to call
// draw(), since here m_drawn is only reset.
bool DiagramPanel::setDevicePixelRatio(qreal ratio) {
    const int before = m_renderer.devicePixelRatio();
    m_renderer.setDevicePixelRatio(ratio);
    if (m_renderer.devicePixelRatio() == before)
        return false;
    showOwnBuffers();
    m_pictures = LoadDiagramPictures(m_renderer.devicePixelRatio());
    m_drawn.reset();
    return true;
}

void DiagramPanel::showOwnBuffers() {
    Image1->showBuffer(&m_renderer.diagram());
    Image2->showBuffer(&m_renderer.band());
    ImageBars->showBuffer(&m_renderer.bars());
}

bool DiagramPanel::drawing() const {
    return m_picturesLoaded && !m_session.compareMode();
}

// Gathers what a drawing depends on. draw() compares the result with m_drawn, so a further session
// value that changes the picture needs a field here; otherwise its change would pass for no change
// and the old picture would stay.
DiagramInput DiagramPanel::input(int32_t t0) const {
    const CurrentSettings& s = currentSettings();
    DiagramInput in;
    in.t0 = t0;
    in.date = m_session.currentDate();
    in.weekStartsMonday = s.nSWeek == 0;
    in.background = uint32_t(s.cDIAGR);
    in.grid = uint32_t(s.cGRID);
    in.average = s.bAver;
    in.criticalDays = s.bCritDays;
    for (int k = 0; k < 6; ++k)
        in.shown[k] = m_session.visibleCycles()[size_t(k)];
    return in;
}

// While the diagram is dragged over, the bars show the pointed day and the diagram keeps the
// days from the press.
void DiagramPanel::dateChanged() {
    if (!m_drag || !m_drag->dragging()) {
        draw();
        return;
    }
    // With no profile selected there is no day count to work out.
    if (!drawing() || m_session.profileRow() < 0)
        return;
    Profile profile = m_session.profile(); // on the current date
    const int32_t t = DayCount(profile);
    m_renderer.DrawBars(t, input(t), m_pictures);
    // The bars now show another day than the drawing recorded in m_drawn. If the date went back to
    // the day of the press after the drag, draw() would find an equal input, return early and
    // leave the bars on the last pointed day.
    m_drawn.reset();
    ImageBars->update();
    describeDay(t, LongDateText(m_session.currentDate()));
    emit dayShown(t, m_renderer.devicePixelRatio());
}

void DiagramPanel::draw() {
    if (!drawing())
        return;
    if (m_session.profileList().rowCount() == 0 || m_session.profileRow() < 0) {
        // Nobody to draw: the diagram, the strip and the bars show their background only.
        m_renderer.Clear(uint32_t(currentSettings().cDIAGR));
        // The buffers hold only background now. Without the reset, selecting the previous profile
        // on the same date would match the old input and leave the diagram empty.
        m_drawn.reset();
        for (ImageControl* image : {Image1, Image2, ImageBars})
            image->update();
        return;
    }
    const Date date = m_session.currentDate();
    Profile profile = m_session.profile(); // on the current date
    const int32_t t0 = DayCount(profile);
    const DiagramInput in = input(t0);
    // An empty m_drawn equals no input, so after a reset the drawing always runs. When the inputs
    // are equal, dayShown is not emitted either.
    if (m_drawn == in)
        return;
    m_drawn = in;
    const DiagramOutput out = m_renderer.Draw(in, m_pictures);
    // Date labels under the week lines, replaced only when they change; each as wide as its
    // text, and none over the current date's label (the line one or two days after it).
    const QFontMetrics metrics = DateLabels[0]->fontMetrics();
    const int currentEnd =
        CurrentDateLabelPlace(metrics, ShortDateText(date), 0, 0).right() + kDateLabelGap;
    for (int k = 0; k < 4; ++k) {
        // The offset counts days from the current date: 3 on 10 May labels the line of 13 May.
        const int offset = out.weekOffsets[k];
        const int x = WeekLabelX(offset);
        const QString text = x > currentEnd
                                 ? ShortDateText(Date::fromQDate(date.toQDate().addDays(offset)))
                                 : QString();
        if (DateLabels[k]->text() != text)
            DateLabels[k]->setText(text);
        DateLabels[k]->setGeometry(x, DateLabels[k]->y(), DateLabelWidth(metrics, text),
                                   DateLabels[k]->height());
    }
    const QString longDate = LongDateText(date);
    SetHint(Image1, QStringLiteral("|") + Txt(tx::SinusoidsOfTheBiorhythmsFor30DaysBeginningFrom) +
                        QLatin1Char(' ') + longDate + QStringLiteral("        ") +
                        Txt(tx::_1VerticalLine1Day));
    for (ImageControl* image : {ImageBars, Image2, Image1})
        image->update();
    describeDay(t0, longDate);
    emit dayShown(t0, m_renderer.devicePixelRatio());
}

// Joins the parts with a full stop and a space and closes with a full stop. The values and the
// colour are there on every day, the critical cycles and the band only when the day has them, so a
// plain day gives two parts.
QString DiagramPanel::daySentence(int32_t t, const QString& longDate) const {
    const auto value = [t](CycleKind k) { return QString::number(CycleDisplayValue(k, t)); };
    QStringList parts;
    // One arg() call with all four texts fills the places in a single pass; in chained calls a
    // percent sign and digit inside an inserted text could be taken for a place.
    parts << Txt(tx::DayValues)
                 .arg(longDate, value(CycleKind::Physical), value(CycleKind::Emotional),
                      value(CycleKind::Intellectual));
    QStringList critical;
    // The same index reads the cycle and the key of its name, so the two tables must keep the same
    // order.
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

// Runs at every redraw (automatic stepping too): only what the day changes.
void DiagramPanel::describeDay(int32_t t, const QString& longDate) {
    const QString sentence = daySentence(t, longDate);
    // An unchanged sentence sends no event, so drawing the same day again does not make a screen
    // reader repeat it.
    if (Image1->accessibleDescription() != sentence) {
        Image1->setAccessibleDescription(sentence);
        QAccessibleEvent changed(Image1, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&changed);
    }
    // The day's bars, with their values.
    const auto value = [t](CycleKind k) { return QString::number(CycleDisplayValue(k, t)); };
    // The sentence pattern of the day is used again, with the word for biorhythms where the date
    // would stand.
    ImageBars->setAccessibleDescription(Txt(tx::DayValues)
                                            .arg(Txt(tx::Biorhythms), value(CycleKind::Physical),
                                                 value(CycleKind::Emotional),
                                                 value(CycleKind::Intellectual)));
}

void DiagramPanel::retranslate() {
    for (int k = 0; k < 3; ++k)
        m_cycleLetters[size_t(k)]->setText(Txt(kCycleNameKeys[k]).left(1));
    ImageBars->setAccessibleName(Txt(tx::Biorhythms));
    Image1->setAccessibleName(Txt(tx::BiorhythmDiagram));
    // How to move the date from the diagram: a screen reader reads it as the diagram's help.
    Image1->setWhatsThis(Txt(tx::DiagramKeys));
    // DiagramInput carries no language, yet the hint and the spoken sentence do; without the reset
    // draw() would return early and leave them in the old language.
    m_drawn.reset();
    draw();
}

void DiagramPanel::applySettings() {
    for (QWidget* w : {static_cast<QWidget*>(StatePanel1), static_cast<QWidget*>(StateFrame1)}) {
        QPalette palette = w->palette();
        palette.setColor(QPalette::Window, bgrColour(uint32_t(currentSettings().cDIAGR)));
        w->setPalette(palette);
    }
}

// True keeps the event from Image1, which happens for the keys that step the date; focus changes
// return false and so still reach the control.
bool DiagramPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Image1 && diagramKey(event))
        return true;
    return QObject::eventFilter(watched, event);
}

bool DiagramPanel::diagramKey(QEvent* event) {
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        // The frame around the diagram shows where the focus is.
        const QPalette& around = PanelImage1->parentWidget()->palette();
        // Both colours come from the parent's palette, because the frame's own WindowText was
        // overwritten at the last focus change and can no longer supply the normal colour.
        QPalette p = PanelImage1->palette();
        p.setColor(QPalette::WindowText, event->type() == QEvent::FocusIn
                                             ? around.color(QPalette::Highlight)
                                             : around.color(QPalette::WindowText));
        PanelImage1->setPalette(p);
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    int days = 0;
    switch (static_cast<QKeyEvent*>(event)->key()) {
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
    // addDays() carries over months and years: Page Up on 10 January gives 11 December of the year
    // before.
    const QDate next = m_session.currentDate().toQDate().addDays(days);
    // A step out of the navigable years is dropped whole, not shortened to the last day: Page Down
    // on 10 December of the last year would land on 9 January and does nothing. The key counts as
    // handled all the same. Drawing is left to the currentDateChanged signal.
    if (next.year() >= kFirstNavigableYear && next.year() <= kLastNavigableYear)
        m_session.setCurrentDate(Date::fromQDate(next));
    return true;
}

} // namespace vantrel
