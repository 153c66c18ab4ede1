/*
 * Feeds stdin to a handler line by line and turns its error texts into numbered messages and one
 * exit code.
 */
#include "InputLines.h"

#include "Command.h"

namespace vantrel::cli {

int forEachInputLine(
    const std::function<QString(const QStringList& words, const QString& line)>& handle) {
    int code = Success;
    QString line;
    int lineNumber = 0;
    while (readLine(line)) {
        // Counted before blank lines are skipped, so the reported number matches the line's place
        // in the input.
        ++lineNumber;
        const QStringList words = line.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (words.isEmpty())
            continue;
        if (const QString error = handle(words, line); !error.isEmpty()) {
            printError(QStringLiteral("line %1: %2").arg(lineNumber).arg(error));
            code = Refused;
        }
    }
    return code;
}

} // namespace vantrel::cli
