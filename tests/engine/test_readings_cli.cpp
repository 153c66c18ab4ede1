// The readings and compatibility commands of vantrel-cli, end to end.
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The result of one program run. The code stays apart from the exit codes 0, 1 and 2 as long as it
// is -1, and object() yields an empty object when the output is not a JSON object, so that lookups
// then read as 0 or empty text.
struct Run {
    int code = -1;
    QByteArray out;
    QString err;
    QJsonObject object() const { return QJsonDocument::fromJson(out).object(); }
};

// Runs the program from the folder named by the environment variable and collects both output
// streams after it ends. An abnormal end is reported as -1, whatever exit code the process left.
Run cli(const QStringList& args, const QByteArray& input = {}) {
    QProcess p;
    p.start(QDir(qEnvironmentVariable("VANTREL_BIN_DIR")).filePath(QStringLiteral("vantrel-cli")),
            args);
    p.write(input);
    // Closing the channel gives the program its end of input; a batch run that reads to the end
    // would otherwise wait until the timeout.
    p.closeWriteChannel();
    p.waitForFinished(30000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(),
            QString::fromUtf8(p.readAllStandardError()).trimmed()};
}

} // namespace

// The folder m_tables is filled once by initTestCase, which Qt Test runs before the other slots,
// and is removed with the object. Later slots read from it or copy out of it; those that need
// damaged tables make a folder of their own.
class ReadingsCliTest : public QObject {
    Q_OBJECT
    QTemporaryDir m_tables;

private slots:
    void initTestCase() {
        QVERIFY(m_tables.isValid());
        const Run r = cli({"tables", "reset", "--dir", m_tables.path()});
        QCOMPARE(r.code, 0);
        QCOMPARE(r.object()["written"].toArray().size(), 3);
        // 784 bytes are 196 cells of four bytes, more than the 12 x 12 = 144 values that the show
        // command prints.
        QCOMPARE(QFileInfo(m_tables.filePath("corZodiac.dat")).size(), 784);
        QCOMPARE(QFileInfo(m_tables.filePath("corChElement.dat")).size(), 196);
    }

    void dayReportsMoonHexagramAndSigns() {
        // Day count 10000 from 1 Jan 1990 falls on 19 May 2017.
        const Run r = cli({"day", "--birth", "1990-01-01", "--date", "2017-05-19"});
        QCOMPARE(r.code, 0);
        const QJsonObject o = r.object();
        QCOMPARE(o["dayCount"].toInt(), 10000);
        QCOMPARE(o["hexagram"].toString(), QStringLiteral("001110"));
        // The page name carries the hexagram's digits in reverse order: 001110 becomes 011100.
        QCOMPARE(o["hexagramPage"].toString(), QStringLiteral("ich_011100.html"));
        QCOMPARE(o["zodiac"].toInt(), 5);
        QCOMPARE(o["animal"].toInt(), 10);
        QCOMPARE(o["element"].toInt(), 4);
        const QStringList keys = o.keys();
        // These values are tested for presence alone, with the missing key named in the failure.
        for (const char* k : {"moonDay", "moonPage", "critical", "band", "colour"})
            QVERIFY2(keys.contains(QLatin1String(k)), k);
        const Run moon = cli({"day", "--birth", "2000-01-01", "--date", "2026-02-17"});
        QCOMPARE(moon.object()["moonDay"].toInt(), 1);
        QCOMPARE(moon.object()["moonPage"].toString(), QStringLiteral("Moon_01.html"));
        // Outside the Chinese table the day still reads, without animal and element.
        const Run early = cli({"day", "--birth", "1600-01-01", "--date", "1600-02-01"});
        QCOMPARE(early.code, 0);
        // isNull() is false for a key that is absent, so the animal must be there and hold null.
        QVERIFY(early.object()["animal"].isNull());
        QCOMPARE(early.object()["zodiac"].toInt(), 2);
    }

