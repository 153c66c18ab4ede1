// vantrel-cli day: the readings of one birth date on one date, as the day panel shows them.
#include "Command.h"
#include "DateArgs.h"
#include "DayReading.h"
#include "Json.h"

using namespace vantrel;
using namespace vantrel::cli;

static int runDay(const QStringList& words) {
    const Arguments args(words, {QStringLiteral("batch")});
    if (!args.flag(QStringLiteral("batch"))) {
        printLine(dayReading(dateOption(args, QStringLiteral("birth")),
                             dateOption(args, QStringLiteral("date")))
                      .text());
        return Success;
    }
    // One "BIRTH DATE" pair a line; a bad line is reported and the rest still run.
    int code = Success;
    QString line;
    int lineNumber = 0;
    while (readLine(line)) {
        ++lineNumber;
        const QStringList parts = line.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (parts.isEmpty())
            continue;
        const Date birth = parts.size() == 2 ? Date::fromIso(parts[0]) : Date{};
        const Date date = parts.size() == 2 ? Date::fromIso(parts[1]) : Date{};
        if (!birth.isValid() || !date.isValid()) {
            printError(QStringLiteral(
                           "line %1: expected \"BIRTH DATE\" as YYYY-MM-DD YYYY-MM-DD, got '%2'")
                           .arg(lineNumber)
                           .arg(line));
            code = Refused;
            continue;
        }
        printLine(dayReading(birth, date).text());
    }
    return code;
}

static CommandRegistration dayCommand(
    "day",
    "day --birth YYYY-MM-DD --date YYYY-MM-DD | day --batch  (lines \"BIRTH DATE\" on stdin)",
    runDay);
