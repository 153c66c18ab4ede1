/*
 * Shows a date as three sections and edits it by key, mouse or drop-down calendar. The text, the
 * current section and the range live in m_sections; the handlers here translate events into calls
 * on it and then refresh what depends on it. Edits by key or calendar go through changed(), which
 * renews the tool tip, tells a screen reader, emits edited() and repaints, while mere moves
 * between sections only repaint. Painting and mouse hits both measure the text from textRect(), so
 * the two must keep the same geometry.
 */
#include "DateField.h"

#include "DateFieldAccessible.h"

#include "Uconstants.h"

#include <QAccessible>
#include <QCalendarWidget>
#include <QFocusEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLocale>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace vantrel {

namespace {

// Space between the frame and the start of the text. sizeHint() allows for it on both sides, so a
// change here also changes the field's width.
constexpr int kTextMargin = 4;

bool isSeparatorKey(QChar c, QChar separator) {
    return c == separator || c == u'.' || c == u'/' || c == u'-' || c == u' ' || c == u',';
}

} // namespace

DateField::DateField(QWidget* parent)
    : QWidget(parent), m_sections(DateSections::forLocale(locale())) {
    // A static initialiser runs once, so the factory is installed with the first field and not
    // again for later ones.
    static const bool accessible = [] {
        QAccessible::installFactory(DateFieldAccessibleFactory);
        return true;
    }();
    Q_UNUSED(accessible);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    m_button = new QToolButton(this);
    m_button->setObjectName(QStringLiteral("CalendarButton"));
    m_button->setArrowType(Qt::DownArrow);
    m_button->setAutoRaise(true);
    // A click on the button must not take the focus from the sections, which would run
    // focusOutEvent().
    m_button->setFocusPolicy(Qt::NoFocus);
    connect(m_button, &QToolButton::clicked, this, &DateField::showCalendar);

    m_popup = new QFrame(this, Qt::Popup);
    m_popup->setObjectName(QStringLiteral("CalendarPopup"));
    m_popup->setFrameShape(QFrame::StyledPanel);
    m_calendar = new QCalendarWidget(m_popup);
    m_calendar->setObjectName(QStringLiteral("Calendar"));
    m_calendar->setDateRange(DateSections::earliest(), DateSections::latest());
    m_calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    auto* layout = new QVBoxLayout(m_popup);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_calendar);
    // The calendar may report one choice through both signals. The second call then finds the date
    // already set, so calendarChosen() does not emit edited() twice.
    connect(m_calendar, &QCalendarWidget::clicked, this, &DateField::calendarChosen);
    connect(m_calendar, &QCalendarWidget::activated, this, &DateField::calendarChosen);
}

// For dates set by the program: the same refresh as in changed() but without edited(), so code
// that sets the date in answer to that signal does not trigger it again.
void DateField::setDate(const QDate& date) {
    m_sections.setDate(date);
    showProblem();
    announce();
    update();
}

void DateField::announce() {
    const QString shown = m_sections.text();
    if (shown == m_announced)
        return;
    // The new text is stored even when no screen reader is active, so that the first event after
    // one starts carries the right earlier text. The text event replaces the whole text from
    // position 0.
    const QString before = std::exchange(m_announced, shown);
    if (!QAccessible::isActive())
        return;
    QAccessibleTextUpdateEvent text(this, 0, before, shown);
    QAccessible::updateAccessibility(&text);
    QAccessibleValueChangeEvent value(this, shown);
    QAccessible::updateAccessibility(&value);
}

// The calendar gets the limits read back from the sections, so both work with the same range. The
// tool tip and the colour are renewed because new limits can make the same date valid or invalid.
void DateField::setDateRange(const QDate& first, const QDate& last) {
    m_sections.setRange(first, last);
    m_calendar->setDateRange(m_sections.first(), m_sections.last());
    showProblem();
    update();
}

QString DateField::problem() const {
    if (m_sections.date().isValid())
        return {};
    const QString shown = m_sections.text();
    if (m_sections.outOfRange()) {
        const QLocale here = locale();
        return Txt(tx::DateOutsideRange)
            .arg(shown, here.toString(m_sections.first(), QStringLiteral("d MMMM yyyy")),
                 here.toString(m_sections.last(), QStringLiteral("d MMMM yyyy")));
    }
    return Txt(tx::IsNotADate).arg(shown);
}

