#include "TablesFolder.h"

#include "ProgramFolderArgs.h"

namespace vantrel::cli {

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
