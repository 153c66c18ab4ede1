#include "CalendarTyping.h"

#include "DateField.h"

#include <QCalendarWidget>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QTableView>

namespace vantrel {

CalendarTyping::CalendarTyping(QCalendarWidget* calendar)
    : QObject(calendar), m_calendar(calendar), m_field(new DateField(calendar)) {
    m_field->setObjectName(QStringLiteral("CalendarDateField"));
    m_field->hide();
    m_calendar->setDateEditEnabled(false);
    m_calendar->installEventFilter(this);
    // The grid of days holds the focus inside the calendar and gets its keys; QCalendarWidget
    // offers no accessor for it, so it is found by Qt's own object name.
    if (auto* days = m_calendar->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview")))
        days->installEventFilter(this);
    m_field->installEventFilter(this);
}

void CalendarTyping::open() {
    m_field->setFont(m_calendar->font());
    m_field->setDateRange(m_calendar->minimumDate(), m_calendar->maximumDate());
    m_field->setDate(m_calendar->selectedDate());
    const int height = m_field->sizeHint().height();
    m_field->setGeometry(0, m_calendar->height() - height, m_calendar->width(), height);
    m_field->raise();
    m_field->show();
    m_field->setFocus(Qt::TabFocusReason); // typing starts at the first section
}

void CalendarTyping::close() {
    m_field->hide();
    m_calendar->setFocus(Qt::OtherFocusReason);
}

void CalendarTyping::take() {
    const QDate date = m_field->date();
    if (!date.isValid())
        return; // the field stays, red, its tool tip saying why
    close();
    m_calendar->setSelectedDate(date);
    emit m_calendar->activated(date);
}

bool CalendarTyping::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_field) {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Escape) {
                close();
                return true;
            }
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                m_field->finish();
                take();
                return true;
            }
        } else if (event->type() == QEvent::FocusOut && m_field->isVisible() &&
                   !m_field->calendarPopup()->isVisible()) {
            m_field->hide();
        }
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (m_field->isVisible()) {
        // Keys that still reach the calendar while the field is open are the field's.
        QKeyEvent copy(QEvent::KeyPress, key->key(), key->modifiers(), key->text());
        QCoreApplication::sendEvent(m_field, &copy);
        return true;
    }
    const QString text = key->text();
    if (text.size() != 1 || !text.front().isDigit() ||
        (key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)))
        return false;
    open();
    QKeyEvent digit(QEvent::KeyPress, key->key(), key->modifiers(), text);
    QCoreApplication::sendEvent(m_field, &digit);
    return true;
}

} // namespace vantrel
