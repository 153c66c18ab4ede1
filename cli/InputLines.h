#pragma once
// The --batch mode of the commands that read one case a line from stdin.

#include <QString>
#include <QStringList>

#include <functional>

namespace vantrel::cli {

// Calls `handle` with the words of every line of stdin that has any, and the line itself.
// `handle` prints its result and returns an empty text, or returns what is wrong with the
// line; that is reported as "line N: ..." and the other lines still run. Returns Success, or
// Refused when any line was refused.
int forEachInputLine(
    const std::function<QString(const QStringList& words, const QString& line)>& handle);

} // namespace vantrel::cli
