#pragma once
#include "Command.h"

namespace vantrel::cli {
// The folder of the correlation table files: "--NAME DIR" when given, else the program folder.
QString tablesFolder(const Arguments& args, const QString& optionName);
} // namespace vantrel::cli
