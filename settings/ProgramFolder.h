#pragma once
// The program folder: where Data, Text, Sound, VT-ICQ and the table files live.
//
// Chosen once at start by both programs, before any setting is read:
//   1. "--program-folder DIR" on the command line, when given;
//   2. the executable's own folder, when a writable "Data" folder stands beside it (a portable
//      installation, and the build tree);
//   3. otherwise the user's data folder, which the first start fills from the installed copy
//      (<prefix>/share/vantrel beside <prefix>/bin) without overwriting anything; later starts
//      bring over only the installed folders it lacks altogether (new in an update).
// The chosen folder always ends in '/'.

#include <QString>
#include <QStringList>

namespace vantrel {

class ProgramFolder {
public:
    struct Choice {
        QString folder; // ends in '/'; empty on failure
        QString error;  // why no folder could be used
        bool ok() const { return error.isEmpty(); }
    };

    // The "--program-folder DIR" (or "--program-folder=DIR") value among the arguments, or "".
    static QString overrideFromArguments(const QStringList& arguments);

    // Chooses the folder for this process, prepares it and makes it the current one.
    static Choice resolve(const QString& overrideFolder = {});

    // The choice itself, with every location given (for tests and special set-ups).
    static Choice choose(const QString& overrideFolder, const QString& executableFolder,
                         const QString& userDataFolder, const QString& installedDataFolder);

    // Copies every file of the installed tree that the user folder lacks; returns the number
    // of files copied, or -1 when a file could not be copied.
    static int fillMissing(const QString& installedDataFolder, const QString& userFolder);

    // Copies every folder of the installed tree that the user folder lacks altogether, with
    // its files; returns the number of files copied, or -1 on failure.
    static int fillMissingFolders(const QString& installedDataFolder, const QString& userFolder);

    // The current program folder (ends in '/'), and its standard subfolders.
    static QString current();
    static void setCurrent(const QString& folder);
    static QString dataFolder() { return current() + QStringLiteral("Data/"); }
    static QString textFolder() { return current() + QStringLiteral("Text/"); }
    static QString soundFolder() { return current() + QStringLiteral("Sound/"); }
    static QString icqFolder() { return current() + QStringLiteral("VT-ICQ/"); }
};

} // namespace vantrel