// The order and the separator belong to the locale, so the sections are built anew and the range
// and date carried over. If the shown text makes no date, the last whole date takes its place and
// half-typed digits are lost. The calendar is told separately because its popup is a window of its
// own, to which a parent's locale does not pass down.
void DateField::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange) {
        DateSections sections = DateSections::forLocale(locale());
        sections.setRange(m_sections.first(), m_sections.last());
        sections.setDate(m_sections.date().isValid() ? m_sections.date() : m_sections.lastDate());
        m_sections = sections;
        m_calendar->setLocale(locale());
        showProblem();
        updateGeometry();
        update();
    }
    QWidget::changeEvent(event);
}

// Filling the empty sections can turn an unfinished text into a date or into an impossible one, so
// the tool tip is worked out again.
void DateField::finish() {
    m_sections.finish();
    showProblem();
    update();
}

void DateField::showProblem() {
    setToolTip(problem());
}

// The parameter hides the signal of the same name, hence this->edited(). Without an edit the field
// is still repainted.
void DateField::changed(bool edited) {
    showProblem();
    announce();
    if (edited)
        emit this->edited();
    update();
}

void DateField::showCalendar() {
    m_sections.finish();
    update();
    // The calendar needs a valid day to select, so a text that still makes no date after finish()
    // gives way to the last whole date.
    const QDate shown = m_sections.date().isValid() ? m_sections.date() : m_sections.lastDate();
    m_calendar->setSelectedDate(shown);
    m_calendar->setCurrentPage(shown.year(), shown.month());
    m_popup->adjustSize();
    // Below the field, or above it when the screen ends first.
    QPoint at = mapToGlobal(QPoint(0, height()));
    // With a field 24 high at y 950, a popup 200 high and a screen area ending at 1079, 974 + 200
    // passes the end, so the popup goes to 750. The inner std::max keeps the upper limit of
    // std::clamp from falling below the lower one when the popup is wider than the screen; it then
    // starts at the left edge.
    if (const QScreen* s = screen()) {
        const QRect area = s->availableGeometry();
        if (at.y() + m_popup->height() > area.bottom())
            at.setY(mapToGlobal(QPoint(0, 0)).y() - m_popup->height());
        at.setX(std::clamp(at.x(), area.left(),
                           std::max(area.left(), area.right() - m_popup->width())));
    }
    m_popup->move(at);
    m_popup->show();
    m_calendar->setFocus(Qt::PopupFocusReason);
}

void DateField::calendarChosen(const QDate& date) {
    m_popup->hide();
    // Compared before setDate() overwrites the old date. The current section is put back
    // afterwards, and the focus returns with a reason that focusInEvent() does not answer by
    // moving to the first or last section.
    const bool differs = date != m_sections.date();
    const int section = m_sections.current();
    m_sections.setDate(date);
    m_sections.setCurrent(section);
    setFocus(Qt::OtherFocusReason);
    changed(differs);
}

QRect DateField::textRect() const {
    QStyleOptionFrame option;
    option.initFrom(this);
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this);
    return rect().adjusted(frame + kTextMargin, frame, -(frame + m_button->width()), -frame);
}

// Two sections of two digits and one of four take the same width in any order, so the locale
// matters only through its separator, as in "88.88.8888".
QSize DateField::sizeHint() const {
    const QFontMetrics fm = fontMetrics();
    const QString widest = QStringLiteral("88") + m_sections.separator() + QStringLiteral("88") +
                           m_sections.separator() + QStringLiteral("8888");
    QStyleOptionFrame option;
    option.initFrom(this);
    const QSize text(fm.horizontalAdvance(widest) + 2 * kTextMargin, fm.height() + 2);
    QSize size = style()->sizeFromContents(QStyle::CT_LineEdit, &option, text, this);
    size.rwidth() += size.height(); // the calendar button is square
    return size;
}

QSize DateField::minimumSizeHint() const {
    return sizeHint();
}

void DateField::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    QStyleOptionFrame option;
    option.initFrom(this);
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this);
    // With a height of 24, a frame of 1 and a width of 120, the side is 22 and the button starts
    // at x 97. textRect() relies on this width to keep the text clear of it.
    const int side = height() - 2 * frame;
    m_button->setGeometry(width() - frame - side, frame, side, side);
}

