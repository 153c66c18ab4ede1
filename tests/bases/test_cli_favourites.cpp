// vantrel-cli favourites and the base names vantrel-cli base refuses, end to end.
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "CliProcess.h"
#include "TestFiles.h"

using namespace vantrel::testing;

namespace {

using Run = vantrel::test::CliRun;

Run cli(const QStringList& arguments) {
    return vantrel::test::runCli(arguments);
}

// Output that is not JSON, or that has no "favourites" key, also gives an empty list, so callers
// check the exit code first.
QStringList favouritesOf(const Run& r) {
    QStringList names;
    const QJsonArray a = QJsonDocument::fromJson(r.out.toUtf8()).object()["favourites"].toArray();
    for (const auto& v : a)
        names << v.toString();
    return names;
}

} // namespace

// The slots run in order and share Family.VTX and Family.fav in one temporary folder.
// addListRemove needs to start without a favourites file, and the slot after it deletes the file
// so that the refusals start without one too.
class TestCliFavourites : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    QString path(const QString& name) const { return m_dir.filePath(name); }

private slots:
    // The names differ in the case of their first letters, and Vuve is added before anna, so a
    // list that merely kept the order of adding would show.
    void initTestCase() {
        const QString base = path("Family.VTX");
        for (const char* name : {"Vuve", "anna", "Bob"})
            QCOMPARE(
                cli({"base", "add", base, "--name", name, "--birth", "1980-01-02", "--sex", "F"})
                    .exitCode,
                0);
        // A directory with a base's extension, so that the row using it can fail only on what kind
        // of file it is.
        QVERIFY(QDir().mkpath(path("Folder.VTX")));
    }

    void addListRemove() {
        const QString base = path("Family.VTX");
        const QString fav = path("Family.fav");
        Run r = cli({"favourites", "list", base});
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(favouritesOf(r), QStringList());
        // Listing must not create the favourites file as a side effect.
        QVERIFY(!QFile::exists(fav));

        QCOMPARE(cli({"favourites", "add", base, "Vuve"}).exitCode, 0);
        r = cli({"favourites", "add", base, "anna"});
        QCOMPARE(r.exitCode, 0);
        // Sorting ignores case: by character code "V" (0x56) would come before "a" (0x61).
        QCOMPARE(favouritesOf(r), (QStringList{"anna", "Vuve"}));
        QCOMPARE(readFile(fav), QByteArray("anna\r\nVuve\r\n"));

        // Twice is once; the file is not rewritten.
        const QDateTime before = QFileInfo(fav).lastModified();
        // Without the pause a rewrite could fall on the same timestamp and the comparison below
        // would pass by mistake.
        QTest::qWait(20);
        r = cli({"favourites", "add", base, "anna"});
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(QJsonDocument::fromJson(r.out.toUtf8()).object()["changed"].toBool(), false);
        QCOMPARE(QFileInfo(fav).lastModified(), before);

        QCOMPARE(cli({"favourites", "remove", base, "Vuve"}).exitCode, 0);
        QCOMPARE(readFile(fav), QByteArray("anna\r\n"));
    }

    // A line with a control character blocks nothing: it is named, kept by every change, and
    // removed by its text.
    void lineThatIsNoNameIsReportedKeptAndRemovable() {
        const QString base = path("Family.VTX");
        const QString fav = path("Family.fav");
        {
            // The inner block closes the file, and so flushes it, before the command reads it.
            QFile f(fav);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            // The literal is split because a hex escape takes every hex digit that follows:
            // "\x1bad" would be one escape, not ESC and "ad".
            f.write("anna\r\nB\x1b"
                    "ad\r\n");
        }
        Run r = cli({"favourites", "add", base, "Bob"});
        QCOMPARE(r.exitCode, 0);
        // The number is the line's place before the change; the rewrite below moves it from 2 to
        // 3.
        QVERIFY2(r.err.contains("Line 2 of " + fav + " is no profile name"), qPrintable(r.err));
        // Names are sorted and the unreadable line goes after them. Sorted by its characters it
        // would come before Bob, as 0x1b is less than "o".
        QCOMPARE(readFile(fav), QByteArray("anna\r\nBob\r\nB\x1b"
                                           "ad\r\n"));

        r = cli({"favourites", "list", base});
        // Listing fails with 1 over such a line but still prints the names it could read, while
        // adding beside the same line succeeds.
        QCOMPARE(r.exitCode, 1);
        const QJsonObject out = QJsonDocument::fromJson(r.out.toUtf8()).object();
        QCOMPARE(favouritesOf(r), (QStringList{"anna", "Bob"}));
        QCOMPARE(out["unreadableLines"].toArray().first().toObject()["line"].toInt(), 3);

        QCOMPARE(cli({"favourites", "remove", base,
                      QStringLiteral("B\x1b"
                                     "ad")})
                     .exitCode,
                 0);
        QCOMPARE(readFile(fav), QByteArray("anna\r\nBob\r\n"));
        QCOMPARE(cli({"favourites", "list", base}).exitCode, 0);
        QVERIFY(QFile::remove(fav));
    }

    // Exit code 1 is a well-formed command that was refused, 2 a command line that is itself
    // wrong: a missing NAME or an unknown action.
    void refusals_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("inError");
        const QString base = path("Family.VTX");
        QTest::newRow("not in the base")
            << QStringList{"favourites", "add", base, "Zed"} << 1 << "No profile";
        // Finding a profile respects case although the sorting of favourites does not.
        QTest::newRow("other letter case")
            << QStringList{"favourites", "add", base, "ANNA"} << 1 << "No profile";
        // Bob is in the base, so only his absence from the favourites can cause this error.
        QTest::newRow("not a favourite")
            << QStringList{"favourites", "remove", base, "Bob"} << 1 << "not a favourite";
        // No such file was ever made, so an error about the colon shows that the name is checked
        // before the file is opened.
        QTest::newRow("unsafe base name")
            << QStringList{"favourites", "list", path("a:b.VTX")} << 1 << "\":\"";
        QTest::newRow("missing name") << QStringList{"favourites", "add", base} << 2 << "NAME";
        QTest::newRow("base that does not exist")
            << QStringList{"favourites", "list", path("Gone.VTX")} << 1
            << "Cannot open " + path("Gone.VTX") + ": No such file or directory";
        // This device never reaches an end, so it has to be refused before its content is read.
        QTest::newRow("device as the base") << QStringList{"favourites", "list", "/dev/zero"} << 1
                                            << "/dev/zero is not a regular file";
        QTest::newRow("folder as the base")
            << QStringList{"favourites", "add", path("Folder.VTX"), "Anna"} << 1
            << path("Folder.VTX") + " is not a regular file";
        // The message must show the line feed as a backslash and "n", which keeps the error on one
        // line.
        QTest::newRow("name with a line feed")
            << QStringList{"favourites", "add", base, "Anna\nBob"} << 1
            << "\"Anna\\nBob\" has a control character";
        QTest::newRow("unknown action") << QStringList{"favourites", "sort", base} << 2 << "sort";
        QTest::newRow("base: star")
            << QStringList{"base", "list", path("all*.VTX")} << 1 << "\"*\"";
        QTest::newRow("base: control")
            << QStringList{"base",    "add",        path("a\tb.VTX"), "--name", "A",
                           "--birth", "2000-01-01", "--sex",          "M"}
            << 1 << "control";
        QTest::newRow("base: reserved")
            << QStringList{"base",    "add",        path("NUL.VTX"), "--name", "A",
                           "--birth", "2000-01-01", "--sex",         "M"}
            << 1 << "reserved";
        QTest::newRow("base: trailing dot")
            << QStringList{"base", "list", path("x..VTX")} << 1 << "dot";
    }
    void refusals() {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, inError);
        const Run r = cli(arguments);
        QCOMPARE(r.exitCode, exitCode);
        QVERIFY2(r.err.contains(inError), qPrintable(r.err));
        // A refusal prints nothing on standard output, so a script reading JSON never gets half a
        // result.
        QCOMPARE(r.out, QString());
        // The refused "base add" rows must not leave a new base behind.
        QVERIFY(!QFile::exists(path("NUL.VTX")));
        QVERIFY(!QFile::exists(path("a\tb.VTX")));
    }
};

QTEST_GUILESS_MAIN(TestCliFavourites)
#include "test_cli_favourites.moc"
