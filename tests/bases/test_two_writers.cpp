// Two programs changing one base, or one favourites file, at the same time: each change takes
// the lock beside the file, so none is lost.
#include "CliProcess.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using vantrel::test::runCli;

namespace {

// Two shell loops, started side by side, each run vantrel-cli this many times against the same
// file under names that never coincide. The tests then ask the tool for the list and compare its
// length with the number of additions, so an overwritten change shows as a missing entry. The
// constant feeds the loops, the imported people and the expected totals, which keeps the three in
// step.
constexpr int kChangesEach = 25;

QString cliPath() {
    return qEnvironmentVariable("VANTREL_BIN_DIR") + QStringLiteral("/vantrel-cli");
}

// A shell loop that runs one vantrel-cli command per name "<prefix>0" .. "<prefix>N-1"; NAME in
// the command stands for the name.
QProcess* startWriter(QObject* parent, const QString& prefix, const QString& command) {
    // The parent owns the process, and the function returns while the loop is still running; the
    // caller has to wait for it.
    auto* process = new QProcess(parent);
    // The loop goes on after a failed command but remembers it, so the exit code is 1 if at least
    // one failed. With prefix A and i at 3, NAME becomes A3. The prefix and the command are filled
    // in by one arg call, so a percent sign inside the command is not taken for a placeholder.
    const QString script = QStringLiteral("i=0; failed=0; while [ $i -lt %1 ]; do "
                                          "NAME=%2$i; \"$CLI\" %3 >/dev/null || failed=1; "
                                          "i=$((i+1)); done; exit $failed")
                               .arg(kChangesEach)
                               .arg(prefix, command);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The path travels as a variable and is quoted in the script, so spaces in it do no harm.
    env.insert(QStringLiteral("CLI"), cliPath());
    process->setProcessEnvironment(env);
    process->start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), script});
    return process;
}

// Both loops are started before either is waited for, or the changes would not overlap. The limit
// is two minutes for each wait.
void runTogether(QObject* parent, const QString& command) {
    QProcess* a = startWriter(parent, QStringLiteral("A"), command);
    QProcess* b = startWriter(parent, QStringLiteral("B"), command);
    QVERIFY(a->waitForFinished(120000));
    QVERIFY(b->waitForFinished(120000));
    QCOMPARE(a->exitCode(), 0);
    QCOMPARE(b->exitCode(), 0);
}

} // namespace

class TestTwoWriters : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

private slots:
    void baseAdditionsAreAllKept() {
        // One profile is added before the race, so the expected total is 1 + 2 * 25 = 51.
        const QString base = m_dir.filePath("Both.VTX");
        QCOMPARE(
            runCli({"base", "add", base, "--name", "First", "--birth", "1980-01-01", "--sex", "F"})
                .exitCode,
            0);
        // NAME stays unexpanded here and is filled in by the shell on each pass; the base path
        // sits in single quotes.
        runTogether(this, QStringLiteral("base add '%1' --name \"$NAME\" --birth 1990-05-06 "
                                         "--sex M")
                              .arg(base));
        const vantrel::test::CliRun list = runCli({"base", "list", base});
        QCOMPARE(list.exitCode, 0);
        QCOMPARE(QJsonDocument::fromJson(list.out.toUtf8()).array().size(), 1 + 2 * kChangesEach);
    }

    void favouriteAdditionsAreAllKept() {
        const QString base = m_dir.filePath("Fav.VTX");
        const QString csvPath = m_dir.filePath("people.csv");
        // The people A0 to A24 and B0 to B24 are imported first, so the favourites added later
        // name profiles that are in the base.
        QByteArray csv = "name,birth,sex\r\n";
        for (const char* prefix : {"A", "B"})
            for (int i = 0; i < kChangesEach; ++i)
                csv += QByteArray(prefix) + QByteArray::number(i) + ",1990-01-01,F\r\n";
        QFile f(csvPath);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(csv);
        // Closing writes out the buffered text before the other program reads the file.
        f.close();
        QCOMPARE(runCli({"base", "import", base, "--csv", csvPath}).exitCode, 0);
        runTogether(this, QStringLiteral("favourites add '%1' \"$NAME\"").arg(base));
        const vantrel::test::CliRun list = runCli({"favourites", "list", base});
        QCOMPARE(list.exitCode, 0);
        const QJsonArray names =
            QJsonDocument::fromJson(list.out.toUtf8()).object()["favourites"].toArray();
        QCOMPARE(names.size(), 2 * kChangesEach);
    }
};

QTEST_GUILESS_MAIN(TestTwoWriters)
#include "test_two_writers.moc"
