#pragma once
#include "Command.h"
#include "Date.h"

namespace vantrel::cli {
// A YYYY-MM-DD date from an option or a word; a malformed one is a usage error.
Date parseDate(const QString& text, const char* what);
inline Date dateOption(const Arguments& args, const QString& name) {
    return parseDate(args.required(name), qPrintable(QLatin1String("--") + name));
}
} // namespace vantrel::cli
