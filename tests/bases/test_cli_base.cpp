// vantrel-cli base, end to end: the built command line on real files.
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "CliProcess.h"

#include <sys/stat.h>

namespace {

using Run = vantrel::test::CliRun;

Run cli(const QStringList& arguments) {
    return vantrel::test::runCli(arguments);
}

// A file that cannot be opened gives an empty array, the same as an empty file, so compare the
// result with known content.
QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A short write counts as a failure too, so a test does not go on with half a file.
bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace

// The temporary folder is shared by the tests of this class, so each test uses file names of its
// own.
class TestCliBase : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    QString path(const char* name) const { return m_dir.filePath(QString::fromLatin1(name)); }

private slots:
    // The steps build on each other: the first add creates the base, and later commands rely on
    // the profiles left by earlier ones.
    void addEditDeleteList() {
        const QString base = path("Family.VTX");
        Run r = cli(
            {"base", "add", base, "--name", "Zoë Müller", "--birth", "2000-02-29", "--sex", "F"});
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(
            r.out,
            QStringLiteral(
                R"({"name": "Zoë Müller", "day": 29, "month": 2, "year": 2000, "male": false, "dateValid": true})"));
        QVERIFY(QFile::exists(base));
        // The sex is given as a small letter here, which the command has to accept as well.
        QCOMPARE(cli({"base", "add", base, "--name", "anna", "--birth", "1975-03-05", "--sex", "f"})
                     .exitCode,
                 0);

        r = cli({"base", "add", base, "--name", "ANNA", "--birth", "1975-03-05", "--sex", "F"});
        QCOMPARE(r.exitCode, 1);
        QCOMPARE(r.err, QStringLiteral("Such Name already exists, choose another one please"));

        // A rename that changes only the case must not clash with the profile's own old name. The
        // birth date is not given and so has to stay as it was.
        r = cli({"base", "edit", base, "--name", "anna", "--new-name", "Anna", "--sex", "M"});
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(
            r.out,
            QStringLiteral(
                R"({"name": "Anna", "day": 5, "month": 3, "year": 1975, "male": true, "dateValid": true})"));

        r = cli({"base", "list", base});
        QCOMPARE(r.exitCode, 0);
        const QJsonArray list = QJsonDocument::fromJson(r.out.toUtf8()).array();
        QCOMPARE(list.size(), 2);
        // Anna was added second but is listed first, so the list is in sorted order; the entry
        // with day 29 is Zoë's.
        QCOMPARE(list[0].toObject()[QStringLiteral("name")].toString(), QStringLiteral("Anna"));
        QCOMPARE(list[1].toObject()[QStringLiteral("day")].toInt(), 29);

        // The name is matched without regard to case, also for letters outside ASCII. The answer
        // repeats the name as typed, and count is the number of profiles left.
        QCOMPARE(cli({"base", "delete", base, "--name", "ZOË MÜLLER"}).out,
                 QStringLiteral(R"({"deleted": "ZOË MÜLLER", "count": 1})"));
        r = cli({"base", "delete", base, "--name", "Anna"});
        QCOMPARE(r.exitCode, 1);
        QCOMPARE(r.err, QStringLiteral("List should contain at least one Profile"));
        r = cli({"base", "edit", base, "--name", "Nobody", "--birth", "1990-01-01"});
        QCOMPARE(r.exitCode, 1);
        QCOMPARE(r.err, QStringLiteral("No profile named \"Nobody\" in \"%1\"").arg(base));
    }

    void nullValuesListAsNull() {
        // Anna with her day and sex stored as null (flag bytes 0).
        const QString base = path("Nulls.VTX");
        QVERIFY(cli({"base", "add", base, "--name", "Anna", "--birth", "1975-03-05", "--sex", "F"})
                    .exitCode == 0);
        QByteArray bytes = readFile(base);
        // The first record starts at byte 85: 11 for "Ver" and the version, 4 for the descriptor
        // count and 70 for the five descriptors. The name takes 4 length bytes and "Anna" with its
        // zero, so Day's flag is at 9. Day and Month take 3 bytes each and Year 5, flags included,
        // which puts Male's flag at 20.
        bytes[85 + 9] = '\0';  // Day's flag
        bytes[85 + 20] = '\0'; // Male's flag
        QVERIFY(writeFile(base, bytes));
        // A null day makes the date invalid, while the month and year are still listed.
        QCOMPARE(
            cli({"base", "list", base}).out,
            QStringLiteral(
                R"([{"name": "Anna", "day": null, "month": 3, "year": 1975, "male": null, "dateValid": false}])"));
    }