void DateField::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QStyleOptionFrame option;
    option.initFrom(this);
    option.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this);
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    // The field's own background (the control colours), which not every style fills.
    painter.fillRect(rect().adjusted(1, 1, -1, -1), palette().color(QPalette::Base));
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, this);

    const QRect area = textRect();
    const QString text = m_sections.text();
    const QFontMetrics fm = fontMetrics();
    const int baseline = area.top() + (area.height() - fm.height()) / 2 + fm.ascent();
    // A complete triple that is no date (31 February) or lies outside the range is shown in red.
    const bool wrong = !m_sections.date().isValid() && m_sections.value(DatePart::Day) &&
                       m_sections.value(DatePart::Month) && m_sections.value(DatePart::Year);
    // A text with an empty section keeps the normal colour, so the field does not turn red while a
    // date is still being typed.
    const QColor ink = wrong ? QColor(0xC0, 0, 0) : palette().color(QPalette::Text);
    if (hasFocus()) {
        const auto [start, length] = m_sections.span(m_sections.current());
        const int x = area.left() + fm.horizontalAdvance(text.left(start));
        const int w = fm.horizontalAdvance(text.mid(start, length));
        painter.fillRect(QRect(x, area.top() + 2, w, area.height() - 4),
                         palette().color(QPalette::Highlight));
    }
    int x = area.left();
    // Drawn piece by piece because the current section needs its own pen on the highlight; x moves
    // on by the width of each piece.
    for (int section = 0; section < 3; ++section) {
        const auto [start, length] = m_sections.span(section);
        const QString part = text.mid(start, length);
        const bool selected = hasFocus() && section == m_sections.current();
        painter.setPen(selected ? palette().color(QPalette::HighlightedText) : ink);
        painter.drawText(x, baseline, part);
        x += fm.horizontalAdvance(part);
        if (section < 2) {
            painter.setPen(ink);
            painter.drawText(x, baseline, QString(m_sections.separator()));
            x += fm.horizontalAdvance(m_sections.separator());
        }
    }
}

void DateField::keyPressEvent(QKeyEvent* event) {
    const QString typed = event->text();
    const QChar c = typed.isEmpty() ? QChar() : typed.front();
    const bool alt = event->modifiers() & Qt::AltModifier;
    switch (event->key()) {
    case Qt::Key_Backspace:
        return changed(m_sections.backspace());
    case Qt::Key_Delete:
        return changed(m_sections.clearSection());
    case Qt::Key_Left:
        m_sections.movePrevious();
        return update();
    case Qt::Key_Right:
        m_sections.moveNext();
        return update();
    case Qt::Key_Home:
        m_sections.setCurrent(0);
        return update();
    case Qt::Key_End:
        m_sections.setCurrent(2);
        return update();
    case Qt::Key_Up:
        if (alt)
            break;
        return changed(m_sections.step(1));
    case Qt::Key_Down:
        if (alt)
            return showCalendar();
        return changed(m_sections.step(-1));
    case Qt::Key_F4:
        return showCalendar();
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // The dialog's default button reads the date: leave no section empty.
        finish();
        // Ignoring the event lets it go on to the parent widgets, and so to the dialog, once
        // finish() has run.
        return event->ignore();
    default:
        break;
    }
    // Compared with 0 to 9 and not by QChar::isDigit(), which also accepts digits of other
    // scripts, for which subtracting '0' would give no value from 0 to 9.
    if (c >= u'0' && c <= u'9')
        return changed(m_sections.typeDigit(c.unicode() - u'0'));
    if (!c.isNull() && isSeparatorKey(c, m_sections.separator())) {
        m_sections.separatorKey();
        return update();
    }
    QWidget::keyPressEvent(event);
}

void DateField::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    const QString text = m_sections.text();
    const QFontMetrics fm = fontMetrics();
    const int x = event->position().toPoint().x() - textRect().left();
    // Counts the characters that end at or before the click. In "31.12.2024" with digits 7 wide
    // and dots 3 wide, x 20 lies past "31." (17) but before the end of "31.1" (24), so the
    // position is 3, in the second section. A click left of the text gives 0.
    int position = 0;
    while (position < text.size() && fm.horizontalAdvance(text.left(position + 1)) <= x)
        ++position;
    m_sections.setCurrent(m_sections.sectionAt(position));
    update();
}

// Other reasons leave the current section alone; calendarChosen() depends on this when it gives
// the focus back.
void DateField::focusInEvent(QFocusEvent* event) {
    if (event->reason() == Qt::TabFocusReason)
        m_sections.setCurrent(0);
    else if (event->reason() == Qt::BacktabFocusReason)
        m_sections.setCurrent(2);
    QWidget::focusInEvent(event);
    update();
}

void DateField::focusOutEvent(QFocusEvent* event) {
    m_sections.finish();
    showProblem();
    QWidget::focusOutEvent(event);
    update();
}

} // namespace vantrel
