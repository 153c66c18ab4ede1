// vantrel-cli ical: the critical days and, on request, the green and red bands of a birth date
// over a range of days, as an iCalendar file for the user's calendar program.
#include "Command.h"
#include "EventArgs.h"
#include "Json.h"

#include "AtomicSave.h"
#include "CalendarDays.h"

#include <QDateTime>
#include <QFileInfo>

using namespace vantrel;
using namespace vantrel::cli;

// Turns a birth date and a range of days into calendar events and saves them as an iCalendar file.
// The options fill one CalendarRequest, which is checked as a whole before calendarDays works on
// it. The file is built in memory and saved, and only then is the JSON summary printed, so a
// printed line means that the save succeeded.
static int runIcal(const QStringList& words) {
    const Arguments args(words, {.options = {QStringLiteral("birth"), QStringLiteral("from"),
                                             QStringLiteral("days"), QStringLiteral("name"),
                                             QStringLiteral("what"), QStringLiteral("out")}});
    const QString out = args.required(QStringLiteral("out"));
    CalendarRequest request;
    request.birth = eventDateOption(args, "birth");
    request.from = eventDateOption(args, "from");
    request.days = eventDaysOption(args, kMaxCalendarDays);
    // The name is optional; without it the request carries an empty one.
    request.name = args.option(QStringLiteral("name")).value_or(QString());
    const EventKinds kinds = eventKindsOption(args);
    request.critical = kinds.critical;
    request.green = kinds.green;
    request.red = kinds.red;
    if (const QString problem = calendarRequestProblem(request); !problem.isEmpty())
        throw RefusedError(problem);

    const CalendarDays days = calendarDays(request);
    // The current time is passed in UTC, the form iCalendar requires for an event's DTSTAMP.
    const QByteArray file =
        writeICalendar(calendarHeader(request), days.events, QDateTime::currentDateTimeUtc());
    if (const Status saved = saveWholeFile(out, file); !saved)
        throw RefusedError(saved.message());

    JsonObject json;
    // The absolute path lets a script find the file whatever folder it runs in itself.
    json.add(QStringLiteral("out"), QFileInfo(out).absoluteFilePath())
        .add(QStringLiteral("events"), int(days.events.size()))
        .add(QStringLiteral("critical"), days.critical)
        .add(QStringLiteral("green"), days.green)
        .add(QStringLiteral("red"), days.red);
    printLine(json.text());
    return Success;
}

static CommandRegistration
    icalCommand("ical",
                "ical --birth YYYY-MM-DD --from YYYY-MM-DD --days N [--name TEXT] "
                "[--what critical,green,red] --out FILE.ics",
                runIcal);
