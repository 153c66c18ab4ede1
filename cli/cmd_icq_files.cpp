// vantrel-cli icq-files: the ICQ side's files of an own account, read without connecting.
#include "CodePageArgs.h"
#include "Command.h"
#include "ContactStore.h"
#include "HistoryLog.h"
#include "IcqCliSession.h"
#include "IcqFiles.h"
#include "IcqStoreCommands.h"
#include "Json.h"

#include <QFileInfo>

using namespace vantrel;
using namespace vantrel::cli;
using namespace vantrel::icq;

// One line per contact of the .lst file, in its order.
static int listContacts(const QString& folder, quint32 own, const CodePage& codePage) {
    ContactStore contacts(codePage);
    // The path is built from the folder and the own UIN. A failed load throws here, before the
    // loop, so a refused contact list prints no partial output.
    if (const Status s = contacts.load(contactFilePath(folder, own)); !s)
        throw RefusedError(s.message());
    for (const Contact& c : contacts.contacts())
        printLine(contactJson(c).text());
    return Success;
}

// One line per record of the .hst file, oldest first, the message as plain text.
static int listHistory(const QString& folder, quint32 own, quint32 contact,
                       const CodePage& codePage) {
    const QString path = historyFilePath(folder, own, contact);
    // A missing file is refused here with its path, so read below is only reached when something
    // exists under that name.
    if (!QFileInfo::exists(path))
        throw RefusedError(QStringLiteral("There is no history file %1").arg(quoted(path)));
    HistoryLog history(codePage);
    // The status is kept, not tested yet: the entries the log holds are printed first, and only
    // then does a failed read end the command. Testing it here would lose the records read before
    // a damaged spot.
    const Status status = history.read(path);
    for (const HistoryEntry& e : history.entries())
        printLine(JsonObject()
                      .add(QStringLiteral("dateTime"), e.when.toString(Qt::ISODate))
                      .add(QStringLiteral("uin"), e.uin)
                      .add(QStringLiteral("nick"), e.nick)
                      .add(QStringLiteral("message"), e.message)
                      .text());
    // By now the lines are already out, so a caller can receive records and a refusal from the
    // same run and needs the exit status to tell a full history from a partial one.
    if (!status)
        throw RefusedError(status.message());
    return Success;
}

// Checks the words before any file is opened: WHAT must be contacts or history, then --own and
// --codepage are parsed for both forms, and --contact last, for history alone.
static int runIcqFiles(const QStringList& words) {
    const Arguments args(words,
                         {.options = {QStringLiteral("program-folder"), QStringLiteral("own"),
                                      QStringLiteral("contact"), QStringLiteral("codepage")},
                          .positionals = 1});
    const QString what = args.positional(0, "WHAT");
    if (what != QLatin1String("contacts") && what != QLatin1String("history"))
        throw UsageError(
            QStringLiteral("icq-files takes contacts or history, not %1").arg(quoted(what)));
    const quint32 own = uinArgument(args.required(QStringLiteral("own")), "--own");
    const CodePage codePage = codePageOption(args);
    if (what == QLatin1String("contacts")) {
        // The option list above accepts --contact for both forms, so the contacts form has to turn
        // it away itself; otherwise it would be ignored without a word.
        if (args.option(QStringLiteral("contact")))
            throw UsageError("--contact belongs to icq-files history");
        return listContacts(icqProgramFolderOption(args), own, codePage);
    }
    // Required only from here on, because the contacts branch has already returned.
    const quint32 contact = uinArgument(args.required(QStringLiteral("contact")), "--contact");
    return listHistory(icqProgramFolderOption(args), own, contact, codePage);
}

static CommandRegistration icqFilesCommand(
    "icq-files",
    "icq-files contacts --program-folder DIR --own UIN [--codepage CP] | icq-files history "
    "--program-folder DIR --own UIN --contact UIN [--codepage CP]",
    runIcqFiles);
