/*
 * Turns a run of reminder events into notification texts. One pass over the events opens a note
 * for each new person and day and gathers its text lines in a list kept index for index with the
 * notes. The lines are joined into the bodies only after the last event, so a body is empty until
 * then.
 */
#include "ReminderNotes.h"

#include "CurrentSettings.h"
#include "DateFormats.h"
#include "Uconstants.h"
#include "Uregistry.h"

#include <QDate>

namespace vantrel {

QString relativeDayText(const Date& day, const Date& today) {
    // A day already past gives a negative count and falls through to the empty text, which makes
    // the heading drop its brackets.
    const qint64 ahead = today.toQDate().daysTo(day.toQDate());
    if (ahead == 0)
        return Txt(tx::Today).toLower();
    if (ahead == 1)
        return Txt(tx::Tomorrow);
    if (ahead > 1)
        return Txt(tx::InNDays).arg(ahead);
    return {};
}

QString reminderDateText(const Date& day) {
    return FormatDate(day, LongDatePictures(), ReadIntSetting(setting::nDFomat));
}

static QString cycleName(CycleKind k) {
    // Kinds numbered above 2 take the third name key.
    return Txt(kCycleNameKeys[std::min(int(k), 2)]);
}

QString reminderEventText(const ReminderEvent& e) {
    switch (e.kind) {
    case ReminderKind::Critical: {
        QStringList cycles;
        for (CycleKind k : e.cycles)
            cycles << cycleName(k).toLower();
        return Txt(tx::CriticalDayOf).arg(cycles.join(QStringLiteral(", ")));
    }
    case ReminderKind::Green:
        return Txt(tx::GreenBandBegins);
    case ReminderKind::Red:
        return Txt(tx::RedBandBegins);
    }
    return {};
}

QList<ReminderNote> reminderNotes(const QList<ReminderEvent>& events, const Date& today) {
    QList<ReminderNote> notes;
    QList<QStringList> lines;
    for (const ReminderEvent& e : events) {
        qsizetype at = -1;
        // Searches backwards and stops at the first note of another day, so events of one day must
        // arrive together. Birth counts as well as name, which keeps namesakes apart; the base
        // file does not, so a person found in two bases gets one note.
        for (qsizetype i = notes.size() - 1; i >= 0 && notes[i].day == e.date; --i)
            if (notes[i].person.name == e.person.name && notes[i].person.birth == e.person.birth) {
                at = i;
                break;
            }
        if (at < 0) {
            notes.append({e.person.name, {}, e.person, e.date});
            QString heading = reminderDateText(e.date);
            if (const QString relative = relativeDayText(e.date, today); !relative.isEmpty())
                heading += QStringLiteral(" (") + relative + u')';
            lines.append({heading});
            at = notes.size() - 1;
        }
        lines[at] << reminderEventText(e);
    }
    for (qsizetype i = 0; i < notes.size(); ++i)
        notes[i].body = lines[i].join(u'\n');
    return notes;
}

} // namespace vantrel
