/*
 * Turns a request about one person's days into calendar events and then into the bytes of an
 * iCalendar file. exportCalendar is the whole path: it checks the request, lets calendarDays build
 * the events from what biorhythmEvents finds, and passes them with the header to writeICalendar.
 * The rules for a request stand in calendarRequestPhrase alone; calendarRequestProblem gives the
 * English text of its answer, so the two cannot differ.
 */
#include "CalendarDays.h"

#include "BiorhythmEvents.h"
#include "MessageTexts.h"
#include "ProductTitle.h"
#include "Ucycles.h"
#include "Uprofile.h"

#include <QCryptographicHash>
#include <QStringList>

#include <algorithm>

namespace vantrel {

namespace {

Date addDays(const Date& date, qint64 days) {
    return Date::fromQDate(date.toQDate().addDays(days));
}

// Stable across exports, so a calendar that imports the file again updates its events instead
// of doubling them; people who share a birth date are told apart by their name.
QString eventUid(const CalendarRequest& request, const char* kind, const Date& first) {
    // A birth on 17 May 1990 and a critical day on 14 December 2026 give
    // 19900517-critical-20261214@vantrel without a name; a name adds a dash and the first 8 hex
    // digits of its SHA-1 before the @.
    QString uid = QString::fromLatin1(calendarDate(request.birth)) + u'-' + QLatin1String(kind) +
                  u'-' + QString::fromLatin1(calendarDate(first));
    if (!request.name.isEmpty())
        uid += u'-' + QString::fromLatin1(
                          QCryptographicHash::hash(request.name.toUtf8(), QCryptographicHash::Sha1)
                              .toHex()
                              .left(8));
    return uid + QStringLiteral("@vantrel");
}

QString forName(const CalendarRequest& request, const QString& summary) {
    return request.name.isEmpty() ? summary : summary + QStringLiteral(" (") + request.name + u')';
}

} // namespace

QString calendarRequestProblem(const CalendarRequest& r) {
    return calendarRequestPhrase(r).english();
}

// Only the first problem found is told. The start and the length are checked before the test that
// adds them, so that sum is made from an accepted date and at most kMaxCalendarDays.
Phrase calendarRequestPhrase(const CalendarRequest& r) {
    const QString first = QString::number(kFirstAcceptedYear);
    const QString last = QString::number(kLastAcceptedYear);
    if (!r.birth.isAccepted())
        return Phrase(msg::CalendarBirthOutside, {first, last});
    if (!r.from.isAccepted())
        return Phrase(msg::CalendarFirstDayOutside, {first, last});
    if (r.days < kMinCalendarDays || r.days > kMaxCalendarDays)
        return Phrase(msg::CalendarDaysRange,
                      {QString::number(kMinCalendarDays), QString::number(kMaxCalendarDays),
                       QString::number(r.days)});
    // The day after the last one closes the last event.
    if (!addDays(r.from, r.days).isAccepted())
        return Phrase(msg::CalendarPastLastDay, {last});
    if (!r.critical && !r.green && !r.red)
        return Phrase(msg::CalendarNoKindChosen);
    return {};
}

CalendarDays calendarDays(const CalendarRequest& r) {
    CalendarDays out;
    // The three flags fill EventKinds by position, and all are bool: a swapped pair would still
    // compile.
    const BiorhythmEvents days =
        biorhythmEvents(r.birth, r.from, r.days, {r.critical, r.green, r.red});
    for (const CriticalDay& day : days.critical) {
        QStringList cycles;
        for (CycleKind k : day.cycles)
            cycles << QLatin1String(cycleKey(k));
        out.events.append(
            {eventUid(r, "critical", day.day), day.day, day.day,
             forName(r, QStringLiteral("Critical: ") + cycles.join(QStringLiteral(", "))),
             QStringLiteral("Critical day of the %1 cycle%2: it crosses zero.")
                 .arg(cycles.join(QStringLiteral(", ")),
                      cycles.size() > 1 ? QStringLiteral("s") : QString())});
        ++out.critical;
    }
    for (const BandRun& run : days.bands) {
        const bool green = run.colour == BandState::Green;
        out.events.append(
            {eventUid(r, green ? "green" : "red", run.first), run.first, run.last,
             forName(r, green ? QStringLiteral("Green band") : QStringLiteral("Red band")),
             green
                 ? QStringLiteral("Physical, emotional and intellectual cycles all above zero.")
                 : QStringLiteral("Physical, emotional and intellectual cycles all below zero.")});
        // Both branches name a counter of the result, so the conditional picks which one is
        // incremented.
        ++(green ? out.green : out.red);
    }
    // Critical days were appended before bands, so a stable sort by first day keeps a critical day
    // ahead of a band that starts on the same day.
    std::stable_sort(
        out.events.begin(), out.events.end(),
        [](const CalendarEvent& a, const CalendarEvent& b) { return a.first < b.first; });
    return out;
}

CalendarHeader calendarHeader(const CalendarRequest& r) {
    return {QStringLiteral("-//Korvash//%1//EN").arg(QLatin1String(kProductTitle)),
            r.name.isEmpty() ? QStringLiteral("Biorhythm")
                             : QStringLiteral("Biorhythm: ") + r.name};
}

Result<QByteArray> exportCalendar(const CalendarRequest& request, const QDateTime& stamp) {
    // calendarDays makes no checks of its own, so a request with a problem has to stop here.
    if (const Phrase problem = calendarRequestPhrase(request); !problem.isEmpty())
        return Status::failure(problem);
    return writeICalendar(calendarHeader(request), calendarDays(request).events, stamp);
}

} // namespace vantrel
