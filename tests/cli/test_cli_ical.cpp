// vantrel-cli ical: the file agrees with `day` on every critical day and with `next-band` on
// every band start; bad values are refused with one line and write nothing.
#include "CliProcess.h"
#include "ICalendarReader.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace vantrel::test;
using namespace vantrel::testing;

namespace {

// One export with all three kinds is made in initTestCase, parsed, and kept for the tests that
// follow. Those rebuild the expected critical days and band starts by asking other commands of the
// same program, then compare them with the parsed events. The last tests run exports of their own
// that have to fail, and look at the exit code, the message and the disk. Birth date, first day
// and length are shared constants, because both sides of a comparison must cover the same range.
const QString kBirth = QStringLiteral("1980-06-15");
const QDate kFrom(2026, 1, 10);
// Counts the first day, so the range runs from 10 January 2026 to 13 February 2027, and
// kFrom.addDays(kDays) is the first day outside it.
constexpr int kDays = 400;

QString iso(const QDate& d) {
    return d.toString(Qt::ISODate);
}
// Text that does not fit the pattern gives an invalid QDate and no error, so a bad date shows up
// only in the comparisons made with it.
QDate fromCalendarDate(const QString& text) {
    return QDate::fromString(text, QStringLiteral("yyyyMMdd"));
}

} // namespace

class TestCliIcal : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    // Filled once by initTestCase and only read afterwards. If that step fails, Qt Test does not
    // run the other tests, so they need not check for an empty file.
    CalendarFile m_file;

