/*
 * Turns option text into checked values for commands that deal with days. Each function takes one
 * option from parsed Arguments, converts it and throws RefusedError quoting the user's text when
 * it does not fit. A missing date or --days is a UsageError raised by required(), while a missing
 * --what has a default. No state is shared, so the calls can come in any order.
 */
#include "EventArgs.h"

#include "QuotedText.h"

namespace vantrel::cli {

// A bad value is refused input (exit 1): the command is right, what it was given is not.
Date eventDateOption(const Arguments& args, const char* name) {
    const QString text = args.required(QLatin1String(name));
    const Date date = Date::fromIso(text);
    if (!date.isValid())
        throw RefusedError(QStringLiteral("--%1 takes a date as YYYY-MM-DD, not %2")
                               .arg(QLatin1String(name), quoted(text)));
    return date;
}

int eventDaysOption(const Arguments& args, int most) {
    const QString text = args.required(QStringLiteral("days"));
    bool ok = false;
    const int days = text.toInt(&ok);
    // toInt clears ok for text such as "7x" or a number too big for int. With most = 30, "0" and
    // "31" are refused and "30" passes.
    if (!ok || days < 1 || days > most)
        throw RefusedError(QStringLiteral("--days takes a whole number from 1 to %1, not %2")
                               .arg(most)
                               .arg(quoted(text)));
    return days;
}

EventKinds eventKindsOption(const Arguments& args) {
    const QString text = args.option(QStringLiteral("what")).value_or(QStringLiteral("critical"));
    EventKinds kinds{false, false, false};
    // split keeps empty parts, so "green,,red" and an empty value are refused. Naming kinds
    // replaces the default: "red" alone leaves critical off.
    for (const QString& word : text.split(u',')) {
        const QString kind = word.trimmed();
        if (kind == QLatin1String("critical"))
            kinds.critical = true;
        else if (kind == QLatin1String("green"))
            kinds.green = true;
        else if (kind == QLatin1String("red"))
            kinds.red = true;
        else
            throw RefusedError(
                QStringLiteral("--what takes critical, green and red separated by commas, not %1")
                    .arg(quoted(text)));
    }
    return kinds;
}

} // namespace vantrel::cli
