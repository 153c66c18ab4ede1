// vantrel-cli ical: the critical days and, on request, the green and red bands of a birth date
// over a range of days, as an iCalendar file for the user's calendar program.
#include "Command.h"
#include "Json.h"

#include "AtomicSave.h"
#include "CalendarDays.h"

#include <QDateTime>
#include <QFileInfo>

using namespace vantrel;
using namespace vantrel::cli;

namespace {

// A bad value is refused input (exit 1): the command is right, what it was given is not.
Date dateValue(const Arguments& args, const char* name) {
    const QString text = args.required(QLatin1String(name));
    const Date date = Date::fromIso(text);
    if (!date.isValid())
        throw RefusedError(QStringLiteral("--%1 takes a date as YYYY-MM-DD, not %2")
                               .arg(QLatin1String(name), quoted(text)));
    return date;
}

// Text that is not a whole number and a number outside the limits get the same refusal. The limits
// are put into the message from the constants, so it follows them when they change.
int daysValue(const Arguments& args) {
    const QString text = args.required(QStringLiteral("days"));
    bool ok = false;
    const int days = text.toInt(&ok);
    if (!ok || days < kMinCalendarDays || days > kMaxCalendarDays)
        throw RefusedError(QStringLiteral("--days takes a whole number from %1 to %2, not %3")
                               .arg(kMinCalendarDays)
                               .arg(kMaxCalendarDays)
                               .arg(quoted(text)));
    return days;
}

void takeKinds(const Arguments& args, CalendarRequest& request) {
    // Without --what the request is for critical days alone.
    const QString text = args.option(QStringLiteral("what")).value_or(QStringLiteral("critical"));
    // The three switches are cleared first, so the words given decide the whole choice and the
    // defaults of CalendarRequest do not show through. Repeating a word does no harm.
    request.critical = request.green = request.red = false;
    // Empty parts are kept here, so "critical," and an empty text are refused. Spaces around a
    // word are dropped but letter case counts: "green, red" is taken, "Green" is not.
    for (const QString& word : text.split(u',')) {
        const QString kind = word.trimmed();
        if (kind == QLatin1String("critical"))
            request.critical = true;
        else if (kind == QLatin1String("green"))
            request.green = true;
        else if (kind == QLatin1String("red"))
            request.red = true;
        else
            throw RefusedError(
                QStringLiteral("--what takes critical, green and red separated by commas, not %1")
                    .arg(quoted(text)));
    }
}

} // namespace

// Builds a CalendarRequest from the options, has it checked as a whole, works out the days and
// saves them as one file. The JSON summary comes last.
static int runIcal(const QStringList& words) {
    const Arguments args(words, {.options = {QStringLiteral("birth"), QStringLiteral("from"),
                                             QStringLiteral("days"), QStringLiteral("name"),
                                             QStringLiteral("what"), QStringLiteral("out")}});
    const QString out = args.required(QStringLiteral("out"));
    CalendarRequest request;
    request.birth = dateValue(args, "birth");
    request.from = dateValue(args, "from");
    request.days = daysValue(args);
    request.name = args.option(QStringLiteral("name")).value_or(QString());
    takeKinds(args, request);
    // The values have each been checked alone by now. This call looks at the request as a whole,
    // and an empty text means it found no problem.
    if (const QString problem = calendarRequestProblem(request); !problem.isEmpty())
        throw RefusedError(problem);

    const CalendarDays days = calendarDays(request);
    // The current time is passed in UTC, so the local time zone of the machine does not enter into
    // it.
    const QByteArray file =
        writeICalendar(calendarHeader(request), days.events, QDateTime::currentDateTimeUtc());
    // A failed save throws before the summary is printed, so scripts can take the JSON line as
    // proof that the file was written.
    if (const Status saved = saveWholeFile(out, file); !saved)
        throw RefusedError(saved.message());

    JsonObject json;
    // "events" is the number of entries handed to the writer, and the other three counts come from
    // calendarDays by kind.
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