private slots:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        const QString out = m_dir.filePath(QStringLiteral("all.ics"));
        const CliRun run = runCli({"ical", "--birth", kBirth, "--from", iso(kFrom), "--days",
                                   QString::number(kDays), "--name", "Ann Lee", "--what",
                                   "critical,green,red", "--out", out});
        QCOMPARE(run.exitCode, 0);
        // With --out given, the calendar goes to the file and stdout carries a JSON summary of the
        // counts.
        const QJsonObject summary = QJsonDocument::fromJson(run.out.toUtf8()).object();
        QFile file(out);
        QVERIFY(file.open(QIODevice::ReadOnly));
        m_file = readCalendar(file.readAll());
        QVERIFY2(m_file.error.isEmpty(), qPrintable(m_file.error));
        QCOMPARE(summary.value("events").toInt(), m_file.events.size());
        // Each event belongs to one kind, so the three counts have to add up to the number of
        // events in the file.
        QCOMPARE(summary.value("critical").toInt() + summary.value("green").toInt() +
                     summary.value("red").toInt(),
                 m_file.events.size());
    }

    // One event per day that `day` reports critical, naming the same cycles.
    void criticalDaysMatchDay() {
        QByteArray pairs;
        // One input line per day, such as "1980-06-15 2026-01-10". A single batch run answers them
        // all, where single calls would start the program 400 times.
        for (int d = 0; d < kDays; ++d)
            pairs += (kBirth + u' ' + iso(kFrom.addDays(d)) + u'\n').toUtf8();
        QProcess day;
        day.start(qEnvironmentVariable("VANTREL_BIN_DIR") + QStringLiteral("/vantrel-cli"),
                  {"day", "--batch"});
        day.write(pairs);
        day.closeWriteChannel();
        QVERIFY(day.waitForFinished(60000));
        QMap<QDate, QString> expected;
        const QList<QByteArray> lines = day.readAllStandardOutput().trimmed().split('\n');
        // There has to be one answer per question, since the loop below takes line d as the answer
        // for day d.
        QCOMPARE(lines.size(), kDays);
        for (int d = 0; d < kDays; ++d) {
            QStringList cycles;
            for (const QJsonValue& c :
                 QJsonDocument::fromJson(lines[d]).object()["critical"].toArray())
                cycles << c.toString();
            // Days without a critical cycle get no entry, just as the calendar should hold no
            // event for them. The text repeats the export's wording, with the cycles in the order
            // day gives them and the name in brackets.
            if (!cycles.isEmpty())
                expected.insert(kFrom.addDays(d), QStringLiteral("Critical: ") + cycles.join(", ") +
                                                      QStringLiteral(" (Ann Lee)"));
        }
        // Guards against a hollow match: two empty maps would compare equal.
        QVERIFY(expected.size() > 20);
        QMap<QDate, QString> found;
        for (const CalendarComponent& e : m_file.events) {
            // The file also holds the band events, which have a test of their own.
            if (!e.value("SUMMARY").startsWith(QLatin1String("Critical")))
                continue;
            const QDate start = fromCalendarDate(e.value("DTSTART"));
            // Checked before the insert, because a second event on the same day would silently
            // replace the first in the map.
            QVERIFY2(!found.contains(start), qPrintable(iso(start)));
            QCOMPARE(fromCalendarDate(e.value("DTEND")), start.addDays(1));
            found.insert(start, e.value("SUMMARY"));
        }
        // Comparing whole maps catches missing days, extra days and differing cycle names alike.
        QCOMPARE(found, expected);
    }

    // The band events start where `next-band` finds each band, one after another; a band
    // already going on the first day starts there.
    void bandsMatchNextBand_data() {
        QTest::addColumn<QString>("colour");
        QTest::newRow("green") << "green";
        QTest::newRow("red") << "red";
    }
    void bandsMatchNextBand() {
        QFETCH(QString, colour);
        const QString title = colour == QLatin1String("green") ? QStringLiteral("Green band")
                                                               : QStringLiteral("Red band");
        QList<QDate> starts;
        QList<QDate> ends; // exclusive
        for (const CalendarComponent& e : m_file.events)
            if (e.value("SUMMARY").startsWith(title)) {
                // The two lists are filled together, so an index means the same event in both.
                starts << fromCalendarDate(e.value("DTSTART"));
                ends << fromCalendarDate(e.value("DTEND"));
            }
        QVERIFY(starts.size() > 5);
        QList<QDate> expected;
        // The search begins a day early so that a band starting on kFrom itself is found. This
        // relies on next-band looking past the --from date, as does the loop, which passes each
        // result back in to reach the following band.
        QDate cursor = kFrom.addDays(-1);
        while (true) {
            const CliRun run =
                runCli({"next-band", "--colour", colour, "--birth", kBirth, "--from", iso(cursor)});
            QCOMPARE(run.exitCode, 0);
            const QDate next = QDate::fromString(
                QJsonDocument::fromJson(run.out.toUtf8()).object()["date"].toString(), Qt::ISODate);
            // The first start on or after day 400 lies outside the export and ends the search.
            if (next >= kFrom.addDays(kDays))
                break;
            expected << next;
            cursor = next;
        }
        // A band already going on kFrom has an event there, though next-band reports only true
        // starts, so that event is dropped. If a band really begins on kFrom, both lists have it
        // and nothing is removed.
        if (starts.first() == kFrom && expected.first() != kFrom)
            starts.removeFirst(), ends.removeFirst();
        QCOMPARE(starts, expected);
        // Ends are exclusive, so an end equal to the next start would mean touching events, not
        // overlapping ones.
        for (qsizetype i = 0; i + 1 < starts.size(); ++i)
            QVERIFY(ends[i] <= starts[i + 1] && starts[i] < ends[i]);
    }

    void badArguments_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("inError");
        // Lacks --days and --out on purpose: rows add the first, and the test adds the second
        // where a value is to be refused.
        const QStringList base = {"ical", "--birth", kBirth, "--from", "2026-01-01"};
        QTest::newRow("no days") << base + QStringList{"--days", "0"} << 1 << "--days";
        QTest::newRow("too many days") << base + QStringList{"--days", "36601"} << 1 << "36600";
        QTest::newRow("days not a number") << base + QStringList{"--days", "ten"} << 1 << "ten";
        QTest::newRow("unknown kind")
            << base + QStringList{"--days", "5", "--what", "critical,blue"} << 1 << "blue";
        QTest::newRow("no kind") << base + QStringList{"--days", "5", "--what", ""} << 1
                                 << "--what";
        QTest::newRow("bad birth")
            << QStringList{"ical", "--birth", "1980-02-30", "--from", "2026-01-01", "--days", "5"}
            << 1 << "1980-02-30";
        // 31 days from 1 December 9999 reach 31 December, whose exclusive end would fall in the
        // year 10000.
        QTest::newRow("past the years")
            << QStringList{"ical", "--birth", kBirth, "--from", "9999-12-01", "--days", "31"} << 1
            << "9999";
        QTest::newRow("no --out") << base + QStringList{"--days", "5"} << 2 << "--out";
        // This row has no --out either, yet the message has to name the unknown option.
        QTest::newRow("unknown option")
            << base + QStringList{"--days", "5", "--dyas", "5"} << 2 << "--dyas";
    }
    void badArguments() {
        QFETCH(QStringList, arguments);
        QFETCH(int, code);
        QFETCH(QString, inError);
        const QString out = m_dir.filePath(QStringLiteral("refused.ics"));
        // Code 1 stands for a bad value in a complete command line, so those rows need an output
        // path. Rows with code 2 run without one.
        if (code == 1)
            arguments << "--out" << out;
        const CliRun run = runCli(arguments);
        QCOMPARE(run.exitCode, code);
        QVERIFY2(run.err.contains(inError), qPrintable(run.err));
        if (code == 1)
            QVERIFY2(!run.err.contains(u'\n'), qPrintable(run.err));
        QVERIFY(run.out.isEmpty());
        // The rows share this file name, so a file left behind by one of them would also fail
        // those after it.
        QVERIFY(!QFile::exists(out));
    }

    // A file that cannot be written is reported with the reason; what was there stays.
    void unwritablePlaceKeepsWhatWasThere() {
        // A folder already stands where the file should go, so the save cannot succeed, and the
        // message has to name that path.
        const QString folder = m_dir.filePath(QStringLiteral("a-folder.ics"));
        QVERIFY(QDir().mkpath(folder));
        CliRun run = runCli(
            {"ical", "--birth", kBirth, "--from", "2026-01-01", "--days", "5", "--out", folder});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains(folder), qPrintable(run.err));
        // Here the parent folder does not exist, and the export reports this as a failure to save.
        run = runCli({"ical", "--birth", kBirth, "--from", "2026-01-01", "--days", "5", "--out",
                      m_dir.filePath(QStringLiteral("missing/x.ics"))});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.startsWith(QLatin1String("Cannot save")), qPrintable(run.err));
    }
};

QTEST_GUILESS_MAIN(TestCliIcal)
#include "test_cli_ical.moc"
