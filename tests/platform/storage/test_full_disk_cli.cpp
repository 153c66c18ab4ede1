// The command line's writers and the program's --grab on a full disk: each one fails with the
// system's reason and leaves the file it would have replaced as it was, instead of reporting
// success over an empty file. Runs on a small tmpfs; skipped where the machine does not allow
// mounting one.
#include "CliProcess.h"
#include "SmallDisk.h"
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

using namespace vantrel::testing;

#include <sys/statvfs.h>

using vantrel::test::CliRun;
using vantrel::test::runCli;

namespace {

// Fills the disk until only `pagesLeft` pages of 4 KiB are free (room for a lock file).
void fill(const SmallDisk& disk, int pagesLeft) {
    struct statvfs info {};
    QCOMPARE(::statvfs(QFile::encodeName(disk.path()).constData(), &info), 0);
    const qint64 free = qint64(info.f_bavail) * qint64(info.f_frsize);
    const qint64 filler = free - qint64(pagesLeft) * 4096;
    QVERIFY(filler >= 0);
    writeFile(disk.filePath("filler"), QByteArray(filler, 'f'));
}

// The desktop program itself, offscreen, for its scripted picture.
CliRun runProgram(const QStringList& arguments) {
    QProcess process;
    process.start(qEnvironmentVariable("VANTREL_BIN_DIR") + QStringLiteral("/vantrel"), arguments);
    if (!process.waitForFinished(60000))
        qFatal("vantrel did not finish");
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()).trimmed(),
            QString::fromUtf8(process.readAllStandardError()).trimmed()};
}

} // namespace

class TestFullDiskCli : public QObject {
    Q_OBJECT

private slots:
    void writersReportTheFullDisk_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("target"); // the file the command would replace
        QTest::addColumn<int>("pagesLeft");  // free pages left: the lock file takes one
        QTest::newRow("base add") << "base"
                                  << "Full.VTX" << 1;
        QTest::newRow("favourites add") << "favourites"
                                        << "Full.fav" << 1;
        QTest::newRow("favourites add, no room for the lock") << "favourites"
                                                              << "Full.fav" << 0;
        QTest::newRow("tables reset") << "tables"
                                      << "corZodiac.dat" << 0;
        QTest::newRow("diagram --out") << "diagram"
                                       << "diagram.png" << 0;
        QTest::newRow("picture --out") << "picture"
                                       << "picture.png" << 0;
        QTest::newRow("vantrel --grab") << "grab"
                                        << "grab.png" << 0;
    }
    void writersReportTheFullDisk() {
        QFETCH(QString, command);
        QFETCH(QString, target);
        QFETCH(int, pagesLeft);
        SmallDisk disk(256);
        if (!disk.mounted())
            QSKIP(qPrintable(disk.why()));
        const QString base = disk.filePath("Full.VTX");
        QFile::copy(QStringLiteral(VANTREL_SOURCE_DIR "/data/Data/Sample.VTX"), base);
        QFile::setPermissions(base, QFile::ReadOwner | QFile::WriteOwner);
        writeFile(disk.filePath("Full.fav"), "Anna\r\n");
        for (const char* table : {"corZodiac.dat", "corChZodiac.dat", "corChElement.dat"})
            QFile::copy(QStringLiteral(VANTREL_SOURCE_DIR "/data/") + table, disk.filePath(table));
        writeFile(disk.filePath("diagram.png"), "old picture");
        writeFile(disk.filePath("picture.png"), "old picture");
        writeFile(disk.filePath("grab.png"), "old picture");
        const QByteArray before = readFile(disk.filePath(target));
        fill(disk, pagesLeft);

        QStringList arguments;
        if (command == "base")
            arguments = {"base",    "add",        base,    "--name", "Zed",
                         "--birth", "1990-01-01", "--sex", "M"};
        else if (command == "favourites")
            arguments = {"favourites", "add", base, "Alistair Brodie"};
        else if (command == "tables")
            arguments = {"tables", "reset", "--dir", disk.path()};
        else if (command == "diagram")
            arguments = {"diagram",    "--birth", "1975-03-05",         "--date",
                         "2024-01-01", "--out",   disk.filePath(target)};
        else if (command == "picture")
            arguments = {"picture", "ZODIAC3", "--out", disk.filePath(target)};
        const CliRun run =
            command == "grab" ? runProgram({"--grab", disk.filePath(target)}) : runCli(arguments);
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains(QStringLiteral("No space left on device")), qPrintable(run.err));
        QVERIFY2(!run.err.contains(QStringLiteral("Unknown error")), qPrintable(run.err));
        QCOMPARE(readFile(disk.filePath(target)), before);
    }

    // The settings file on a disk with one page left (for the lock): settings set fails with
    // the system's reason, and neither it nor a start of the window leaves the file emptied.
    void settingsWritesReportTheFullDisk() {
        SmallDisk disk(256);
        if (!disk.mounted())
            QSKIP(qPrintable(disk.why()));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), disk.filePath(QStringLiteral("config")));
        auto run = [&](const QString& program, const QStringList& arguments) {
            QProcess process;
            process.setProcessEnvironment(env);
            process.start(qEnvironmentVariable("VANTREL_BIN_DIR") + QLatin1Char('/') + program,
                          arguments);
            if (!process.waitForFinished(60000))
                qFatal("%s did not finish", qPrintable(program));
            return CliRun{process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
                          QString::fromUtf8(process.readAllStandardError())};
        };
        QCOMPARE(run("vantrel-cli", {"settings", "set", "sCQ_Nick", "before"}).exitCode, 0);
        const QString file = disk.filePath(QStringLiteral("config/Korvash/Vantrel 5.07.conf"));
        const QByteArray before = readFile(file);
        QVERIFY(before.contains("sCQ_Nick=before"));
        fill(disk, 1);

        CliRun r = run("vantrel-cli", {"settings", "set", "sCQ_Nick", "after"});
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err.contains(QStringLiteral("No space left on device")), qPrintable(r.err));
        QVERIFY2(r.out.isEmpty(), qPrintable(r.out)); // no value shown as stored
        QCOMPARE(readFile(file), before);

        // The first start puts its colours and options in place: every write fails and says so.
        r = run("vantrel", {"--grab", QDir::temp().filePath(QStringLiteral("vantrel-full.png"))});
        QVERIFY2(r.err.contains(QStringLiteral("No space left on device")), qPrintable(r.err));
        QCOMPARE(readFile(file), before);
    }
};

QTEST_GUILESS_MAIN(TestFullDiskCli)
#include "test_full_disk_cli.moc"
