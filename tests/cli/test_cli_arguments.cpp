// What every vantrel-cli command does with words it does not take, with the --codepage names,
// and with user text echoed in its messages.
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// code keeps -1 for a run that crashed, so it matches none of the exit codes 0, 1 and 2 the tests
// expect.
struct Run {
    int code = -1;
    QByteArray out;
    QByteArray err;
};

// Runs vantrel-cli once to its end: all of the input is handed over at once, then up to 30 seconds
// are allowed. An empty folder leaves the program in the test's own working directory.
Run cli(const QStringList& args, const QByteArray& input = {}, const QString& folder = {}) {
    QProcess p;
    if (!folder.isEmpty())
        p.setWorkingDirectory(folder);
    // VANTREL_BIN_DIR must name the folder that holds the program. The arguments go over as a list
    // with no shell between, so empty words, outer spaces and control characters arrive as
    // written.
    p.start(QDir(qEnvironmentVariable("VANTREL_BIN_DIR")).filePath(QStringLiteral("vantrel-cli")),
            args);
    p.write(input);
    // Closing stdin gives the program its end of input. Without it a command that reads to the
    // end, as day --batch does, would wait until the timeout.
    p.closeWriteChannel();
    p.waitForFinished(30000);
    // After a crash exitCode() has no meaning, so -1 takes its place.
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(),
            p.readAllStandardError()};
}

} // namespace

class TestCliArguments : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    // The base with the single record Anna, made in initTestCase. Later tests count on exactly
    // that one record, so no test may change it.
    QString m_base;

