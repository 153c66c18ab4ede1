// vantrel-cli favourites: the favourite profiles of a base, kept in the favourites file beside
// the base file (Family.fav beside Family.VTX), with the rules of the Search window: only
// profiles of the base can be added, a name is kept once, the file is rewritten only when its
// content changes.
#include "CodePageArgs.h"
#include "Command.h"
#include "Json.h"

#include "BaseNames.h"
#include "Favourites.h"
#include "FileLock.h"
#include "ProfileNames.h"
#include "ProfileTable.h"
#include "Uregistry.h"

#include <QDir>
#include <QFileInfo>

using namespace vantrel;
using namespace vantrel::cli;

namespace {

const char* const kUsage =
    "favourites list BASE | favourites add BASE NAME | favourites remove BASE NAME"
    "  (BASE: the base file, e.g. Data/Family.VTX; --codepage NAME, default windows-1252)";

[[noreturn]] void refuse(const QString& message) {
    throw RefusedError(message.toStdString());
}

Json namesJson(const QStringList& names) {
    QList<Json> items;
    for (const QString& name : names)
        items << Json::string(name);
    return Json::array(items);
}

// A base the favourites can belong to: a plain base file name, and a regular file that exists.
void refuseUnusableBase(const QString& base) {
    const QFileInfo baseInfo(base);
    if (const QString problem = baseFileNameProblem(baseInfo.fileName()); !problem.isEmpty())
        refuse(QStringLiteral("%1: %2").arg(quoted(base), problem));
    // The favourites belong to a base: without the base there are none to show or change.
    if (!QFileInfo::exists(base))
        refuse(QStringLiteral("Cannot open %1: No such file or directory").arg(base));
    // A device or a folder is no base, and what lies beside it no favourites file.
    if (!QFileInfo(base).isFile())
        refuse(QStringLiteral("%1 is not a regular file").arg(base));
}

// The name of an add or a remove. A line of the file that is no profile name can be removed by
// its text; it cannot hold a line break. Only a profile of the base can be added, spelt exactly
// as the base has it.
void refuseUnusableName(bool adding, const QString& name, const QString& base,
                        const CodePage& codePage) {
    if (adding || name.contains(QLatin1Char('\n')) || name.contains(QLatin1Char('\r')) ||
        name.isEmpty())
        if (const QString problem = profileNameProblem(name).english(); !problem.isEmpty())
            refuse(problem);
    if (!adding)
        return;
    ProfileTable table(codePage);
    if (Status s = table.load(base); !s)
        refuse(s.message());
    bool found = false;
    for (int index : table.indexesOf(name))
        found = found || table.nameAt(index) == name;
    if (!found)
        refuse(QStringLiteral("No profile named %1 in %2").arg(quoted(name), quoted(base)));
}

// The favourites after an add or a remove of `name`, or as read for a list.
// A change reads and writes the file under its lock, so two programs' changes both stay.
struct FavouritesRead {
    Favourites favourites;
    bool changed = false;
};
FavouritesRead readFavourites(const QString& path, const CodePage& codePage, const QString& action,
                              const QString& name, const QString& base) {
    bool changed = false;
    bool missing = false;
    Result<Favourites> read = Status::failure(QString());
    if (action != QLatin1String("list")) {
        read = Favourites::change(path, codePage, [&](Favourites& f) {
            if (action == QLatin1String("add"))
                changed = f.add(name);
            else
                missing = !(changed = f.remove(name));
            return changed;
        });
    } else {
        Favourites f(codePage);
        if (Status s = f.load(path); !s)
            refuse(s.message());
        read = std::move(f);
    }
    if (!read)
        refuse(read.message());
    if (missing)
        refuse(QStringLiteral("%1 is not a favourite of %2").arg(quoted(name), quoted(base)));
    return {std::move(*read), changed};
}

Json unreadableJson(const Favourites& favourites) {
    QList<Json> unreadable;
    for (const Favourites::UnreadableLine& line : favourites.unreadableLines())
        unreadable << JsonObject()
                          .add(QStringLiteral("line"), line.number)
                          .add(QStringLiteral("text"), line.text)
                          .toJson();
    return Json::array(unreadable);
}

int runFavourites(const QStringList& words) {
    const Arguments args(words, {.options = {QStringLiteral("codepage")}, .positionals = 3});
    const QString action = args.positional(0, "action (list, add, remove)");
    const QString base = args.positional(1, "BASE");
    const bool takesName = action == QLatin1String("add") || action == QLatin1String("remove");
    if (action != QLatin1String("list") && !takesName)
        throw UsageError(QStringLiteral("unknown action %1").arg(quoted(action)));
    const QString name = takesName ? args.positional(2, "NAME") : QString();
    args.allowPositionals(takesName ? 3 : 2);

    refuseUnusableBase(base);
    const CodePage codePage = codePageOption(args);
    const QFileInfo baseInfo(base);
    const QString path =
        QDir(baseInfo.path()).filePath(FavouritesFileNameOf(baseInfo.fileName(), baseInfo.path()));
    if (takesName)
        refuseUnusableName(action == QLatin1String("add"), name, base, codePage);
    const FavouritesRead read = readFavourites(path, codePage, action, name, base);
    const Favourites& favourites = read.favourites;

    JsonObject out;
    out.add(QStringLiteral("file"), QDir::toNativeSeparators(path));
    if (takesName)
        out.add(QStringLiteral("changed"), read.changed);
    out.add(QStringLiteral("favourites"), namesJson(favourites.names()));
    out.add(QStringLiteral("unreadableLines"), unreadableJson(favourites));
    printLine(out.text());
    // Kept in the file and named: a list says the file was not read whole.
    if (const QString report = favourites.unreadableReport(path); !report.isEmpty()) {
        printError(report);
        if (!takesName)
            return Refused;
    }
    return Success;
}

} // namespace

static CommandRegistration favouritesCommand("favourites", kUsage, runFavourites);