    void signs() {
        Run r = cli({"signs", "--date", "2000-02-05"});
        QCOMPARE(r.code, 0);
        // The raw text is compared rather than the parsed object, which pins the order of the keys
        // and the spacing too.
        QCOMPARE(QString::fromUtf8(r.out).trimmed(),
                 QStringLiteral("{\"zodiac\": 2, \"animal\": 5, \"element\": 1, \"zodiacPage\": "
                                "\"Zodiac_02.html\", \"animalPage\": \"ch_zodiac_05.html\", "
                                "\"elementPage\": \"ch_elem_01.html\"}"));
        // 2645 - 1645 = 1000, one past the last index 999. A date without an answer exits with 1,
        // while a date that does not exist or a missing option exits with 2.
        r = cli({"signs", "--date", "2645-01-01"});
        QCOMPARE(r.code, 1);
        QCOMPARE(r.err, QStringLiteral("List index out of bounds (1000)"));
        QVERIFY(r.out.isEmpty());
        QCOMPARE(cli({"signs", "--date", "2000-02-30"}).code, 2);
        QCOMPARE(cli({"signs"}).code, 2);
    }

    void compatOnePair() {
        const Run r = cli({"compat", "--first", "1980-03-01:M", "--second", "1980-03-15:f",
                           "--tables", m_tables.path()});
        QCOMPARE(r.code, 0);
        const QJsonObject o = r.object();
        QCOMPARE(o.keys().size(), 9);
        // The births lie 14 days apart. The three values agree with 100 * cos(2 * pi * 14 / n),
        // cut toward zero, for cycles of 23, 28 and 33 days: -77.6, exactly half a cycle, and
        // -88.9.
        QCOMPARE(o["physical"].toInt(), -77);
        QCOMPARE(o["emotional"].toInt(), -100);
        QCOMPARE(o["intellectual"].toInt(), -88);
        QCOMPARE(o["chinese"].toInt(), 100);  // Monkey with Monkey
        QCOMPARE(o["element"].toInt(), -100); // Metal man, Metal woman
        QCOMPARE(o["summary"].toInt(), -44);
        QCOMPARE(o["rating"].toInt(), 3);
        QCOMPARE(o["ratingText"].toString(), QStringLiteral("Negative matching"));
    }