private slots:
    // Runs once before the other tests. The base does not exist yet, so this also relies on "base
    // add" creating the file.
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        m_base = m_dir.filePath(QStringLiteral("Family.VTX"));
        QCOMPARE(
            cli({"base", "add", m_base, "--name", "Anna", "--birth", "1980-01-02", "--sex", "F"})
                .code,
            0);
    }

    // Each command refuses an option it does not take and a word too many, before doing
    // anything (the icq rows would otherwise try to connect).
    void usageErrors_data() {
        QTest::addColumn<QStringList>("arguments");
        // The word that stderr must contain, so that the message points at the culprit and not
        // just at some usage error.
        QTest::addColumn<QString>("inError");
        const QString base = m_dir.filePath(QStringLiteral("Family.VTX"));
        const QString dir = m_dir.path();
        QTest::newRow("misspelt codepage")
            << QStringList{"base", "list", base, "--codepgae", "windows-1251"} << "--codepgae";
        QTest::newRow("base: extra word") << QStringList{"base", "list", base, "more"} << "more";
        QTest::newRow("favourites: unknown option")
            << QStringList{"favourites", "list", base, "--name", "Anna"} << "--name";
        QTest::newRow("favourites list: extra word")
            << QStringList{"favourites", "list", base, "Anna"} << "Anna";
        QTest::newRow("day: unknown option")
            << QStringList{"day", "--birth", "2000-01-01", "--date", "2000-02-01", "--brith", "x"}
            << "--brith";
        QTest::newRow("day: extra word")
            << QStringList{"day", "--birth", "2000-01-01", "--date", "2000-02-01", "now"} << "now";
        // A batch takes its dates from stdin, so --batch and --birth exclude each other although
        // day knows both.
        QTest::newRow("day: batch with dates")
            << QStringList{"day", "--batch", "--birth", "2000-01-01"} << "--batch";
        QTest::newRow("compat: unknown option")
            << QStringList{"compat",   "--first", "2000-01-01:M", "--second", "2000-01-01:F",
                           "--tabels", dir}
            << "--tabels";
        QTest::newRow("signs: extra word")
            << QStringList{"signs", "--date", "2000-01-01", "2001-01-01"} << "2001-01-01";
        QTest::newRow("next-band: unknown option")
            << QStringList{"next-band", "--colour",   "red",  "--birth",   "2000-01-01",
                           "--from",    "2000-01-01", "--to", "2001-01-01"}
            << "--to";
        QTest::newRow("diagram: unknown option")
            << QStringList{"diagram", "--birth",      "2000-01-01", "--date", "2000-01-01",
                           "--out",   dir + "/d.png", "--scael",    "2"}
            << "--scael";
        QTest::newRow("picture: extra word")
            << QStringList{"picture", "M7N", "M8N", "--out", dir + "/p.png"} << "M8N";
        QTest::newRow("tables: unknown option")
            << QStringList{"tables", "show", "--folder", dir} << "--folder";
        // The value is empty, so the message has to name the option instead. If it were taken as
        // the working folder, the table files would land in m_dir and the file listing in
        // usageErrors would show them.
        QTest::newRow("tables reset: empty folder name")
            << QStringList{"tables", "reset", "--dir", ""} << "--dir";
        QTest::newRow("settings list: extra word")
            << QStringList{"settings", "list", "sBaseName"} << "sBaseName";
        QTest::newRow("texts: unknown option")
            << QStringList{"texts", "--languag", "English"} << "--languag";
        QTest::newRow("chinese-years: extra word")
            << QStringList{"chinese-years", "1900"} << "1900";
        QTest::newRow("icq: unknown option")
            << QStringList{"icq", "--server", "127.0.0.1:1", "--uin", "1", "--timout", "1", "login"}
            << "--timout";
        QTest::newRow("icq login: extra word")
            << QStringList{"icq", "--server", "127.0.0.1:1", "--uin", "1", "login", "now"} << "now";
        // A repeated option would act on its last value alone.
        QTest::newRow("base delete: --name twice")
            << QStringList{"base", "delete", base, "--name", "Anna", "--name", "Bob"} << "--name";
        QTest::newRow("best-fit: --sex twice")
            << QStringList{"best-fit", "--base", base,    "--profile", "Anna",
                           "--sex",    "male",   "--sex", "female"}
            << "--sex";
        // A flag without a value is held to the same rule, although repeating it could change
        // nothing.
        QTest::newRow("day: --batch twice")
            << QStringList{"day", "--batch", "--batch"} << "--batch";
        QTest::newRow("icq: search option elsewhere")
            << QStringList{"icq", "--server", "127.0.0.1:1", "--uin", "1", "--nick", "x", "login"}
            << "--nick";
    }
    // Runs each row with m_dir as the working folder, so that a file written to a relative path by
    // mistake turns up in the listing below.
    void usageErrors() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, inError);
        const Run r = cli(arguments, {}, m_dir.path());
        // 2 stands for a refused command line. A failure met while carrying out a well-formed one
        // gives 1, as with the missing folder in programFolderBeforeTheCommand.
        QCOMPARE(r.code, 2);
        QVERIFY2(QString::fromUtf8(r.err).contains(inError), r.err.constData());
        QVERIFY(r.err.contains("usage: vantrel-cli"));
        QCOMPARE(r.out, QByteArray());
        // Nothing was written, in the working folder least of all.
        const QStringList left = QDir(m_dir.path()).entryList(QDir::Files);
        // This depends on the order of the tests: recordOutsideTheAcceptedYears puts Far.VTX in
        // the same folder and has to stay after this one. A new test that leaves a file in m_dir
        // belongs below too.
        QCOMPARE(left, QStringList{QStringLiteral("Family.VTX")});
        // Shows that the refused "base delete" row did not remove Anna before it noticed the
        // second --name.
        QVERIFY(cli({"base", "list", m_base}).out.contains("\"Anna\""));
    }

    // --program-folder before the command is the program folder of every command: compat
    // reads its tables there, texts its languages.
    void programFolderBeforeTheCommand() {
        QTemporaryDir folder;
        // The reset fills the folder with the default tables, among them corZodiac.dat, which is
        // patched next.
        QCOMPARE(cli({"tables", "reset", "--dir", folder.path()}).code, 0);
        QFile zodiac(folder.filePath(QStringLiteral("corZodiac.dat")));
        // ReadWrite keeps the contents. WriteOnly alone would empty the file and lose every other
        // cell.
        QVERIFY(zodiac.open(QIODevice::ReadWrite));
        // Cells are 4 bytes wide with 14 to a row, so row 1, column 1 starts at byte 4 * (14 + 1)
        // = 60.
        QVERIFY(zodiac.seek(4 * (14 * 1 + 1))); // Capricorn with Capricorn
        // A cell holds its number as text ended by a NUL. The length 3 is given because QByteArray
        // would otherwise stop before that NUL.
        zodiac.write(QByteArray("42\0", 3));
        // Closing flushes the buffered bytes, which must be on disk before the program reads the
        // table.
        zodiac.close();
        // 1 and 2 January both fall in Capricorn, so the zodiac score comes from the patched cell.
        const QStringList compat{"compat", "--first", "1980-01-01:M", "--second", "1981-01-02:F"};
        const Run run = cli(QStringList{"--program-folder", folder.path()} + compat);
        QCOMPARE(run.code, 0);
        QCOMPARE(QJsonDocument::fromJson(run.out).object().value("zodiac").toInt(), 42);
        const Run joined = cli(QStringList{"--program-folder=" + folder.path()} + compat);
        QCOMPARE(QJsonDocument::fromJson(joined.out).object().value("zodiac").toInt(), 42);

        const QString missing = folder.filePath(QStringLiteral("none"));
        const Run refused = cli(QStringList{"--program-folder", missing} + compat);
        // The command line is well formed and the folder is what fails, hence 1 and not 2.
        QCOMPARE(refused.code, 1);
        QVERIFY2(refused.err.contains(missing.toUtf8()), refused.err.constData());
        // Repeating the option is refused even when both values are the same.
        QCOMPARE(
            cli(QStringList{"--program-folder", folder.path(), "--program-folder", folder.path()} +
                compat)
                .code,
            2);
        QCOMPARE(cli({"--program-folder"}).code, 2);
    }

    // Usage asked for goes to stdout with success; no command at all is a usage error.
    void helpAndNoCommand_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("onStdout");
        QTest::newRow("--help") << QStringList{"--help"} << 0 << true;
        QTest::newRow("help") << QStringList{"help"} << 0 << true;
        QTest::newRow("nothing") << QStringList{} << 2 << false;
    }
    void helpAndNoCommand() {
        QFETCH(QStringList, arguments);
        QFETCH(int, code);
        QFETCH(bool, onStdout);
        const Run r = cli(arguments);
        QCOMPARE(r.code, code);
        // The text must be on one stream and the other must stay empty, so that help can be piped
        // and an error does not mix with output.
        const QByteArray usage = onStdout ? r.out : r.err;
        QVERIFY(usage.startsWith("usage: vantrel-cli"));
        QVERIFY(usage.contains("next-band --colour"));
        QVERIFY((onStdout ? r.err : r.out).isEmpty());
    }

    // Accepted are windows-874 and windows-1250 to windows-1258 in any letter case. Everything
    // else is refused as it stands: spaces are not trimmed and aliases are not resolved.
    void codePages_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("code");
        QTest::newRow("default spelling") << "windows-1252" << 0;
        QTest::newRow("Thai") << "windows-874" << 0;
        QTest::newRow("first of the range") << "windows-1250" << 0;
        QTest::newRow("last of the range") << "windows-1258" << 0;
        QTest::newRow("upper case") << "WINDOWS-1251" << 0;
        QTest::newRow("mixed case") << "Windows-1253" << 0;
        QTest::newRow("beyond the range") << "windows-1259" << 2;
        QTest::newRow("alias") << "cp1251" << 2;
        QTest::newRow("EBCDIC") << "ibm-37" << 2;
        QTest::newRow("multi-byte") << "utf-8" << 2;
        QTest::newRow("leading space") << " windows-1251" << 2;
        QTest::newRow("trailing space") << "windows-1251 " << 2;
        QTest::newRow("path-like") << "../windows-1251" << 2;
        QTest::newRow("empty") << "" << 2;
    }
    void codePages() {
        QFETCH(QString, name);
        QFETCH(int, code);
        const Run r = cli({"base", "list", m_base, "--codepage", name});
        QCOMPARE(r.code, code);
        // An accepted name must still list the one record of m_base. A refused one must bring up
        // the list of valid names.
        if (code == 0)
            QCOMPARE(QJsonDocument::fromJson(r.out).array().size(), 1);
        else
            QVERIFY2(r.err.contains("windows-874, windows-1250"), r.err.constData());
    }

    // User text in a message stays on one line and shows its control characters as escapes.
    void controlCharactersAreEscaped() {
        // The birth holds a line feed and an escape sequence that would colour a terminal red.
        // Both must come out as visible text.
        Run r = cli({"day", "--birth", "2000-01-01\n\x1b[31mred", "--date", "2000-01-01"});
        QCOMPARE(r.code, 2);
        // A raw line feed from the argument would add a third line here.
        const QList<QByteArray> lines = r.err.trimmed().split('\n');
        QCOMPARE(lines.size(), 2); // the message and the usage line
        QVERIFY2(lines[0].contains("\"2000-01-01\\n\\x1b[31mred\""), lines[0].constData());
        QVERIFY(!r.err.contains('\x1b'));

        // A NUL read from stdin is shown, and the message goes on after it.
        static const char input[] = "2000-01-01\0\x07tail 2000-01-01\n";
        // The explicit size keeps the NUL inside the text, and the - 1 drops the one the compiler
        // adds at the end.
        r = cli({"day", "--batch"}, QByteArray(input, sizeof input - 1));
        // The command line is right and a line of the input is wrong, so the code is 1.
        QCOMPARE(r.code, 1);
        QCOMPARE(r.err.trimmed(),
                 QByteArray("line 1: expected \"BIRTH DATE\" as YYYY-MM-DD YYYY-MM-DD, got "
                            "\"2000-01-01\\x00\\x07tail 2000-01-01\""));

        // Quotes and backslashes are escaped as well, otherwise the reader could not tell where
        // the quoted name ends.
        r = cli({"favourites", "add", m_base, "Bob\r\n\"Eve\"\\"});
        QCOMPARE(r.code, 1);
        QVERIFY2(r.err.contains("\"Bob\\r\\n\\\"Eve\\\"\\\\\""), r.err.constData());
        // The one line feed is the end of the message itself.
        QCOMPARE(r.err.count('\n'), 1);
    }

    // A record can hold a year the program never accepts; it is listed as invalid.
    void recordOutsideTheAcceptedYears() {
        // A file of its own, so that the patched record does not reach the tests that use m_base.
        const QString base = m_dir.filePath(QStringLiteral("Far.VTX"));
        QCOMPARE(
            cli({"base", "add", base, "--name", "Far", "--birth", "1980-01-02", "--sex", "M"}).code,
            0);
        QFile file(base);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QByteArray bytes = file.readAll();
        // 1980 is 0x07BC, stored as four bytes with the lowest first: BC 07 00 00.
        const QByteArray year1980("\xBC\x07\x00\x00", 4);
        // The pattern must occur once, or the replacement below would also alter bytes that are
        // not the year.
        QCOMPARE(bytes.count(year1980), 1);
        // FF FF FF 7F is 2147483647, the largest signed 32-bit number. The length stays 4, so the
        // rest of the record keeps its place.
        bytes.replace(year1980, QByteArray("\xFF\xFF\xFF\x7F", 4));
        // readAll left the position at the end, where write would append a second copy.
        QVERIFY(file.seek(0));
        QCOMPARE(file.write(bytes), bytes.size());
        file.close();

        const Run r = cli({"base", "list", base});
        QCOMPARE(r.code, 0);
        const QJsonObject record = QJsonDocument::fromJson(r.out).array().first().toObject();
        QCOMPARE(record["year"].toDouble(), 2147483647.0);
        QCOMPARE(record["dateValid"].toBool(), false);
        // The counterpart: an ordinary record is marked valid, so the flag is not simply false for
        // all.
        const Run ok = cli({"base", "list", m_base});
        QCOMPARE(QJsonDocument::fromJson(ok.out).array().first().toObject()["dateValid"].toBool(),
                 true);
    }
};

QTEST_GUILESS_MAIN(TestCliArguments)
#include "test_cli_arguments.moc"
