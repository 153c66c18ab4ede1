/*
 * Turns command line options into the loaded objects that comparing people needs. Load failures
 * and unknown names become RefusedError, while missing or malformed options surface as UsageError
 * from the helpers called here.
 */
#include "CompatArgs.h"

#include "CodePageArgs.h"
#include "DateArgs.h"
#include "TablesFolder.h"

namespace vantrel::cli {

ProfileTable loadBaseOption(const Arguments& args) {
    const QString file = args.required(QStringLiteral("base"));
    // The code page is settled before the file is read, because the table is constructed with it.
    ProfileTable table(codePageOption(args));
    if (const Status status = table.load(file); !status)
        throw RefusedError(status.message().toStdString());
    return table;
}

CorrelationTables loadTablesOption(const Arguments& args) {
    CorrelationTables tables;
    const Status status =
        LoadCorrelationTables(tablesFolder(args, QStringLiteral("tables")), tables);
    if (!status.ok())
        throw RefusedError(status.message().toStdString());
    return tables;
}

// The file name serves only the error message; the search uses the table alone.
int profileIndex(const ProfileTable& table, const QString& name, const QString& file) {
    const int index = table.indexOf(name);
    if (index < 0)
        throw RefusedError(
            QStringLiteral("No profile named \"%1\" in %2").arg(name, file).toStdString());
    return index;
}

Date todayOption(const Arguments& args) {
    // A malformed date throws and does not fall back to the system's current local date.
    if (const auto text = args.option(QStringLiteral("date")))
        return parseDate(*text, "--date");
    return Date::fromQDate(QDate::currentDate());
}

} // namespace vantrel::cli
