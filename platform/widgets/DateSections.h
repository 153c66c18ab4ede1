#pragma once
// The typed entry of a date in three sections, day, month and year, in the order of a locale's
// short date format: what the date field shows and how keys change it, without any widget.
//
// Typing digits fills the current section and moves on by itself once no further digit can
// follow (two digits, a day above 3, a month above 1, four year digits). Backspace removes the
// last digit, clears a section that was not being typed into, and goes back to the previous
// section from an empty one. Right after a digit completed a section, a typed separator is taken
// as already done and Backspace goes back into that section. Years run from 1 to 9999, all that a
// base holds, unless a narrower range is set: a date outside it is shown as typed and is no
// date() until it is brought back in.

#include <QChar>
#include <QDate>
#include <QString>

#include <array>
#include <utility>

class QLocale;

namespace vantrel {

enum class DatePart { Day, Month, Year };

class DateSections {
public:
    static constexpr int kFirstYear = 1;
    static constexpr int kLastYear = 9999;
    static QDate earliest() { return QDate(kFirstYear, 1, 1); }
    static QDate latest() { return QDate(kLastYear, 12, 31); }

    using Order = std::array<DatePart, 3>;
    explicit DateSections(Order order = {DatePart::Day, DatePart::Month, DatePart::Year},
                          QChar separator = u'.');
    // The order and separator of the locale's short date format.
    static DateSections forLocale(const QLocale& locale);

    // The dates the sections accept (within years 1 to 9999); the shown date is brought in.
    void setRange(const QDate& first, const QDate& last);
    QDate first() const { return m_first; }
    QDate last() const { return m_lastAccepted; }
    // The sections make a whole date that lies outside the range.
    bool outOfRange() const;

    const Order& order() const { return m_order; }
    QChar separator() const { return m_separator; }

    // Shows a date; one outside the range is brought to its nearest end.
    void setDate(const QDate& date);
    // The date the sections make; invalid while a section is empty, while they make no date
    // (31 February, day 0) or a date outside the range.
    QDate date() const;
    // The whole date last set or left with; empty sections fall back on it.
    QDate lastDate() const { return m_last; }
    // A section's value, or 0 while it is empty.
    int value(DatePart part) const;

    int current() const { return m_current; }
    void setCurrent(int section);
    DatePart currentPart() const { return m_order[size_t(m_current)]; }

    // The keys; each returns whether anything changed.
    bool typeDigit(int digit);
    bool backspace();
    bool clearSection();
    bool moveNext();
    bool movePrevious();
    // A typed separator: on to the next section.
    bool separatorKey();
    // Up and Down: one more or one less in the current section, kept within its range (a year
    // within the range's years).
    bool step(int delta);
    // Leaving the field: empty sections take their value from the last whole date.
    void finish();

    QString text() const;
    // Start and length of a section in text().
    std::pair<int, int> span(int section) const;
    // The section at a character position of text().
    int sectionAt(int position) const;

private:
    int& valueRef(DatePart part);
    QString sectionText(int section) const;
    void remember();

    Order m_order;
    QChar m_separator;
    int m_day = 1;
    int m_month = 1;
    int m_year = 1970;
    QDate m_last{1970, 1, 1};
    QDate m_first = earliest();
    QDate m_lastAccepted = latest();
    int m_current = 0;
    QString m_typed;      // the digits typed into the current section so far
    bool m_fresh = true;  // the next digit starts the current section anew
    int m_completed = -1; // the section the last digit completed, or -1
};

} // namespace vantrel
