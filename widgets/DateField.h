#pragma once
// The one date field of the program, for any date from 1 January of year 1 to 31 December 9999
// or a narrower range that a window sets: day, month and year sections in the order of the
// locale's short date format that take typed digits (always four year digits), and a button that
// drops down a calendar reaching the same dates.
//
// Keys: digits fill the section and move on by themselves; a separator (. / - or space) or
// Right moves to the next section, Left to the previous one; Backspace and Delete clear;
// Up and Down step the section; Alt+Down or F4 opens the calendar. Tab enters the field at
// its first section (Shift+Tab at its last) and leaves it for the next control.
// A day that the month does not have, or a date outside the range, is shown in red, its tool tip
// says why, and date() is then invalid; nothing is brought into the range behind the user's back.

#include "DateSections.h"

#include <QWidget>

class QCalendarWidget;
class QFrame;
class QToolButton;

namespace vantrel {

class DateField : public QWidget {
    Q_OBJECT
public:
    explicit DateField(QWidget* parent = nullptr);

    // The date shown; invalid while the sections make no date.
    QDate date() const { return m_sections.date(); }
    void setDate(const QDate& date);
    const DateSections& sections() const { return m_sections; }
    // The dates the field takes; the drop-down calendar reaches the same.
    void setDateRange(const QDate& first, const QDate& last);
    // Completes the sections left empty from the last whole date, as leaving the field does.
    void finish();
    // Why the shown text is no date, in the user's language; empty for a date.
    QString problem() const;

    QCalendarWidget* calendarWidget() const { return m_calendar; }
    QFrame* calendarPopup() const { return m_popup; }
    void showCalendar();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // The user changed the date (typing, stepping or the calendar).
    void edited();

protected:
    void paintEvent(QPaintEvent* event) override;
    // A new locale brings its order of day, month and year.
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QRect textRect() const;
    void changed(bool edited);
    void showProblem();
    void calendarChosen(const QDate& date);
    // Tells a screen reader that the shown text changed (typed, stepped, chosen or set).
    void announce();

    DateSections m_sections;
    QToolButton* m_button = nullptr;
    QFrame* m_popup = nullptr;
    QCalendarWidget* m_calendar = nullptr;
    QString m_announced; // the text a screen reader was last told of
};

} // namespace vantrel
