// vantrel-cli: the program's computations and files for scripts, with JSON output.
#include "Command.h"
#include "ProductTitle.h"
#include "ProgramFolderArgs.h"
#include "QuotedText.h"

#include <QCoreApplication>

#include <cstdio>

using namespace vantrel::cli;

// The caller chooses the stream by passing printLine or printError: help that was asked for goes
// to standard output, usage after a mistake to the error stream.
static void printUsage(void (*print)(const QString&)) {
    print(QStringLiteral("usage: vantrel-cli [--program-folder DIR] COMMAND [ARGUMENTS]"));
    print(QStringLiteral("       vantrel-cli --help | --version"));
    print(QStringLiteral("commands:"));
    for (const auto& [name, command] : registeredCommands())
        print(QStringLiteral("  ") + command.usage);
}

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Korvash"));
    QCoreApplication::setApplicationName(QLatin1String(vantrel::kProductTitle));
    // The first argument is the program's own name, so it is dropped.
    QStringList words = app.arguments().mid(1);
    if (words.isEmpty()) {
        printUsage(printError);
        return Usage;
    }
    // Only the first word is tested here; a --help after a command name is left to that command.
    if (words.first() == QLatin1String("--help") || words.first() == QLatin1String("-h") ||
        words.first() == QLatin1String("help")) {
        printUsage(printLine); // asked for: on stdout
        return Success;
    }
    if (words.first() == QLatin1String("--version")) {
        printLine(vantrel::VersionText("vantrel-cli"));
        return Success;
    }
    try {
        // This takes the global options out of words, so what remains starts with the command
        // name.
        takeGlobalOptions(words);
    } catch (const UsageError& e) {
        printError(QStringLiteral("vantrel-cli: %1").arg(e.text()));
        printUsage(printError);
        return Usage;
    } catch (const RefusedError& e) {
        printError(e.text());
        return Refused;
    }
    // Checked a second time because the global options may have been all there was, as in
    // --program-folder DIR with no command.
    if (words.isEmpty()) {
        printUsage(printError);
        return Usage;
    }
    // The name is removed, so a command's positional 0 is the word after it.
    const QString name = words.takeFirst();
    auto it = registeredCommands().find(name);
    if (it == registeredCommands().end()) {
        printError(QStringLiteral("vantrel-cli: unknown command %1").arg(quoted(name)));
        printUsage(printError);
        return Usage;
    }
    try {
        // A command reports failure by throwing; its return value becomes the exit code unchanged.
        const int code = it->second.run(words);
        std::fflush(stdout);
        return code;
    } catch (const UsageError& e) {
        // Here the command is known, so only its own usage line follows the message, not the whole
        // list.
        printError(QStringLiteral("vantrel-cli %1: %2").arg(name, e.text()));
        printError(QStringLiteral("usage: vantrel-cli ") + it->second.usage);
        return Usage;
    } catch (const RefusedError& e) {
        printError(e.text());
        return Refused;
    }
}
