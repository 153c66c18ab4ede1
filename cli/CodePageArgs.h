#pragma once
#include "CodePage.h"
#include "Command.h"

namespace vantrel::cli {
// The code page named by --codepage (windows-1252 when absent): one of the Windows code pages
// windows-874 and windows-1250 to windows-1258, in any letter case; anything else is a usage
// error.
CodePage codePageOption(const Arguments& args);
} // namespace vantrel::cli