    void codePages() {
        const QString base = path("Russian.VTX");
        Run r =
            cli({"base", "add", base, "--name", "Ольга", "--birth", "1980-01-01", "--sex", "F"});
        QCOMPARE(r.exitCode, 1);
        QCOMPARE(r.err,
                 QStringLiteral("The name \"Ольга\" has characters that code page windows-1252 "
                                "cannot store: \"О\", \"л\", \"ь\", \"г\", \"а\""));
        // A refused add must not leave an empty base behind.
        QVERIFY(!QFile::exists(base));
        r = cli({"base", "add", base, "--name", "Ольга", "--birth", "1980-01-01", "--sex", "F",
                 "--codepage", "windows-1251"});
        QCOMPARE(r.exitCode, 0);
        // Skips the 85 bytes before the first record and the 4 length bytes. What follows is one
        // byte for each of the five letters and the closing zero; the explicit size 6 keeps that
        // zero in the expected array.
        QCOMPARE(readFile(base).mid(85 + 4, 6), QByteArray("\xCE\xEB\xFC\xE3\xE0\0", 6));
        QVERIFY(cli({"base", "list", base, "--codepage", "windows-1251"})
                    .out.contains(QStringLiteral("Ольга")));
        r = cli({"base", "list", base, "--codepage", "klingon"});
        // Exit code 2 stands for wrong arguments, while 1 is used when a valid command fails.
        QCOMPARE(r.exitCode, 2);
        QVERIFY(r.err.contains(QStringLiteral("not \"klingon\"")));
    }

    void importExport() {
        const QString base = path("Imported.VTX");
        const QString csv = path("in.csv");
        // The first name holds a comma and therefore needs its quotes, and the lines end in CR LF.
        // The export at the end must give back the same bytes.
        QVERIFY(writeFile(
            csv, "name,birth,sex\r\n\"Álvarez, José\",1920-01-31,M\r\nSiobhán,2020-12-31,F\r\n"));
        Run r = cli({"base", "import", base, "--csv", csv});
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(r.out, QStringLiteral(R"({"imported": 2, "count": 2})"));

        const QByteArray before = readFile(base);
        QVERIFY(writeFile(csv, "name,birth,sex\nCarl,1950-05-05,M\nSIOBHÁN,1990-01-01,F\n"));
        r = cli({"base", "import", base, "--csv", csv});
        QCOMPARE(r.exitCode, 1);
        QCOMPARE(r.err, QStringLiteral("\"%1\": line 3: Such Name already exists, choose another "
                                       "one please")
                            .arg(csv));
        QCOMPARE(readFile(base), before); // nothing written

        const QString out = path("out.csv");
        r = cli({"base", "export", base, "--csv", out});
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(r.out, QStringLiteral(R"({"exported": 2})"));
        QCOMPARE(
            readFile(out),
            QByteArray(
                "name,birth,sex\r\n\"Álvarez, José\",1920-01-31,M\r\nSiobhán,2020-12-31,F\r\n"));
    }

