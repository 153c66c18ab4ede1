/*
 * Decides which folder the program works in and keeps it in the shared settings. A folder given by
 * the user comes first, then the executable's own folder if it has a writable Data folder, then
 * the user's data folder, which is filled from the installed files. choose works only on the paths
 * it is given and may create and copy files; resolve supplies the real paths and stores the folder
 * if the choice succeeded.
 */
#include "ProgramFolder.h"

#include "CurrentSettings.h"
#include "ProductTitle.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace vantrel {

static QString withSlash(const QString& folder) {
    QString clean = QDir::cleanPath(QDir(folder).absolutePath());
    // The root folder already ends in a slash and must not get a second one.
    if (!clean.endsWith(QLatin1Char('/')))
        clean += QLatin1Char('/');
    return clean;
}

// The first match wins, as "--program-folder X" or "--program-folder=X". The bare option as last
// argument has no value and is passed over; the empty result then means no override to choose.
QString ProgramFolder::overrideFromArguments(const QStringList& arguments) {
    const QString option = QStringLiteral("--program-folder");
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == option && i + 1 < arguments.size())
            return arguments[i + 1];
        if (arguments[i].startsWith(option + QLatin1Char('=')))
            return arguments[i].mid(option.size() + 1);
    }
    return {};
}

// Returns the number of files copied, or -1 at the first failure, with the files copied so far
// left in place. Only files are walked, so an empty source folder is not created here.
int ProgramFolder::fillMissing(const QString& installedDataFolder, const QString& userFolder) {
    const QDir source(installedDataFolder);
    int copied = 0;
    QDirIterator it(installedDataFolder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString from = it.next();
        const QString to = userFolder + QLatin1Char('/') + source.relativeFilePath(from);
        if (QFileInfo::exists(to))
            continue; // never overwrite what the user has
        if (!QDir().mkpath(QFileInfo(to).absolutePath()) || !QFile::copy(from, to))
            return -1;
        // Installed files are read-only; the user's copies must be editable.
        QFile(to).setPermissions(QFile(to).permissions() | QFileDevice::WriteOwner);
        ++copied;
    }
    return copied;
}

// Copies only folders the user does not have at all and returns the number of files copied, or -1
// on failure. Subfolders of a new folder mostly exist by the time the walk reaches them; an empty
// one, which fillMissing does not make, is created on its own turn.
int ProgramFolder::fillMissingFolders(const QString& installedDataFolder,
                                      const QString& userFolder) {
    const QDir source(installedDataFolder);
    int copied = 0;
    QDirIterator it(installedDataFolder, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString from = it.next();
        const QString to = userFolder + QLatin1Char('/') + source.relativeFilePath(from);
        if (QFileInfo::exists(to))
            continue;
        // A parent comes before its children, so a whole new tree is copied at its top.
        if (!QDir().mkpath(to))
            return -1;
        const int files = fillMissing(from, to);
        if (files < 0)
            return -1;
        copied += files;
    }
    return copied;
}

ProgramFolder::Choice ProgramFolder::choose(const QString& overrideFolder,
                                            const QString& executableFolder,
                                            const QString& userDataFolder,
                                            const QString& installedDataFolder) {
    // A wrong override is an error, not a reason to try the other folders.
    if (!overrideFolder.isEmpty()) {
        if (!QFileInfo(overrideFolder).isDir())
            return {{},
                    QStringLiteral("Program folder %1 does not exist or is not a folder")
                        .arg(overrideFolder)};
        return {withSlash(overrideFolder), {}};
    }
    const QFileInfo besideExecutable(executableFolder + QStringLiteral("/Data"));
    // A program installed where the user cannot write fails this test and goes on to the user's
    // data folder.
    if (besideExecutable.isDir() && besideExecutable.isWritable())
        return {withSlash(executableFolder), {}};

    if (userDataFolder.isEmpty())
        return {{}, QStringLiteral("No folder for the user's data is known")};
    // First start: no Data folder yet, so bring the shipped files over.
    const bool firstStart = !QFileInfo(userDataFolder + QStringLiteral("/Data")).isDir();
    if (firstStart && QFileInfo(installedDataFolder).isDir() &&
        fillMissing(installedDataFolder, userDataFolder) < 0)
        return {{},
                QStringLiteral("Cannot copy the program's files from %1 to %2")
                    .arg(installedDataFolder, userDataFolder)};
    // An update may ship whole new folders (the ICQ folders came that way); they are brought
    // over, while single files the user removed from existing folders stay removed.
    if (!firstStart && QFileInfo(installedDataFolder).isDir() &&
        fillMissingFolders(installedDataFolder, userDataFolder) < 0)
        return {{},
                QStringLiteral("Cannot copy the program's new folders from %1 to %2")
                    .arg(installedDataFolder, userDataFolder)};
    // Needed when no installed files were there to bring Data along; an existing folder counts as
    // success.
    if (!QDir().mkpath(userDataFolder + QStringLiteral("/Data")))
        return {{}, QStringLiteral("Cannot create the folder %1").arg(userDataFolder)};
    return {withSlash(userDataFolder), {}};
}

// Needs the QCoreApplication object to exist, since the executable's folder comes from it. On
// failure the current folder stays as it was.
ProgramFolder::Choice ProgramFolder::resolve(const QString& overrideFolder) {
    const QString executableFolder = QCoreApplication::applicationDirPath();
    const QString installed = executableFolder + QStringLiteral("/../share/vantrel");
    // The user's folder under the program's own names, whatever the application object says.
    const QString userData = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                             QStringLiteral("/Korvash/") + QLatin1String(kProductTitle);
    Choice choice = choose(overrideFolder, executableFolder, userData, installed);
    if (choice.ok())
        setCurrent(choice.folder);
    return choice;
}

QString ProgramFolder::current() {
    return currentSettings().ProgramFolder;
}

void ProgramFolder::setCurrent(const QString& folder) {
    // An empty name stays empty, because withSlash would turn it into the working directory.
    currentSettings().ProgramFolder = folder.isEmpty() ? QString() : withSlash(folder);
}

} // namespace vantrel
