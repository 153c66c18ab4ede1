/*
 * Holds a date being typed as three separate numbers, so that unfinished or impossible dates can
 * exist, with 0 for an empty section. The key methods change these numbers and share m_typed,
 * m_fresh and m_completed: while m_fresh is set the current section shows its value, otherwise the
 * digits in m_typed. date() gives a valid result only for a whole date within the range. m_last is
 * the fallback for empty sections, so finish() has to be called when the entry is left.
 */
#include "DateSections.h"

#include <QLocale>

#include <algorithm>

namespace vantrel {

namespace {

int digitsOf(DatePart part) {
    return part == DatePart::Year ? 4 : 2;
}

int highestOf(DatePart part) {
    switch (part) {
    case DatePart::Day:
        return 31;
    case DatePart::Month:
        return 12;
    case DatePart::Year:
        return DateSections::kLastYear;
    }
    return 0;
}

} // namespace

DateSections::DateSections(Order order, QChar separator) : m_order(order), m_separator(separator) {}

DateSections DateSections::forLocale(const QLocale& locale) {
    const QString format = locale.dateFormat(QLocale::ShortFormat);
    Order order{};
    int found = 0;
    QChar separator;
    bool quoted = false;
    // For "yyyy-MM-dd" the first y adds Year, the other three are skipped as already found, "-"
    // becomes the separator, then Month and Day follow. Text between single quotes is literal, so
    // its letters do not count.
    for (qsizetype i = 0; i < format.size() && found < 3; ++i) {
        const QChar c = format[i];
        if (c == u'\'') {
            quoted = !quoted;
            continue;
        }
        if (quoted)
            continue;
        DatePart part;
        if (c == u'd')
            part = DatePart::Day;
        else if (c == u'M')
            part = DatePart::Month;
        else if (c == u'y')
            part = DatePart::Year;
        else {
            // Only the first such character after a section counts: "d. M. yyyy" gives the full
            // stop, not the space.
            if (found > 0 && separator.isNull() && !c.isLetter())
                separator = c;
            continue;
        }
        if (std::find(order.begin(), order.begin() + found, part) == order.begin() + found)
            order[size_t(found++)] = part;
    }
    // A format that lacks a part gives the default, day, month and year with full stops.
    if (found < 3)
        return DateSections();
    return DateSections(order, separator.isNull() || separator.isSpace() ? u'.' : separator);
}

void DateSections::setRange(const QDate& first, const QDate& last) {
    m_first = std::clamp(first, earliest(), latest());
    // The end is held at or after the start, so the range cannot be reversed: an end before the
    // start gives a range of one day.
    m_lastAccepted = std::clamp(last, m_first, latest());
    // date() is also invalid for a whole date outside the range. Asking outOfRange() as well lets
    // setDate bring such a date to the nearest end instead of falling back on m_last.
    setDate(date().isValid() || outOfRange() ? QDate(m_year, m_month, m_day) : m_last);
}

bool DateSections::outOfRange() const {
    const QDate whole =
        m_year >= kFirstYear && m_year <= kLastYear ? QDate(m_year, m_month, m_day) : QDate();
    return whole.isValid() && (whole < m_first || whole > m_lastAccepted);
}

int& DateSections::valueRef(DatePart part) {
    return part == DatePart::Day ? m_day : part == DatePart::Month ? m_month : m_year;
}

int DateSections::value(DatePart part) const {
    // The cast only allows valueRef to be shared; nothing is written through the reference here.
    return const_cast<DateSections*>(this)->valueRef(part);
}

void DateSections::setDate(const QDate& date) {
    const QDate wanted = date.isValid() ? date : m_last;
    // m_last is clamped as well, since it may come from before the range was narrowed.
    const QDate shown = std::clamp(wanted, m_first, m_lastAccepted);
    m_day = shown.day();
    m_month = shown.month();
    m_year = shown.year();
    m_last = shown;
    m_typed.clear();
    m_fresh = true;
    m_completed = -1;
}

QDate DateSections::date() const {
    if (m_year < kFirstYear || m_year > kLastYear)
        return {};
    const QDate whole(m_year, m_month, m_day); // invalid for a zero or too large day or month
    if (whole.isValid() && (whole < m_first || whole > m_lastAccepted))
        return {};
    return whole;
}

void DateSections::remember() {
    if (const QDate d = date(); d.isValid())
        m_last = d;
}

void DateSections::setCurrent(int section) {
    m_current = std::clamp(section, 0, 2);
    m_typed.clear();
    m_fresh = true;
    m_completed = -1;
}

bool DateSections::typeDigit(int digit) {
    if (digit < 0 || digit > 9)
        return false;
    if (m_fresh)
        m_typed.clear();
    m_fresh = false;
    m_completed = -1;
    m_typed += QChar(u'0' + digit);
    const DatePart part = currentPart();
    const int typed = m_typed.toInt();
    // The number is stored after each digit, so date() follows the typing. A day of 3 waits, as 30
    // is still possible; 4 completes the section at once, because 40 is above 31. For a month, 1
    // waits and 2 completes.
    valueRef(part) = typed;
    // No further digit can follow: the section is done.
    if (m_typed.size() >= digitsOf(part) || typed * 10 > highestOf(part)) {
        // moveNext resets m_completed through setCurrent, so the section is noted first and stored
        // afterwards. In the last section there is nowhere to move; the next digit then starts
        // that section anew.
        const int completed = m_current;
        if (!moveNext()) {
            m_typed.clear();
            m_fresh = true;
        }
        m_completed = completed;
    }
    return true;
}

bool DateSections::backspace() {
    if (m_completed >= 0) {
        // The section the digits just filled, not the one they moved on to.
        setCurrent(m_completed);
        // The digits are rebuilt from the value and the call repeated, once only, since setCurrent
        // has reset m_completed. 12 becomes "12" and then 1; a day typed as 05 becomes "5" and is
        // then empty.
        m_typed = QString::number(value(currentPart()));
        m_fresh = false;
        return backspace();
    }
    int& v = valueRef(currentPart());
    if (!m_fresh && !m_typed.isEmpty()) {
        m_typed.chop(1);
        v = m_typed.isEmpty() ? 0 : m_typed.toInt();
        return true;
    }
    // A value that was not being typed is cleared as a whole.
    if (m_fresh && v != 0) {
        v = 0;
        m_typed.clear();
        m_fresh = false;
        return true;
    }
    // From an empty section back to the previous one, whose digits then go one by one.
    if (!movePrevious())
        return false;
    // An empty previous section gives an empty m_typed, so another Backspace goes on to the
    // section before it. m_fresh is cleared after the move because setCurrent sets it.
    const int previous = value(currentPart());
    m_typed = previous ? QString::number(previous) : QString();
    m_fresh = false;
    return true;
}

bool DateSections::separatorKey() {
    // After "12" in the day the entry already stands in the month, so the separator typed next
    // only uses up the mark. A second one moves on.
    if (m_completed >= 0) {
        m_completed = -1;
        return false;
    }
    return moveNext();
}

bool DateSections::clearSection() {
    int& v = valueRef(currentPart());
    const bool changed = v != 0;
    v = 0;
    m_typed.clear();
    m_fresh = false;
    m_completed = -1;
    return changed;
}

bool DateSections::moveNext() {
    if (m_current >= 2)
        return false;
    setCurrent(m_current + 1);
    return true;
}

bool DateSections::movePrevious() {
    if (m_current <= 0)
        return false;
    setCurrent(m_current - 1);
    return true;
}

bool DateSections::step(int delta) {
    const DatePart part = currentPart();
    int& v = valueRef(part);
    // An empty section starts from the last whole date: with day 15 there, Up gives 16.
    if (v == 0)
        v = part == DatePart::Day     ? m_last.day()
            : part == DatePart::Month ? m_last.month()
                                      : m_last.year();
    int lowest = 1;
    int highest = highestOf(part);
    // In February 2024 the day ends at 29. While the month or year is empty the limit stays at 31.
    if (part == DatePart::Day && m_month >= 1 && m_month <= 12 && m_year >= kFirstYear)
        highest = QDate(m_year, m_month, 1).daysInMonth();
    if (part == DatePart::Year) {
        lowest = m_first.year();
        highest = m_lastAccepted.year();
    }
    // The clamp also corrects a value that was already too high: day 31 in February 2023 becomes
    // 28 on Up as well as on Down.
    const int stepped = std::clamp(v + delta, lowest, highest);
    const bool changed = stepped != v;
    v = stepped;
    m_typed.clear();
    m_fresh = true;
    m_completed = -1;
    return changed;
}

void DateSections::finish() {
    // Only empty sections are filled. An impossible date such as 31 February stays as typed, and
    // remember() then leaves m_last alone.
    if (m_day == 0)
        m_day = m_last.day();
    if (m_month == 0)
        m_month = m_last.month();
    if (m_year == 0)
        m_year = m_last.year();
    m_typed.clear();
    m_fresh = true;
    m_completed = -1;
    remember();
}

QString DateSections::sectionText(int section) const {
    const DatePart part = m_order[size_t(section)];
    const int v = value(part);
    // Digits being typed appear without padding, "3" and not "03", so the length of a section
    // changes during typing.
    if (section == m_current && !m_fresh)
        return m_typed.isEmpty() ? QString(digitsOf(part), u'-') : m_typed;
    if (v == 0)
        return QString(digitsOf(part), u'-');
    return part == DatePart::Year ? QString::number(v)
                                  : QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0'));
}

QString DateSections::text() const {
    return sectionText(0) + m_separator + sectionText(1) + m_separator + sectionText(2);
}

std::pair<int, int> DateSections::span(int section) const {
    int start = 0;
    // Measured on the text as shown now: in "05.11.2024" the third section starts at 2 + 1 + 2 + 1
    // = 6 and has length 4.
    for (int i = 0; i < section; ++i)
        start += int(sectionText(i).size()) + 1;
    return {start, int(sectionText(section).size())};
}

int DateSections::sectionAt(int position) const {
    for (int i = 0; i < 2; ++i) {
        const auto [start, length] = span(i);
        // The position just behind a section still belongs to it: in "05.11.2024" position 2 is
        // section 0 and position 3 is section 1. Anything further right falls to the last section.
        if (position <= start + length)
            return i;
    }
    return 2;
}

} // namespace vantrel
