#pragma once
#include "CodePage.h"
#include "Command.h"

namespace vantrel::cli {
// The code page named by --codepage (windows-1252 when absent); an unknown one is a usage error.
CodePage codePageOption(const Arguments& args);
} // namespace vantrel::cli