    // A table value outside -100..100 is damage: the table is refused with the file and the cell.
    void compatRefusesAValueOutsideTheRange() {
        QTemporaryDir dir;
        // The other two tables are intact copies, so the refusal can come from the zodiac table
        // alone.
        QVERIFY(QFile::copy(m_tables.filePath("corChZodiac.dat"), dir.filePath("corChZodiac.dat")));
        QVERIFY(
            QFile::copy(m_tables.filePath("corChElement.dat"), dir.filePath("corChElement.dat")));
        QByteArray zodiac = QByteArray(784, '\0');
        // Four digits fill a cell completely, leaving no separator or terminator, and replacing
        // four bytes by four keeps the file at its proper 784 bytes. The size is thus right and
        // only the values are wrong.
        for (int cell = 0; cell < 196; ++cell)
            zodiac.replace(4 * cell, 4, "9999");
        QFile f(dir.filePath("corZodiac.dat"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(zodiac);
        // Closing flushes the bytes to disk before the other process opens the file.
        f.close();
        const Run r = cli({"compat", "--first", "1972-12-25:M", "--second", "1972-12-25:M",
                           "--tables", dir.path()});
        QCOMPARE(r.code, 1);
        QVERIFY(r.out.isEmpty());
        QCOMPARE(
            r.err.trimmed(),
            QStringLiteral("File %1 is damaged: row 1, column 1 holds 9999, outside -100 to 100")
                .arg(QDir::toNativeSeparators(dir.filePath("corZodiac.dat"))));
    }

    void compatBatch() {
        const Run r = cli({"compat", "--batch", "--tables", m_tables.path()},
                          "1980-03-01:M 1980-03-15:F\nnonsense\n\n1600-01-01:M 1990-01-01:F\n"
                          "1972-12-25:F 1972-12-25:F\n");
        // One refused line is enough for exit code 1, but the lines after it are still computed:
        // two results appear on the output and the refusals on the error stream.
        QCOMPARE(r.code, 1);
        const QList<QByteArray> lines = r.out.trimmed().split('\n');
        QCOMPARE(lines.size(), 2);
        QCOMPARE(QJsonDocument::fromJson(lines[0]).object()["summary"].toInt(), -44);
        QCOMPARE(QJsonDocument::fromJson(lines[1]).object()["summary"].toInt(), 50);
        QVERIFY(r.err.contains(QStringLiteral("line 2:")));
        QVERIFY(r.err.contains(QStringLiteral("line 4: List index out of bounds (-45)")));
    }

    void compatRefusals() {
        QTemporaryDir empty;
        Run r = cli({"compat", "--first", "1980-03-01:M", "--second", "1980-03-15:F", "--tables",
                     empty.path()});
        QCOMPARE(r.code, 1);
        QVERIFY2(
            r.err.startsWith(QStringLiteral("Cannot open file %1 (")
                                 .arg(QDir::toNativeSeparators(empty.filePath("corZodiac.dat")))),
            qPrintable(r.err));
        QCOMPARE(cli({"compat", "--first", "1980-03-01:X", "--second", "1980-03-15:F"}).code, 2);
        QCOMPARE(cli({"compat", "--first", "1980-03-01:M"}).code, 2);
    }

    void chineseYears() {
        const Run r = cli({"chinese-years"});
        QCOMPARE(r.code, 0);
        const QJsonArray lines = QJsonDocument::fromJson(r.out).array();
        QCOMPARE(lines.size(), 1000);
        QCOMPARE(lines.first().toString(), QStringLiteral("1645.01.28.10.3"));
        // The index is the year less 1645: 2000 - 1645 = 355.
        QCOMPARE(lines[355].toString(), QStringLiteral("2000.02.05.05.1"));
        QCOMPARE(lines.last().toString(), QStringLiteral("2644.01.31.01.3"));
    }

    void tablesShow() {
        Run r = cli({"tables", "show", "--dir", m_tables.path()});
        QCOMPARE(r.code, 0);
        const QJsonObject o = r.object();
        QCOMPARE(o.keys(), QStringList({"chinese", "element", "zodiac"}));
        QCOMPARE(o["zodiac"].toArray().size(), 12);
        QCOMPARE(o["zodiac"].toArray()[0].toArray().size(), 12);
        // The arrays count from 0 and the signs from 1, so [0][6] is animal 1 with animal 7.
        QCOMPARE(o["chinese"].toArray()[0].toArray()[6].toInt(), -100); // row 1 first
        QCOMPARE(o["element"].toArray().size(), 5);
        QCOMPARE(o["element"].toArray()[4].toArray()[0].toInt(), 100);

        // A cut file shows what it holds and exits 1 with the damage.
        QTemporaryDir damaged;
        for (const char* name : {"corZodiac.dat", "corChZodiac.dat", "corChElement.dat"})
            QVERIFY(QFile::copy(m_tables.filePath(name), damaged.filePath(name)));
        QVERIFY(QFile::resize(damaged.filePath("corChElement.dat"), 100));
        r = cli({"tables", "show", "--dir", damaged.path()});
        QCOMPARE(r.code, 1);
        QVERIFY2(r.err.contains(QStringLiteral("100 bytes instead of 196")), qPrintable(r.err));
        // The first cell lies before the cut and keeps its value; the last one lies behind it and
        // reads as 0.
        QCOMPARE(r.object()["element"].toArray()[0].toArray()[0].toInt(), -100);
        QCOMPARE(r.object()["element"].toArray()[4].toArray()[4].toInt(), 0);

        QCOMPARE(cli({"tables", "reset"}).code, 2);
        QCOMPARE(cli({"tables", "frobnicate"}).code, 2);
        // A missing folder is a failure at run time and exits with 1; it is the absent or empty
        // option that counts as wrong usage and exits with 2.
        QCOMPARE(cli({"tables", "reset", "--dir", m_tables.filePath("missing")}).code, 1);
        // An empty folder name is no folder, not the current one.
        QCOMPARE(cli({"tables", "reset", "--dir", ""}).code, 2);
        // Had the empty name been taken as a relative path, the table would now lie in the working
        // folder.
        QVERIFY(!QFile::exists(QStringLiteral("corZodiac.dat")));
    }
};

QTEST_GUILESS_MAIN(ReadingsCliTest)
#include "test_readings_cli.moc"
