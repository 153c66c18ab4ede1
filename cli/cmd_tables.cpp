// vantrel-cli tables: shows the three correlation tables of a folder, or writes the defaults.
#include "Command.h"
#include "CorrelationTables.h"
#include "Json.h"
#include "TablesFolder.h"

#include <QDir>

using namespace vantrel;
using namespace vantrel::cli;

// Builds an array of row arrays. Table indices start at 1 and the table is square, so a size of 2
// gives [[v(1,1), v(1,2)], [v(2,1), v(2,2)]]; JSON position 0 stands for index 1.
static Json rowsOf(const CorrelationTable& table) {
    QList<Json> rows;
    for (int r = 1; r <= table.size(); ++r) {
        QList<Json> row;
        for (int c = 1; c <= table.size(); ++c)
            row << Json::number(static_cast<long long>(table.value(r, c)));
        rows << Json::array(row);
    }
    return Json::array(rows);
}

static int showTables(const Arguments& args) {
    const QString folder = tablesFolder(args, QStringLiteral("dir"));
    CorrelationTables tables;
    const Status status = LoadCorrelationTables(folder, tables);
    // Only Failed stops here with nothing printed. Other problems go on to print the tables and
    // are dealt with after the output.
    if (status.kind<TableProblem>() == TableProblem::Failed)
        throw RefusedError(status.message().toStdString());
    JsonObject o;
    o.add(QStringLiteral("zodiac"), rowsOf(tables.zodiac));
    o.add(QStringLiteral("chinese"), rowsOf(tables.chinese));
    o.add(QStringLiteral("element"), rowsOf(tables.element));
    printLine(o.text());
    // A damaged file still shows what it holds (missing cells as 0), and the damage is reported.
    if (!status.ok()) {
        // The JSON is already printed, so this returns Refused instead of throwing; a script must
        // check the exit status before relying on the values.
        printError(status.message());
        return Refused;
    }
    return Success;
}

// Overwrites the tables of an existing folder with the defaults; a folder that does not exist is
// refused, not created. Unlike show, it insists on --dir, so the folder to be written is always
// named by the caller.
static int resetTables(const Arguments& args) {
    const QString folder = args.required(QStringLiteral("dir"));
    if (folder.isEmpty()) // QDir("") is the current folder
        throw UsageError("--dir needs a folder");
    if (!QDir(folder).exists())
        throw RefusedError(QStringLiteral("No such folder: %1").arg(quoted(folder)));
    const Status status = SaveCorrelationTables(folder, CorrelationTables::defaults());
    if (!status)
        throw RefusedError(status.message().toStdString());
    QList<Json> files;
    // The save returns only a status, so the paths are put together again from the folder and each
    // kind's file name. A new kind of table would have to be added to this list to be reported.
    for (CorrelationKind kind :
         {CorrelationKind::Zodiac, CorrelationKind::Chinese, CorrelationKind::Element})
        files << Json::string(QDir(folder).filePath(CorrelationFileName(kind)));
    printLine(JsonObject().add(QStringLiteral("written"), Json::array(files)).text());
    return Success;
}

// Both actions share one argument list, and each one decides for itself how --dir is treated when
// it is left out.
static int runTables(const QStringList& words) {
    const Arguments args(words, {.options = {QStringLiteral("dir")}, .positionals = 1});
    const QString action = args.positional(0, "action (show or reset)");
    if (action == QLatin1String("show"))
        return showTables(args);
    if (action == QLatin1String("reset"))
        return resetTables(args);
    throw UsageError(
        QStringLiteral("unknown action %1; expected show or reset").arg(quoted(action)));
}

static CommandRegistration
    tablesCommand("tables",
                  "tables show [--dir DIR] | tables reset --dir DIR  (the correlation table files)",
                  runTables);
