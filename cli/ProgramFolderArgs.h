#pragma once
// The program folder of a vantrel-cli run: "--program-folder DIR" before the command (for every
// command), a command's own "--program-folder DIR" where it takes one, or else the folder the
// program chooses by itself (the executable's own folder or the user's data folder).
#include "Command.h"

#include <QString>

namespace vantrel::cli {

// Takes the global options off the front of the words (before the command name) and chooses
// the program folder they name. Throws UsageError for an option without its value or given
// twice, RefusedError for a folder that cannot be used.
void takeGlobalOptions(QStringList& words);
// The folder "--program-folder" named before the command; empty when none was given.
QString globalProgramFolder();
// The command's own "--program-folder", else the global one; empty when neither was given.
QString programFolderOf(const Arguments& args);
// The program folder in force (chosen now when nothing chose it yet); ends in '/'.
QString programFolder();

} // namespace vantrel::cli