    void damagedAndMissingFiles() {
        const QString damaged = path("Damaged.VTX");
        // Holds "Ver", the version 1.8 as a little-endian double, a count of 1 and the start of
        // one descriptor: size 41, code 1 and a name length of 256. The data ends there, before
        // the name. The length 23 is given because the bytes contain zeros.
        QByteArray bytes("Ver\xCD\xCC\xCC\xCC\xCC\xCC\xFC\x3F\x01\0\0\0\x29\0\0\0\x01\0\x00\x01",
                         23);
        QVERIFY(writeFile(damaged, bytes));
        // One command only reads and the other would write, and both have to stop at the same
        // error.
        for (const QStringList& args : {QStringList{"base", "list", damaged},
                                        QStringList{"base", "add", damaged, "--name", "X",
                                                    "--birth", "2000-01-01", "--sex", "M"}}) {
            const Run r = cli(args);
            QCOMPARE(r.exitCode, 1);
            QCOMPARE(r.err, damaged + QStringLiteral(": The data is incorrect"));
        }
        QCOMPARE(readFile(damaged), bytes); // never overwritten
        const QString missing = path("Missing.VTX");
        const Run r = cli({"base", "list", missing});
        QCOMPARE(r.exitCode, 1);
        QCOMPARE(r.err, QStringLiteral("Cannot open %1: No such file or directory").arg(missing));
    }

    // A device or FIFO is refused at once: never read until memory runs out, never waited on,
    // never replaced by a regular file.
    void pathsThatAreNotRegularFiles() {
        const QString base = path("Regular.VTX");
        QCOMPARE(cli({"base", "add", base, "--name", "Anna", "--birth", "1990-01-01", "--sex", "F"})
                     .exitCode,
                 0);
        const QString fifo = path("pipe.csv");
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        // The favourites command is given only the base, so the pipe stands where the .fav file of
        // the same name is expected.
        QCOMPARE(::mkfifo(QFile::encodeName(path("Regular.fav")).constData(), 0600), 0);
        const QString notRegular = QStringLiteral("%1 is not a regular file");
        // The base itself is a regular file in these cases except the first, so the message must
        // name the other path.
        const QList<std::pair<QStringList, QString>> cases = {
            {{"base", "list", "/dev/zero"}, notRegular.arg("/dev/zero")},
            {{"base", "import", base, "--csv", "/dev/zero"}, notRegular.arg("/dev/zero")},
            {{"base", "import", base, "--csv", fifo}, notRegular.arg(fifo)},
            {{"base", "export", base, "--csv", fifo},
             QStringLiteral("Cannot save %1: it is not a regular file").arg(fifo)},
            {{"favourites", "list", base}, notRegular.arg(path("Regular.fav"))},
        };
        for (const auto& [args, message] : cases) {
            const Run r = cli(args);
            QCOMPARE(r.exitCode, 1);
            QCOMPARE(r.err, message);
        }
        struct stat info {};
        // An export that wrote a new file and renamed it over the target would leave a regular
        // file here, so the type is checked after the commands have run.
        QCOMPARE(::stat(QFile::encodeName(fifo).constData(), &info), 0);
        QVERIFY(S_ISFIFO(info.st_mode));
    }

    void usage_data() {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("no action") << QStringList{"base"};
        QTest::newRow("unknown action") << QStringList{"base", "merge", "x.VTX"};
        QTest::newRow("add without sex")
            << QStringList{"base", "add", "x.VTX", "--name", "A", "--birth", "2000-01-01"};
        QTest::newRow("bad sex") << QStringList{"base",    "add",        "x.VTX", "--name", "A",
                                                "--birth", "2000-01-01", "--sex", "X"};
        // The date is well formed but 30 February does not exist, so checking the pattern alone
        // would let it through.
        QTest::newRow("bad date") << QStringList{"base",    "add",        "x.VTX", "--name", "A",
                                                 "--birth", "2000-02-30", "--sex", "M"};
        QTest::newRow("delete without name") << QStringList{"base", "delete", "x.VTX"};
    }
    void usage() {
        QFETCH(QStringList, args);
        // The rows use the relative name x.VTX, and a child process normally inherits the working
        // directory. Setting it to the temporary folder makes the last check look where a wrongly
        // created file would appear.
        QVERIFY(QDir::setCurrent(m_dir.path()));
        const Run r = cli(args);
        QCOMPARE(r.exitCode, 2);
        QVERIFY(r.err.contains(QStringLiteral("usage:")));
        QVERIFY(!QFile::exists(path("x.VTX")));
    }
};

QTEST_GUILESS_MAIN(TestCliBase)
#include "test_cli_base.moc"
