// vantrel-cli remind: the reminders of a base's favourites over a window of days, as the tray
// and the notifications announce them: every critical day and every first day of a green or
// red band, sorted by date and then name.
#include "CodePageArgs.h"
#include "Command.h"
#include "EventArgs.h"
#include "Json.h"

#include "Favourites.h"
#include "ReminderEvents.h"
#include "Uregistry.h"

#include <QDir>
#include <QFileInfo>

#include <cstdio>

using namespace vantrel;
using namespace vantrel::cli;

static int runRemind(const QStringList& words) {
    const Arguments args(words, {.options = {QStringLiteral("base"), QStringLiteral("favourites"),
                                             QStringLiteral("from"), QStringLiteral("days"),
                                             QStringLiteral("what"), QStringLiteral("codepage")}});
    const QString base = args.required(QStringLiteral("base"));
    const Date from = eventDateOption(args, "from");
    const int days = eventDaysOption(args, kMaxReminderDays);
    const EventKinds kinds = eventKindsOption(args);
    if (const QString problem = reminderWindowProblem(from, days); !problem.isEmpty())
        throw RefusedError(problem);
    const QFileInfo baseFile(base);
    const QString favourites = args.option(QStringLiteral("favourites"))
                                   .value_or(baseFile.dir().filePath(
                                       FavouritesFileNameOf(baseFile.fileName(), baseFile.path())));
    const PeopleFound people = favouritePeople(base, favourites, codePageOption(args));
    if (people.unreadable)
        throw RefusedError(people.problems.join(QStringLiteral("; ")));
    // Favourites left out are named on the error stream; the others are listed.
    for (const QString& problem : people.problems)
        std::fprintf(stderr, "vantrel-cli: %s\n", qPrintable(problem));

    QList<Json> items;
    for (const ReminderEvent& e : reminderEvents(people.people, from, days, kinds)) {
        QList<Json> cycles;
        for (CycleKind k : e.cycles)
            cycles << Json::string(QString::fromLatin1(cycleKey(k)));
        items << JsonObject()
                     .add(QStringLiteral("date"), e.date.toIso())
                     .add(QStringLiteral("name"), e.person.name)
                     .add(QStringLiteral("kind"), reminderKindKey(e.kind))
                     .add(QStringLiteral("cycles"), Json::array(cycles))
                     .toJson();
    }
    printLine(Json::array(items).text());
    return Success;
}

static CommandRegistration
    remindCommand("remind",
                  "remind --base FILE [--favourites FILE] --from YYYY-MM-DD --days N "
                  "[--what critical,green,red] [--codepage NAME]",
                  runRemind);
