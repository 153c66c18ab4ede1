/*
 * Decides which program folder a run uses. takeGlobalOptions strips the leading options and
 * remembers the folder in a static that the other functions read, so it has to run before any
 * command asks. A command's own option overrides that text in programFolderOf, whereas
 * programFolder returns the folder held by ProgramFolder.
 */
#include "ProgramFolderArgs.h"

#include "ProgramFolder.h"

#include <QCoreApplication>

namespace vantrel::cli {

static QString& globalFolder() {
    static QString folder;
    return folder;
}

void takeGlobalOptions(QStringList& words) {
    const QString option = QStringLiteral("--program-folder");
    bool given = false;
    // The prefix test also lets in words like "--program-folders", which then end as an unknown
    // option below. Both "--program-folder DIR" and "--program-folder=DIR" are taken.
    while (!words.isEmpty() && words.first().startsWith(option)) {
        const QString word = words.takeFirst();
        QString value;
        if (word == option) {
            if (words.isEmpty())
                throw UsageError(QStringLiteral("option %1 needs a value").arg(quoted(word)));
            value = words.takeFirst();
        } else if (word.startsWith(option + u'=')) {
            value = word.mid(option.size() + 1);
        } else {
            throw UsageError(QStringLiteral("unknown option %1").arg(quoted(word)));
        }
        if (given)
            throw UsageError(QStringLiteral("option %1 given twice").arg(quoted(option)));
        if (value.isEmpty()) // an empty name would silently mean the current folder
            throw UsageError(QStringLiteral("%1 needs a folder name").arg(option));
        given = true;
        // The name is remembered only after resolve has accepted it, so globalFolder never holds a
        // refused folder.
        const ProgramFolder::Choice choice = ProgramFolder::resolve(value);
        if (!choice.ok())
            throw RefusedError(choice.error);
        globalFolder() = value;
    }
}

QString globalProgramFolder() {
    return globalFolder();
}

QString programFolderOf(const Arguments& args) {
    return args.option(QStringLiteral("program-folder")).value_or(globalFolder());
}

QString programFolder() {
    // Choosing by default happens only while nothing is in force, so it cannot override a folder
    // named on the command line.
    if (ProgramFolder::current().isEmpty())
        ProgramFolder::resolve();
    if (!ProgramFolder::current().isEmpty())
        return ProgramFolder::current();
    // A portable installation: the shipped files stand beside the executable.
    return QCoreApplication::applicationDirPath() + u'/';
}

} // namespace vantrel::cli
