// vantrel-cli next-band: the first day of the next green or red band after a date.
#include "Command.h"
#include "DateArgs.h"
#include "Json.h"
#include "Ucycles.h"

using namespace vantrel;
using namespace vantrel::cli;

// Takes three required options and prints one JSON object. A search that finds no band still ends
// in Success, with found set to false, so a script has to read that field and not the exit status
// alone.
static int runNextBand(const QStringList& words) {
    const Arguments args(words, {.options = {QStringLiteral("colour"), QStringLiteral("birth"),
                                             QStringLiteral("from")}});
    const QString colour = args.required(QStringLiteral("colour"));
    // The match is exact and case-sensitive. It also lets the call below treat whatever is not
    // green as red.
    if (colour != QLatin1String("green") && colour != QLatin1String("red"))
        throw UsageError("--colour takes green or red");
    const Date birth = dateOption(args, QStringLiteral("birth"));
    const Date from = dateOption(args, QStringLiteral("from"));
    Date last;
    const auto found = NextBandStart(
        colour == QLatin1String("green") ? BandState::Green : BandState::Red, birth, from, &last);
    JsonObject o;
    // The date field is filled either way: the start of the band when there is one, otherwise the
    // day NextBandStart left in last.
    o.add(QStringLiteral("date"), (found ? *found : last).toIso());
    o.add(QStringLiteral("found"), found.has_value());
    printLine(o.text());
    return Success;
}

static CommandRegistration nextBandCommand(
    "next-band", "next-band --colour green|red --birth YYYY-MM-DD --from YYYY-MM-DD", runNextBand);
