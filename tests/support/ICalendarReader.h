#pragma once
// A small iCalendar (RFC 5545) reader for the tests: it checks the line rules while it reads
// (CR LF endings, at most 75 octets a line), unfolds the lines, and gives each component's
// properties with their parameters and TEXT values unescaped.
#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

namespace vantrel::testing {

struct CalendarProperty {
    QString params; // after the name's ';', "" when none
    QString value;  // unescaped
};

struct CalendarComponent {
    QString name; // VCALENDAR, VEVENT
    QMultiMap<QString, CalendarProperty> properties;
    QString value(const QString& property) const { return properties.value(property).value; }
};

struct CalendarFile {
    QString error; // the first broken rule; empty when the file reads
    CalendarComponent calendar;
    QList<CalendarComponent> events;
};

inline QString unescapeCalendarText(const QString& text) {
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        const QChar next = text[++i];
        out += (next == u'n' || next == u'N') ? QChar(u'\n') : next;
    }
    return out;
}

inline CalendarFile readCalendar(const QByteArray& bytes) {
    CalendarFile file;
    if (!bytes.endsWith("\r\n"))
        return {QStringLiteral("the file does not end with CR LF"), {}, {}};
    // Every line but the last still ends in the CR of its CR LF.
    const QList<QByteArray> physical = bytes.chopped(2).split('\n');
    QList<QByteArray> lines;
    for (qsizetype i = 0; i < physical.size(); ++i) {
        QByteArray line = physical[i];
        if (i + 1 < physical.size()) {
            if (!line.endsWith('\r'))
                return {QStringLiteral("line %1 ends in a bare LF").arg(i + 1), {}, {}};
            line.chop(1);
        }
        if (line.contains('\r'))
            return {QStringLiteral("line %1 holds a bare CR").arg(i + 1), {}, {}};
        if (line.size() > 75)
            return {QStringLiteral("line %1 has %2 octets").arg(i + 1).arg(line.size()), {}, {}};
        if (line.startsWith(' ') || line.startsWith('\t')) {
            if (lines.isEmpty())
                return {QStringLiteral("the file starts with a continuation"), {}, {}};
            lines.last() += line.mid(1);
        } else {
            lines.append(line);
        }
    }
    QList<CalendarComponent> open;
    for (const QByteArray& raw : lines) {
        const QString line = QString::fromUtf8(raw);
        const qsizetype colon = line.indexOf(u':');
        if (colon < 0)
            return {QStringLiteral("no ':' in %1").arg(line), {}, {}};
        const QString head = line.left(colon);
        const QString value = line.mid(colon + 1);
        const QString name = head.section(u';', 0, 0);
        if (name == QLatin1String("BEGIN")) {
            open.append({value, {}});
        } else if (name == QLatin1String("END")) {
            if (open.isEmpty() || open.last().name != value)
                return {QStringLiteral("END:%1 closes nothing").arg(value), {}, {}};
            const CalendarComponent done = open.takeLast();
            if (done.name == QLatin1String("VEVENT"))
                file.events.append(done);
            else if (done.name == QLatin1String("VCALENDAR"))
                file.calendar = done;
        } else {
            if (open.isEmpty())
                return {QStringLiteral("%1 outside any component").arg(name), {}, {}};
            open.last().properties.insert(name,
                                          {head.section(u';', 1), unescapeCalendarText(value)});
        }
    }
    if (!open.isEmpty())
        return {QStringLiteral("%1 is not closed").arg(open.last().name), {}, {}};
    return file;
}

} // namespace vantrel::testing
