/*
 * Turns a person's birth date and a range of days into dated calendar events. A request is checked
 * first, and the first problem found stops the export. Otherwise the day count since birth is
 * taken once for the first day and stepped through the range, once for critical days and once more
 * for each wanted band. The events are then put in date order and handed to the iCalendar writer
 * together with a header.
 */
#include "CalendarDays.h"

#include "ProductTitle.h"
#include "Ucycles.h"
#include "Uprofile.h"

#include <QCryptographicHash>
#include <QStringList>

#include <algorithm>

namespace vantrel {

namespace {

// The step goes through QDate, so month ends and leap days come out right: one day after
// 2026-12-31 is 2027-01-01.
Date addDays(const Date& date, qint64 days) {
    return Date::fromQDate(date.toQDate().addDays(days));
}

// Stable across exports, so a calendar that imports the file again updates its events instead
// of doubling them; people who share a birth date are told apart by their name.
QString eventUid(const CalendarRequest& request, const char* kind, const Date& first) {
    // A birth date of 1980-05-17 and a critical day on 2026-12-14 give
    // 19800517-critical-20261214@vantrel. With a name, a dash and the first 8 hex digits of its
    // SHA-1 go before the @. Changing any part of this form gives every event a new identity in
    // calendars that already hold it.
    QString uid = QString::fromLatin1(calendarDate(request.birth)) + u'-' + QLatin1String(kind) +
                  u'-' + QString::fromLatin1(calendarDate(first));
    if (!request.name.isEmpty())
        uid += u'-' + QString::fromLatin1(
                          QCryptographicHash::hash(request.name.toUtf8(), QCryptographicHash::Sha1)
                              .toHex()
                              .left(8));
    return uid + QStringLiteral("@vantrel");
}

// A summary "Green band" for the name Ann becomes "Green band (Ann)"; an empty name adds no
// brackets.
QString forName(const CalendarRequest& request, const QString& summary) {
    return request.name.isEmpty() ? summary : summary + QStringLiteral(" (") + request.name + u')';
}

} // namespace

// Returns at the first failed check, so the order decides which message is shown. The length is
// bounded before it is added to the first day, which keeps that sum within 36600 days of an
// accepted date.
QString calendarRequestProblem(const CalendarRequest& r) {
    if (!r.birth.isAccepted())
        return QStringLiteral("the birth date must be a date in the years %1 to %2")
            .arg(kFirstAcceptedYear)
            .arg(kLastAcceptedYear);
    if (!r.from.isAccepted())
        return QStringLiteral("the first day must be a date in the years %1 to %2")
            .arg(kFirstAcceptedYear)
            .arg(kLastAcceptedYear);
    if (r.days < kMinCalendarDays || r.days > kMaxCalendarDays)
        return QStringLiteral("the number of days must be from %1 to %2, not %3")
            .arg(kMinCalendarDays)
            .arg(kMaxCalendarDays)
            .arg(r.days);
    // The day after the last one closes the last event.
    if (!addDays(r.from, r.days).isAccepted())
        return QStringLiteral("the range runs past %1-12-30, the last day a calendar can take")
            .arg(kLastAcceptedYear);
    if (!r.critical && !r.green && !r.red)
        return QStringLiteral("no kind of day chosen: critical, green or red");
    // The empty string means the request has no problem; exportCalendar tests for exactly that.
    return {};
}

CalendarDays calendarDays(const CalendarRequest& r) {
    CalendarDays out;
    // Day d of the range has the count firstCount + d, so the birth date is not needed again for
    // the cycle tests below.
    const int32_t firstCount = DayCountBetween(r.birth, r.from);
    constexpr CycleKind primaries[] = {CycleKind::Physical, CycleKind::Emotional,
                                       CycleKind::Intellectual};
    if (r.critical) {
        for (int d = 0; d < r.days; ++d) {
            const int32_t t = firstCount + d;
            QStringList cycles;
            // Cycles that cross on the same day are gathered into one event, named in the order of
            // primaries, and count once in out.critical.
            for (CycleKind k : primaries)
                if (IsCritical(k, t))
                    cycles << QLatin1String(cycleKey(k));
            if (cycles.isEmpty())
                continue;
            const Date day = addDays(r.from, d);
            out.events.append(
                {eventUid(r, "critical", day), day, day,
                 forName(r, QStringLiteral("Critical: ") + cycles.join(QStringLiteral(", "))),
                 QStringLiteral("Critical day of the %1 cycle%2: it crosses zero.")
                     .arg(cycles.join(QStringLiteral(", ")),
                          cycles.size() > 1 ? QStringLiteral("s") : QString())});
            ++out.critical;
        }
    }
    struct Band {
        bool wanted;
        BandState state;
        const char* kind;
        const char* summary;
        const char* description;
        int* count;
    };
    // Each row points at its own counter in out, so the loop below serves both bands without
    // knowing which one it handles.
    const Band bands[] = {
        {r.green, BandState::Green, "green", "Green band",
         "Physical, emotional and intellectual cycles all above zero.", &out.green},
        {r.red, BandState::Red, "red", "Red band",
         "Physical, emotional and intellectual cycles all below zero.", &out.red},
    };
    for (const Band& band : bands) {
        if (!band.wanted)
            continue;
        // The offset at which the open run began, or -1 when no run is open.
        int runStart = -1;
        // Goes one step past the range on purpose: at d == r.days inBand is false, which closes a
        // run that reaches the last day. With 5 days and the band on offsets 3 and 4, the run
        // opens at 3 and is written at d = 5 with offsets 3 to 4. Without the extra step that run
        // would be lost.
        for (int d = 0; d <= r.days; ++d) {
            const bool inBand = d < r.days && WholeDayBand(firstCount + d) == band.state;
            if (inBand && runStart < 0)
                runStart = d;
            // Nothing to write while a run goes on or when none is open; past this point a run has
            // just ended on day d - 1.
            if (inBand || runStart < 0)
                continue;
            const Date first = addDays(r.from, runStart);
            out.events.append({eventUid(r, band.kind, first), first, addDays(r.from, d - 1),
                               forName(r, QLatin1String(band.summary)),
                               QLatin1String(band.description)});
            ++*band.count;
            runStart = -1;
        }
    }
    // The sort has to be stable: critical days were appended first, then green, then red, and
    // events that share a first day must keep that order.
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

// calendarDays and calendarHeader do no checks of their own, so the problem test has to come
// before them.
Result<QByteArray> exportCalendar(const CalendarRequest& request, const QDateTime& stamp) {
    if (const QString problem = calendarRequestProblem(request); !problem.isEmpty())
        return Status::failure(problem);
    return writeICalendar(calendarHeader(request), calendarDays(request).events, stamp);
}

} // namespace vantrel
