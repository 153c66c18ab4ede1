/*
 * Parses an ISO date, with the option or word it came from named in the usage error.
 */
#include "DateArgs.h"

namespace vantrel::cli {
Date parseDate(const QString& text, const char* what) {
    const Date d = Date::fromIso(text);
    if (!d.isValid())
        throw UsageError(QStringLiteral("%1: %2 is not a date of the form YYYY-MM-DD")
                             .arg(QString::fromUtf8(what), quoted(text)));
    return d;
}
} // namespace vantrel::cli
