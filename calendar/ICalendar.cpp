/*
 * Builds an iCalendar text in memory, one content line at a time. Each property goes through a
 * small helper that joins name and value, encodes them as UTF-8 and folds the result; free text is
 * escaped before that step. Escaping must come first because it lengthens the text, and folding
 * counts the final octets. Dates are written as plain digits, and one export stamp is shared by
 * all events.
 */
#include "ICalendar.h"

namespace vantrel {

namespace {

// Counts the content of a line without its closing CR LF.
constexpr qsizetype kMaxLineOctets = 75;

// UTF-8 continuation bytes have the top bits 10. The letter ë is C3 AB: AB masked with C0 gives
// 80, so it is a continuation byte, while C3 gives C0 and starts the character.
bool isContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

} // namespace

QString escapeCalendarText(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        switch (c.unicode()) {
        case u'\\':
            out += QLatin1String("\\\\");
            break;
        case u';':
            out += QLatin1String("\\;");
            break;
        case u',':
            out += QLatin1String("\\,");
            break;
        // A lone CR counts as a line break too, so CR, LF and CR LF each give a single escaped
        // break.
        case u'\r':
            if (i + 1 < text.size() && text[i + 1] == u'\n')
                ++i; // CR LF is one line break
            out += QLatin1String("\\n");
            break;
        case u'\n':
            out += QLatin1String("\\n");
            break;
        // Tab needs its own case, since the control character test in the default branch would
        // drop it.
        case u'\t':
            out += c;
            break;
        default:
            if (c.unicode() < 0x20 || c.unicode() == 0x7F)
                break; // not allowed in a text value
            out += c;
        }
    }
    return out;
}

QByteArray foldCalendarLine(const QByteArray& line) {
    QByteArray out;
    qsizetype start = 0;
    qsizetype room = kMaxLineOctets;
    // A line of exactly 75 octets stays whole. One of 160 ASCII octets is cut into 75, 74 and 11,
    // the later pieces each following a blank.
    while (line.size() - start > room) {
        qsizetype end = start + room;
        // The loop condition keeps end inside the line, so this read is valid. The line must be
        // valid UTF-8: then at most three steps back reach the start of a character, and each
        // piece still holds text, so start moves on.
        while (end > start && isContinuationByte(line[end]))
            --end; // break before the character that would be cut
        out += line.mid(start, end - start);
        out += "\r\n ";
        start = end;
        room = kMaxLineOctets - 1; // the leading blank counts
    }
    out += line.mid(start);
    out += "\r\n";
    return out;
}

// The padding keeps the width at eight digits: 5 March 2026 gives 20260305.
QByteArray calendarDate(const Date& date) {
    return QByteArray::number(date.year).rightJustified(4, '0') +
           QByteArray::number(date.month).rightJustified(2, '0') +
           QByteArray::number(date.day).rightJustified(2, '0');
}

// The quotes make T and Z literal characters in the pattern. Z stands for UTC, so the conversion
// has to come before the formatting.
QByteArray calendarStamp(const QDateTime& moment) {
    return moment.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'")).toLatin1();
}

QByteArray writeICalendar(const CalendarHeader& header, const QList<CalendarEvent>& events,
                          const QDateTime& stamp) {
    QByteArray out;
    // Writes the value as it is, for fixed words and dates; a value that comes from outside
    // belongs in the text helper below, or its commas and line breaks would reach the file
    // unescaped.
    auto line = [&out](const QByteArray& name, const QString& value) {
        out += foldCalendarLine(name + ':' + value.toUtf8());
    };
    auto text = [&line](const QByteArray& name, const QString& value) {
        line(name, escapeCalendarText(value));
    };
    line("BEGIN", QStringLiteral("VCALENDAR"));
    line("VERSION", QStringLiteral("2.0"));
    text("PRODID", header.productId);
    line("CALSCALE", QStringLiteral("GREGORIAN"));
    line("METHOD", QStringLiteral("PUBLISH"));
    if (!header.calendarName.isEmpty())
        text("X-WR-CALNAME", header.calendarName);
    const QString dtstamp = QString::fromLatin1(calendarStamp(stamp));
    for (const CalendarEvent& e : events) {
        line("BEGIN", QStringLiteral("VEVENT"));
        text("UID", e.uid);
        line("DTSTAMP", dtstamp);
        line("DTSTART;VALUE=DATE", QString::fromLatin1(calendarDate(e.first)));
        // All-day events end on the day after their last day.
        const Date end = Date::fromQDate(e.last.toQDate().addDays(1));
        // An event whose last day is 2026-12-31 gets 20270101 here, and a one-day event ends on
        // the day after its start.
        line("DTEND;VALUE=DATE", QString::fromLatin1(calendarDate(end)));
        text("SUMMARY", e.summary);
        if (!e.description.isEmpty())
            text("DESCRIPTION", e.description);
        line("TRANSP", QStringLiteral("TRANSPARENT")); // a reminder, not a busy time
        line("END", QStringLiteral("VEVENT"));
    }
    line("END", QStringLiteral("VCALENDAR"));
    return out;
}

} // namespace vantrel
