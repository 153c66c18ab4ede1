// vantrel-cli history: the people of a base born on the day and month of a date, as the
// "This day in a History" window lists them.
#include "Command.h"
#include "CompatArgs.h"
#include "DateArgs.h"
#include "Json.h"

#include "BirthdayList.h"

using namespace vantrel;
using namespace vantrel::cli;

namespace {

int runHistory(const QStringList& words) {
    const Arguments args(words, {.options = {QStringLiteral("base"), QStringLiteral("date"),
                                             QStringLiteral("codepage")}});
    const Date date = dateOption(args, QStringLiteral("date"));
    const ProfileTable table = loadBaseOption(args);
    QList<Json> entries;
    for (const BirthdayEntry& entry : BornOnThisDay(table, date))
        entries.append(Json::string(entry.text()));
    JsonObject o;
    o.add(QStringLiteral("title"), BirthdayTitle(date));
    o.add(QStringLiteral("entries"), Json::array(entries));
    printLine(o.text());
    return Success;
}

} // namespace

static CommandRegistration historyCommand("history",
                                          "history --base FILE --date YYYY-MM-DD [--codepage NAME]",
                                          runHistory);
