#pragma once
// The command line's commands. Each command lives in a file of its own (cmd_*.cpp) and
// registers itself with a static CommandRegistration; main() dispatches on the first word.
//
// Contract shared by every command: JSON on stdout, one clear line on stderr for an error,
// exit 0 on success, 1 for refused input or a damaged file, 2 for a usage error.

#include "QuotedText.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <optional>
#include <stdexcept>

namespace vantrel::cli {

enum ExitCode { Success = 0, Refused = 1, Usage = 2 };

// A command's error with its whole message (a NUL read from a file does not cut it short).
class CommandError : public std::runtime_error {
public:
    explicit CommandError(const QString& text)
        : std::runtime_error(text.toStdString()), m_text(text) {}
    explicit CommandError(const std::string& utf8) : CommandError(QString::fromStdString(utf8)) {}
    explicit CommandError(const char* utf8) : CommandError(QString::fromUtf8(utf8)) {}
    const QString& text() const { return m_text; }

private:
    QString m_text;
};
// Thrown by a command for a usage error (exit 2) or a refused input (exit 1).
struct UsageError : CommandError {
    using CommandError::CommandError;
};
struct RefusedError : CommandError {
    using CommandError::CommandError;
};

// What a command takes besides its name. Anything else is a usage error, so a misspelt option
// is never silently ignored.
struct Accepted {
    QStringList options = {}; // "--name VALUE"
    QStringList flags = {};   // "--name"
    int positionals = 0;      // the most words that are neither
};

// The words after the command name: "--name value" options, "--flag" switches, positionals.
class Arguments {
public:
    // Throws UsageError for an option the command does not take, an option without its value,
    // an option given twice, or more positional words than accepted.
    Arguments(const QStringList& words, const Accepted& accepted);
    // Throws UsageError when more than `count` positional words were given (for an action
    // that takes fewer than the command's most).
    void allowPositionals(qsizetype count) const;
    std::optional<QString> option(const QString& name) const;
    QString required(const QString& name) const; // throws UsageError when missing
    bool flag(const QString& name) const;
    const QStringList& positional() const { return m_positional; }
    QString positional(int i, const char* what) const; // throws UsageError when missing
    int intOption(const QString& name, int fallback) const;

private:
    QStringList m_options; // name, value, name, value ...
    QStringList m_flags;
    QStringList m_positional;
};

using CommandFunction = std::function<int(const QStringList& words)>;

struct RegisteredCommand {
    QString usage;
    CommandFunction run;
};
// Every registered command by name (main() dispatches on it).
const std::map<QString, RegisteredCommand>& registeredCommands();

struct CommandRegistration {
    CommandRegistration(const char* name, const char* usage, CommandFunction run);
};

// Writes a line to stdout / stderr (UTF-8).
void printLine(const QString& text);
void printError(const QString& text);
// Reads a whole line from stdin; false at the end.
bool readLine(QString& line);

} // namespace vantrel::cli
