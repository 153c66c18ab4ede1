// vantrel-cli base: lists and changes the profiles of a base file (*.VTX) with the rules of
// the profile dialogs, and moves profiles to and from CSV.
#include "CodePageArgs.h"
#include "Command.h"
#include "DateArgs.h"
#include "Json.h"

#include "AtomicSave.h"
#include "BaseChange.h"
#include "BaseNames.h"
#include "FileLock.h"
#include "ProfileCsv.h"
#include "ProfileEditing.h"
#include "ProfileTable.h"
#include "WholeFile.h"

#include <QFileInfo>

using namespace vantrel;
using namespace vantrel::cli;

namespace {

const char* const kUsage =
    "base list FILE | base add FILE --name N --birth YYYY-MM-DD --sex M|F"
    " | base edit FILE --name OLD [--new-name N] [--birth YYYY-MM-DD] [--sex M|F]"
    " | base delete FILE --name N | base import FILE --csv IN | base export FILE --csv OUT"
    " | base salvage FILE --out NEW"
    "  (every one takes --codepage NAME, default windows-1252)";

// True stands for male. The fallback is used only when --sex is absent; any other text, even an
// empty one, is a usage error rather than a silent default.
bool sexOption(const Arguments& args, bool fallback) {
    const std::optional<QString> sex = args.option(QStringLiteral("sex"));
    if (!sex)
        return fallback;
    if (sex->compare(QLatin1String("M"), Qt::CaseInsensitive) == 0)
        return true;
    if (sex->compare(QLatin1String("F"), Qt::CaseInsensitive) == 0)
        return false;
    throw UsageError(QStringLiteral("--sex takes M or F, not %1").arg(quoted(*sex)));
}

// Being noreturn, this can end a branch without a return after it. The exception unwinds through
// the callers, so a LockedBase on the way is destroyed as usual.
[[noreturn]] void refuse(const QString& message) {
    throw RefusedError(message.toStdString());
}

// Turns a failed Status into the exception that ends the command, so the steps after a check can
// rely on its success.
void check(const Status& status) {
    if (!status)
        refuse(status.message());
}

// Loads the base; a missing file gives an empty table when allowed to be created.
ProfileTable loadBase(const QString& path, const CodePage& codePage, bool createWhenMissing) {
    ProfileTable table(codePage);
    // exists() follows links and is false for a link whose target is gone. The isSymLink test
    // sends such a path on to load, so it is not mistaken for a new base; only a path with nothing
    // at it gives the empty table.
    if (createWhenMissing && !QFileInfo::exists(path) && !QFileInfo(path).isSymLink())
        return table;
    check(table.load(path));
    return table;
}

// A damaged base is never changed: the save would drop the profiles that could not be read.
void refuseDamaged(const ProfileTable& table, const QString& path) {
    // Has to run after the load and before any edit. Damage is a state of a table that loaded, not
    // a load error, which is why check() alone does not stop here.
    if (table.isDamaged())
        refuse(QStringLiteral("%1; nothing was changed. \"base salvage %2 --out NEW\" saves the "
                              "readable profiles to a new base")
                   .arg(table.damageReport(path), path));
}

// Reading shows what a damaged base holds, then says that it is damaged (exit 1).
int reportDamage(const ProfileTable& table, const QString& path) {
    // Call this after the JSON has been printed: its result is the command's exit code, and the
    // readable profiles should reach stdout even when that code is 1.
    if (!table.isDamaged())
        return Success;
    printError(table.damageReport(path));
    return Refused;
}

// Loads the base for a change, under the lock that makes other programs' changes wait.
struct LockedBase {
    // The lock comes before the load. If the base were read first, another program could save in
    // between, and this command's save would then overwrite that change with older data. The
    // caller keeps this object until its own save is done.
    LockedBase(const QString& path, const CodePage& codePage, bool createWhenMissing) : lock(path) {
        check(lock.lock());
        table = loadBase(path, codePage, createWhenMissing);
        refuseDamaged(table, path);
    }
    // Declared before the table so that it is constructed first and destroyed last.
    FileLock lock;
    ProfileTable table;
};

// Each field of a record can be missing, and a missing one prints as null. A null name is likewise
// told apart from an empty one, which prints as a string.
Json jsonOf(const ProfileRecord& r) {
    auto number = [](const auto& v) {
        return v ? Json::number(static_cast<long long>(*v)) : Json::null();
    };
    JsonObject o;
    o.add(QStringLiteral("name"), r.firstLast.isNull() ? Json::null() : Json::string(r.firstLast));
    o.add(QStringLiteral("day"), number(r.day));
    o.add(QStringLiteral("month"), number(r.month));
    o.add(QStringLiteral("year"), number(r.year));
    o.add(QStringLiteral("male"), r.male ? Json::boolean(*r.male) : Json::null());
    // A record can hold any year; outside the years the program accepts its date is invalid.
    o.add(QStringLiteral("dateValid"),
          r.day && r.month && r.year && Date{*r.day, *r.month, *r.year}.isAccepted());
    return o.toJson();
}

void checkEdit(const Status& result) {
    if (!result.ok())
        refuse(result.message());
}

// Reads without a lock, since nothing is written back.
int list(const QString& file, const Arguments& args) {
    const ProfileTable table = loadBase(file, codePageOption(args), false);
    QList<Json> items;
    items.reserve(table.count());
    for (int i = 0; i < table.count(); ++i)
        items << jsonOf(table.at(i));
    printLine(Json::array(items).text());
    return reportDamage(table, file);
}

// All options are checked before the lock is taken, so a usage error neither waits for another
// program nor touches the base.
int add(const QString& file, const Arguments& args) {
    ProfileInput input;
    input.name = args.required(QStringLiteral("name"));
    input.birth = dateOption(args, QStringLiteral("birth"));
    if (!args.option(QStringLiteral("sex")))
        throw UsageError("missing --sex");
    // The fallback never applies here, because a missing --sex was refused just above.
    input.male = sexOption(args, true);
    LockedBase base(file, codePageOption(args), true);
    ProfileTable& table = base.table;
    const Result<int> added = addProfile(table, input);
    // A refused profile throws before the save, so the file on disk stays as it was. The result
    // holds the new profile's position, which is used to print the record as the table stores it.
    checkEdit(added.status());
    check(table.save(file));
    printLine(jsonOf(table.at(*added)).text());
    return Success;
}

int edit(const QString& file, const Arguments& args) {
    const QString oldName = args.required(QStringLiteral("name"));
    const std::optional<QString> birthText = args.option(QStringLiteral("birth"));
    // Parsed ahead of the lock for the same reason as in add. The empty Date is only a
    // placeholder; whether --birth was given is decided later by birthText.
    const Date birth = birthText ? parseDate(*birthText, "--birth") : Date{};
    LockedBase base(file, codePageOption(args), false);
    ProfileTable& table = base.table;
    // editProfile is given the old name too, but the position is needed here first, to read the
    // values that the options leave out.
    const int index = findProfile(table, oldName);
    if (index < 0)
        refuse(QStringLiteral("No profile named %1 in %2").arg(quoted(oldName), quoted(file)));
    // Unchanged parts keep their stored values.
    const ProfileRecord old = table.at(index);
    ProfileInput input;
    input.name = args.option(QStringLiteral("new-name")).value_or(old.firstLast);
    // A stored part that is missing counts as 0: with no day, month 5 and year 1980 the input
    // becomes {0, 5, 1980}, and editProfile gets that date to judge.
    input.birth =
        birthText ? birth : Date{old.day.value_or(0), old.month.value_or(0), old.year.value_or(0)};
    input.male = sexOption(args, old.male.value_or(false));
    const Result<int> edited = editProfile(table, oldName, input);
    checkEdit(edited.status());
    check(table.save(file));
    // Uses the position returned by the edit rather than index, so the printed record is the
    // edited one even if the edit moved it.
    printLine(jsonOf(table.at(*edited)).text());
    return Success;
}

int remove(const QString& file, const Arguments& args) {
    const QString name = args.required(QStringLiteral("name"));
    LockedBase base(file, codePageOption(args), false);
    ProfileTable& table = base.table;
    // A failed deletion throws here, before the save. The count printed below is what remains
    // afterwards.
    checkEdit(deleteProfile(table, name));
    check(table.save(file));
    printLine(JsonObject()
                  .add(QStringLiteral("deleted"), name)
                  .add(QStringLiteral("count"), table.count())
                  .text());
    return Success;
}

int import(const QString& file, const Arguments& args) {
    const QString csvPath = args.required(QStringLiteral("csv"));
    LockedBase base(file, codePageOption(args), true);
    ProfileTable& table = base.table;
    // The CSV is read up to a fixed size limit, then parsed, then imported into the table in
    // memory. Only when all three succeed is the base saved, so a bad row leaves the file
    // unchanged, and a base that did not exist is not created.
    const Result<QByteArray> csv = readWholeFile(csvPath, kMaxCsvFileBytes);
    check(csv.status());
    QList<ProfileCsvRow> rows;
    if (Status s = readProfileCsv(*csv, rows); !s)
        refuse(QStringLiteral("%1: %2").arg(quoted(csvPath), s.message()));
    if (Status s = importProfiles(table, rows); !s)
        refuse(QStringLiteral("%1: %2").arg(quoted(csvPath), s.message()));
    check(table.save(file));
    printLine(JsonObject()
                  .add(QStringLiteral("imported"), int(rows.size()))
                  .add(QStringLiteral("count"), table.count())
                  .text());
    return Success;
}

int exportCsv(const QString& file, const Arguments& args) {
    const QString csvPath = args.required(QStringLiteral("csv"));
    const ProfileTable table = loadBase(file, codePageOption(args), false);
    // A damaged base is still exported with the profiles that could be read; the exit code of 1
    // then warns that the CSV is not the whole base.
    check(saveWholeFile(csvPath, writeProfileCsv(table)));
    printLine(JsonObject().add(QStringLiteral("exported"), table.count()).text());
    return reportDamage(table, file);
}

// The profiles of a base (damaged or not) that could be real, read on past any damage, to a
// new base; never over an existing file.
int salvage(const QString& file, const Arguments& args) {
    const QString out = args.required(QStringLiteral("out"));
    // Locks by hand instead of through LockedBase, which would refuse the very files this action
    // is for. The lock spans both reads of the file, the load here and the one inside
    // salvageToNewBase, so both see the same content.
    FileLock lock(file);
    check(lock.lock());
    const ProfileTable table = loadBase(file, codePageOption(args), false);
    const Result<SalvageCounts> counts = salvageToNewBase(file, table.codePage(), out);
    check(counts.status());
    // "damaged" and "unreadBytes" describe the ordinary load, which shows how much it missed; the
    // other figures come from the salvage pass. Exit is 0 even for a damaged base, since saving
    // what is readable is the success asked for.
    printLine(JsonObject()
                  .add(QStringLiteral("out"), out)
                  .add(QStringLiteral("salvaged"), counts->kept)
                  .add(QStringLiteral("damaged"), table.isDamaged())
                  .add(QStringLiteral("unreadBytes"),
                       Json::number(static_cast<long long>(table.unreadBytes())))
                  .add(QStringLiteral("dropped"), counts->dropped)
                  .add(QStringLiteral("skippedBytes"),
                       Json::number(static_cast<long long>(counts->skippedBytes)))
                  .text());
    return Success;
}

int runBase(const QStringList& words) {
    const Arguments args(
        words, {.options = {QStringLiteral("codepage"), QStringLiteral("name"),
                            QStringLiteral("new-name"), QStringLiteral("birth"),
                            QStringLiteral("sex"), QStringLiteral("csv"), QStringLiteral("out")},
                .positionals = 2});
    // The words are taken in order, so a missing action is reported before a missing FILE. The
    // file name is checked before the action is looked at: an unusable name with an unknown action
    // exits 1, not 2.
    const QString action = args.positional(0, "action (list, add, edit, delete, import, export)");
    const QString file = args.positional(1, "FILE");
    // The file's name must be one the program can use as a base name.
    if (const QString problem = baseFileNameProblem(QFileInfo(file).fileName()); !problem.isEmpty())
        refuse(QStringLiteral("%1: %2").arg(quoted(file), problem));
    if (action == QLatin1String("list"))
        return list(file, args);
    if (action == QLatin1String("salvage"))
        return salvage(file, args);
    if (action == QLatin1String("add"))
        return add(file, args);
    if (action == QLatin1String("edit"))
        return edit(file, args);
    if (action == QLatin1String("delete"))
        return remove(file, args);
    if (action == QLatin1String("import"))
        return import(file, args);
    if (action == QLatin1String("export"))
        return exportCsv(file, args);
    throw UsageError(QStringLiteral("unknown action %1").arg(quoted(action)));
}

} // namespace

// Constructed during static initialisation, so "base" is registered before main() looks up the
// first word. Nothing refers to this object by name; its constructor is its whole purpose.
static CommandRegistration baseCommand("base", kUsage, runBase);
