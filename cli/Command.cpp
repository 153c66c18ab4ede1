/*
 * Keeps the table of commands by name, sorts a command's words into flags, options and
 * positionals, and reads and writes lines on the standard streams. CommandRegistration objects
 * fill the table as they are constructed, and registeredCommands gives it out read-only. Arguments
 * tests the words against the accepted names at construction; its accessors then look values up,
 * and those that need a value or a number throw UsageError when it is missing or malformed.
 */
#include "Command.h"

#include "QuotedText.h"

#include <cstdio>
#include <iostream>
#include <map>
#include <string>

namespace vantrel::cli {

static std::map<QString, RegisteredCommand>& commandTable() {
    // Built on first use, so a registration made during static initialization finds it ready
    // whatever the order of the source files.
    static std::map<QString, RegisteredCommand> table;
    return table;
}

const std::map<QString, RegisteredCommand>& registeredCommands() {
    return commandTable();
}

CommandRegistration::CommandRegistration(const char* name, const char* usage, CommandFunction run) {
    // Assigning through the index means a second registration of a name replaces the first.
    commandTable()[QString::fromLatin1(name)] = {QString::fromUtf8(usage), std::move(run)};
}

Arguments::Arguments(const QStringList& words, const Accepted& accepted) {
    for (qsizetype i = 0; i < words.size(); ++i) {
        const QString& w = words[i];
        // A bare "--" and words with a single dash count as positionals.
        if (w.startsWith(QLatin1String("--")) && w.size() > 2) {
            const QString name = w.mid(2);
            // A second value would silently replace the first (--name A --name B acting on B
            // alone); the commands take lists as one comma-separated value instead.
            if (m_flags.contains(name) || option(name))
                throw UsageError(QStringLiteral("option %1 given twice").arg(quoted(w)));
            if (accepted.flags.contains(name)) {
                m_flags << name;
            } else if (!accepted.options.contains(name)) {
                throw UsageError(QStringLiteral("unknown option %1").arg(quoted(w)));
            } else if (i + 1 < words.size()) {
                // The next word is the value whatever it looks like, even if it starts with "--".
                // Names and values alternate in m_options, which option() relies on.
                m_options << name << words[++i];
            } else {
                throw UsageError(QStringLiteral("option %1 needs a value").arg(quoted(w)));
            }
        } else {
            m_positional << w;
        }
    }
    allowPositionals(accepted.positionals);
}

void Arguments::allowPositionals(qsizetype count) const {
    if (m_positional.size() > count)
        throw UsageError(QStringLiteral("unexpected %1").arg(quoted(m_positional[count])));
}

std::optional<QString> Arguments::option(const QString& name) const {
    // Starts at the last name and steps back in pairs; for an empty list the start is -2 and the
    // loop does not run.
    for (qsizetype i = m_options.size() - 2; i >= 0; i -= 2)
        if (m_options[i] == name)
            return m_options[i + 1];
    return std::nullopt;
}

QString Arguments::required(const QString& name) const {
    auto v = option(name);
    if (!v)
        throw UsageError(QStringLiteral("missing --%1").arg(name));
    return *v;
}

bool Arguments::flag(const QString& name) const {
    return m_flags.contains(name);
}

QString Arguments::positional(int i, const char* what) const {
    if (i >= m_positional.size())
        throw UsageError(QStringLiteral("missing %1").arg(QString::fromUtf8(what)));
    return m_positional[i];
}

int Arguments::intOption(const QString& name, int fallback) const {
    auto v = option(name);
    if (!v)
        return fallback;
    bool ok = false;
    // ok is also false for a number beyond int, so 3000000000 is refused and not cut.
    const int n = v->toInt(&ok);
    if (!ok)
        throw UsageError(QStringLiteral("--%1 takes a whole number, not %2").arg(name, quoted(*v)));
    return n;
}

void printLine(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, bytes.size(), stdout);
    std::fputc('\n', stdout);
}

void printError(const QString& text) {
    // One line, whatever the text holds: messages can carry names and lines read from files.
    const QByteArray bytes = escapeControls(text).toUtf8();
    std::fwrite(bytes.constData(), 1, bytes.size(), stderr);
    std::fputc('\n', stderr);
}

bool readLine(QString& line) {
    // A last line without a line break still counts; at the end of input, line keeps its old
    // value.
    std::string s;
    if (!std::getline(std::cin, s))
        return false;
    line = QString::fromStdString(s);
    return true;
}

} // namespace vantrel::cli
