// vantrel-cli day: the readings of one birth date on one date, as the day panel shows them.
#include "Command.h"
#include "DateArgs.h"
#include "DayReading.h"
#include "InputLines.h"
#include "Json.h"

using namespace vantrel;
using namespace vantrel::cli;

// Prints the reading for one birth date and one date, or with --batch one reading per line from
// stdin. Both modes go through dayReading, so their output has the same form.
static int runDay(const QStringList& words) {
    const Arguments args(words, {.options = {QStringLiteral("birth"), QStringLiteral("date")},
                                 .flags = {QStringLiteral("batch")}});
    if (!args.flag(QStringLiteral("batch"))) {
        printLine(dayReading(dateOption(args, QStringLiteral("birth")),
                             dateOption(args, QStringLiteral("date")))
                      .text());
        return Success;
    }
    // Reached just in batch mode, because the single mode has returned above. A date option here
    // would have no effect, so it is refused.
    if (args.option(QStringLiteral("birth")) || args.option(QStringLiteral("date")))
        throw UsageError("--batch reads the dates from stdin, not from --birth and --date");
    // One "BIRTH DATE" pair a line.
    return forEachInputLine([](const QStringList& parts, const QString& line) {
        // A line without exactly two words leaves both dates at their default value, which the
        // validity test below has to reject. One message thus covers a wrong word count and a
        // wrong date.
        const Date birth = parts.size() == 2 ? Date::fromIso(parts[0]) : Date{};
        const Date date = parts.size() == 2 ? Date::fromIso(parts[1]) : Date{};
        if (!birth.isValid() || !date.isValid())
            return QStringLiteral("expected \"BIRTH DATE\" as YYYY-MM-DD YYYY-MM-DD, got %1")
                .arg(quoted(line));
        printLine(dayReading(birth, date).text());
        // The empty string tells the line reader that there is no error to report.
        return QString();
    });
}

static CommandRegistration dayCommand(
    "day",
    "day --birth YYYY-MM-DD --date YYYY-MM-DD | day --batch  (lines \"BIRTH DATE\" on stdin)",
    runDay);
