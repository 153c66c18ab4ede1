#pragma once
// Runs the built vantrel-cli (found through VANTREL_BIN_DIR, which ctest sets) and collects
// its exit code and output, for the command-line tests.
#include <QProcess>
#include <QString>
#include <QStringList>

namespace vantrel::test {

struct CliRun {
    int exitCode = -1;
    QString out;
    QString err;
};

inline CliRun runCli(const QStringList& arguments) {
    QProcess process;
    process.start(qEnvironmentVariable("VANTREL_BIN_DIR") + QStringLiteral("/vantrel-cli"),
                  arguments);
    if (!process.waitForFinished(30000))
        qFatal("vantrel-cli did not finish");
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()).trimmed(),
            QString::fromUtf8(process.readAllStandardError()).trimmed()};
}

} // namespace vantrel::test
