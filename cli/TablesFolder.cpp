#include "TablesFolder.h"

#include <QCoreApplication>

#if __has_include(<ProgramFolder.h>)
#include <ProgramFolder.h>
#define VANTREL_HAS_PROGRAM_FOLDER 1
#endif

namespace vantrel::cli {

static QString programFolder() {
#ifdef VANTREL_HAS_PROGRAM_FOLDER
    if (ProgramFolder::current().isEmpty())
        ProgramFolder::resolve();
    if (!ProgramFolder::current().isEmpty())
        return ProgramFolder::current();
#endif
    // A portable installation: the shipped files stand beside the executable.
    return QCoreApplication::applicationDirPath();
}

QString tablesFolder(const Arguments& args, const QString& optionName) {
    if (const auto dir = args.option(optionName)) {
        // An empty name would silently mean the current folder.
        if (dir->isEmpty())
            throw UsageError(QStringLiteral("--%1 needs a folder name").arg(optionName));
        return *dir;
    }
    return programFolder();
}

} // namespace vantrel::cli
