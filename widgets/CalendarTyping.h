#pragma once
// Typing a date into a month calendar with the program's date field: a digit typed while the
// calendar has the focus opens the field over the calendar's foot with the selected date, in the
// calendar's range, and Enter takes the date the field shows as if the user had double-clicked
// that day (the calendar's activated signal). Escape or leaving the field drops what was typed;
// Enter on a text that is no date in the range keeps the field open, in red, saying why.

#include <QObject>

class QCalendarWidget;

namespace vantrel {

class DateField;

class CalendarTyping : public QObject {
    Q_OBJECT
public:
    // Replaces the calendar's own date editor; the object lives as long as the calendar.
    explicit CalendarTyping(QCalendarWidget* calendar);

    DateField* field() const { return m_field; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void open();
    void close();
    void take();

    QCalendarWidget* m_calendar;
    DateField* m_field;
};

} // namespace vantrel
