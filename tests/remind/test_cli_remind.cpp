// vantrel-cli remind: over random births and windows (leap days, the ends of the range, the day
// itself and seven days ahead) its critical days are the days `day` reports critical and its
// band events the days `next-band` finds; births it cannot take are named and skipped; bad
// input is refused with one line.
#include "CliProcess.h"

#include "Favourites.h"
#include "ProfileTable.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

using namespace vantrel;
using namespace vantrel::test;

namespace {

QString iso(const QDate& d) {
    return d.toString(Qt::ISODate);
}

// Someone whose birth the reminders take, so a real QDate; the births that are refused go straight
// into the table in initTestCase().
struct Person {
    QString name;
    QDate birth;
};

// One line of the expected output, in the order the command sorts: date, name, kind.
QString eventLine(const QDate& date, const QString& name, const QString& kind,
                  const QStringList& cycles) {
    // For example "2000-02-29 Leap Lena critical physical,emotional,intellectual". A band event
    // has no cycles and ends in a blank after its kind; the searches for " green " and the cutting
    // out of the name in matchesDayAndNextBand() count on that blank.
    return iso(date) + u' ' + name + u' ' + kind + u' ' + cycles.join(u',');
}

// Keeps the order of the output, so a comparison checks the sorting too. Text that is not a JSON
// array gives an empty list, which is why callers also check the exit code or the size.
QStringList outputLines(const QString& json) {
    QStringList lines;
    for (const QJsonValue& v : QJsonDocument::fromJson(json.toUtf8()).array()) {
        const QJsonObject o = v.toObject();
        QStringList cycles;
        for (const QJsonValue& c : o["cycles"].toArray())
            cycles << c.toString();
        lines << eventLine(QDate::fromString(o["date"].toString(), Qt::ISODate),
                           o["name"].toString(), o["kind"].toString(), cycles);
    }
    return lines;
}

} // namespace

// The command is checked against two others of the same program, so no expected dates are written
// down here except in oneEventAsJson(). initTestCase() writes the base and the favourites that the
// other tests share, and the binaries come from the folder in VANTREL_BIN_DIR.
class TestCliRemind : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    // Only the people who must yield events; the names to be skipped are in the files but not in
    // this list.
    QList<Person> m_people;
    QString m_base;

    QString path(const char* name) const { return m_dir.filePath(QLatin1String(name)); }

    // What `day` and `next-band` say about one person over the window.
    QStringList expectedEvents(const Person& p, const QDate& from, int days) {
        QStringList lines;
        // One line for each day of the window, birth first, as in "2000-02-29 2028-02-26". A
        // single batch process answers them all, one JSON line to each pair.
        QByteArray pairs;
        for (int d = 0; d < days; ++d)
            pairs += (iso(p.birth) + u' ' + iso(from.addDays(d)) + u'\n').toUtf8();
        QProcess day;
        day.start(qEnvironmentVariable("VANTREL_BIN_DIR") + QStringLiteral("/vantrel-cli"),
                  {"day", "--batch"});
        day.write(pairs);
        // The end of the input tells the batch that no more pairs follow; a program reading to the
        // end would otherwise wait on.
        day.closeWriteChannel();
        // qFatal because QVERIFY returns without a value and so cannot stand in a function that
        // returns a list.
        if (!day.waitForFinished(30000))
            qFatal("day --batch did not finish");
        // Trimming drops the last line break, which would add an empty answer. Answer d belongs to
        // day d, and value(d) gives an empty one if the output is short.
        const QList<QByteArray> answers = day.readAllStandardOutput().trimmed().split('\n');
        for (int d = 0; d < days; ++d) {
            QStringList cycles;
            for (const QJsonValue& c :
                 QJsonDocument::fromJson(answers.value(d)).object()["critical"].toArray())
                cycles << c.toString();
            if (!cycles.isEmpty())
                lines << eventLine(from.addDays(d), p.name, QStringLiteral("critical"), cycles);
        }
        for (const char* colour : {"green", "red"}) {
            // The loop counts on next-band finding only days after its --from. Starting one day
            // early lets a band that begins on the first day count, and going on from each day
            // found moves the search forward.
            QDate cursor = from.addDays(-1);
            while (true) {
                const CliRun run = runCli({"next-band", "--colour", QLatin1String(colour),
                                           "--birth", iso(p.birth), "--from", iso(cursor)});
                const QJsonObject o = QJsonDocument::fromJson(run.out.toUtf8()).object();
                const QDate next = QDate::fromString(o["date"].toString(), Qt::ISODate);
                // The window excludes from + days: 8 days from 2028-02-26 end with 2028-03-04, and
                // a band on 2028-03-05 stops the loop. Output that is not JSON has no "found" and
                // stops it as well.
                if (!o["found"].toBool() || next >= from.addDays(days))
                    break;
                lines << eventLine(next, p.name, QLatin1String(colour), {});
                cursor = next;
            }
        }
        return lines;
    }

private slots:
    // Writes People.VTX and, beside it under the same name, People.fav, which no run names with
    // --favourites.
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        // Without the variable the births are the same in every run; with it, a failure can be
        // repeated from the seed that is printed.
        const quint32 seed = qEnvironmentVariableIsSet("VANTREL_SEED")
                                 ? quint32(qEnvironmentVariableIntValue("VANTREL_SEED"))
                                 : 29;
        qInfo("seed %u (VANTREL_SEED repeats a run)", seed);
        QRandomGenerator random(seed);
        // Leap days and the ends of the years the reminders take, then random births.
        m_people = {{QStringLiteral("Leap Lena"), QDate(2000, 2, 29)},
                    {QStringLiteral("first Year"), QDate(1646, 1, 1)},
                    {QStringLiteral("Last Year"), QDate(2644, 12, 31)},
                    {QStringLiteral("Zoë Müller"), QDate(1988, 2, 29)}};
        const QDate low(1646, 1, 1);
        // bounded() leaves out its upper limit, so 2644-12-31 itself is never drawn; "Last Year"
        // covers it.
        for (int k = 0; k < 8; ++k)
            m_people.append({QStringLiteral("Random %1").arg(k),
                             low.addDays(random.bounded(int(low.daysTo(QDate(2644, 12, 31)))))});
        ProfileTable table;
        QStringList names;
        for (const Person& p : m_people) {
            QVERIFY(table
                        .append({p.name, int16_t(p.birth.day()), int16_t(p.birth.month()),
                                 p.birth.year(), true})
                        .ok());
            names << p.name;
        }
        // Births the reminders do not take: outside 1646-2644, and no date at all.
        QVERIFY(table.append({QStringLiteral("Too Early"), 1, 1, 1500, true}).ok());
        // 31 February cannot be held by a QDate, so the day, month and year are given to the table
        // directly.
        QVERIFY(table.append({QStringLiteral("No Date"), 31, 2, 1980, false}).ok());
        // Two names whose births are refused and one that the table does not have: the command
        // must name the first two and keep silent about the third.
        names << QStringLiteral("Too Early") << QStringLiteral("No Date")
              << QStringLiteral("Not In The Base");
        m_base = path("People.VTX");
        QVERIFY(table.save(m_base).ok());
        const Result<QByteArray> favourites =
            Favourites::serialize(names, CodePage::defaultCodePage());
        QFile file(path("People.fav"));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(*favourites) > 0);
    }

    void matchesDayAndNextBand_data() {
        QTest::addColumn<QDate>("from");
        QTest::addColumn<int>("days");
        // Adding 7 keeps the windows from following the same random sequence as the births. If the
        // variable is unset its value is 0, so the seed here is 7.
        QRandomGenerator random(qEnvironmentVariableIntValue("VANTREL_SEED") + 7);
        for (int days : {1, 8}) {
            QTest::addRow("leap day, %d", days) << QDate(2028, 2, 26) << days;
            QTest::addRow("leap day itself, %d", days) << QDate(2000, 2, 29) << days;
            QTest::addRow("first day of the range, %d", days) << QDate(1646, 1, 1) << days;
            // The last day of these windows is 2644-01-01: one day starts there, eight days start
            // on 2643-12-25.
            QTest::addRow("up to the last day, %d", days)
                << QDate(2644, 1, 2).addDays(-days) << days;
            for (int k = 0; k < 2; ++k) {
                // At most 361999 days after 1646-01-01, which leaves some years to 2644-01-01, so
                // even eight days stay within the range.
                const QDate from = QDate(1646, 1, 1).addDays(random.bounded(362000));
                QTest::addRow("random %s, %d", qPrintable(iso(from)), days) << from << days;
            }
        }
        QTest::addRow("two months") << QDate(2027, 1, 3) << 60;
    }
    void matchesDayAndNextBand() {
        QFETCH(QDate, from);
        QFETCH(int, days);
        const CliRun run = runCli({"remind", "--base", m_base, "--from", iso(from), "--days",
                                   QString::number(days), "--what", "critical,green,red"});
        QCOMPARE(run.exitCode, 0);
        // Collected person by person, and for each person kind by kind, so the list must be sorted
        // before it can be compared.
        QStringList expected;
        for (const Person& p : m_people)
            expected += expectedEvents(p, from, days);
        // Date, then name without regard to case, then critical before green before red.
        auto kindRank = [](const QString& line) {
            return line.contains(QLatin1String(" critical "))
                       ? 0
                       : (line.contains(QLatin1String(" green ")) ? 1 : 2);
        };
        // A person has at most one line for a day and kind, so no two lines tie and the order is
        // fully determined.
        std::sort(expected.begin(), expected.end(), [&](const QString& a, const QString& b) {
            // ISO dates with four-digit years sort as text in the order of time.
            const QString dayA = a.left(10), dayB = b.left(10);
            if (dayA != dayB)
                return dayA < dayB;
            // Skips the ten characters of the date and a blank, then drops the last two fields,
            // kind and cycles. Names may hold blanks: "Leap Lena critical physical,emotional"
            // gives "Leap Lena", and so does "Leap Lena green " with its empty last field.
            const QString nameA = a.mid(11).section(u' ', 0, -3);
            const QString nameB = b.mid(11).section(u' ', 0, -3);
            // Without regard to case "first Year" comes before "Last Year"; by character code the
            // capital L would come first.
            if (const int c = nameA.compare(nameB, Qt::CaseInsensitive))
                return c < 0;
            return kindRank(a) < kindRank(b);
        });
        QCOMPARE(outputLines(run.out), expected);
        // Only the 60-day row gets here. It makes sure that the comparison above was not between
        // two nearly empty lists.
        if (days > 8)
            QVERIFY(expected.size() > 30);
    }

    // Only the chosen kinds; a favourite the base lacks is left out without a word, a birth
    // that is not taken is left out and named.
    void kindsAndSkippedBirths() {
        const CliRun all = runCli({"remind", "--base", m_base, "--from", "2027-01-03", "--days",
                                   "90", "--what", "critical,green,red"});
        const CliRun green = runCli({"remind", "--base", m_base, "--from", "2027-01-03", "--days",
                                     "90", "--what", "green"});
        QCOMPARE(green.exitCode, 0);
        QStringList onlyGreen;
        // The filter keeps the order, so asking for green alone must give the same events in the
        // same sequence as asking for all kinds.
        for (const QString& line : outputLines(all.out))
            if (line.contains(QLatin1String(" green ")))
                onlyGreen << line;
        QVERIFY(onlyGreen.size() > 5);
        QCOMPARE(outputLines(green.out), onlyGreen);
        // No --what here: the default is critical days alone.
        const CliRun critical =
            runCli({"remind", "--base", m_base, "--from", "2027-01-03", "--days", "90"});
        for (const QString& line : outputLines(critical.out))
            QVERIFY2(line.contains(QLatin1String(" critical ")), qPrintable(line));
        // The refused births are named whichever kinds are asked for, with the date where there is
        // one.
        for (const CliRun& run : {all, green, critical}) {
            QVERIFY2(run.err.contains(QLatin1String("\"Too Early\"")) &&
                         run.err.contains(QLatin1String("1500-01-01")),
                     qPrintable(run.err));
            QVERIFY2(run.err.contains(QLatin1String("\"No Date\"")), qPrintable(run.err));
            QVERIFY(!run.err.contains(QLatin1String("Not In The Base")));
            QVERIFY(!run.out.contains(QLatin1String("Too Early")));
        }
    }

    // The exact fields of one event.
    void oneEventAsJson() {
        // This run must come before lena.fav is written, since it needs the file to be missing.
        const CliRun run = runCli({"remind", "--base", m_base, "--from", "2000-02-29", "--days",
                                   "1", "--favourites", path("lena.fav")});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, QStringLiteral("[]")); // a missing favourites file lists nobody
        QFile lena(path("lena.fav"));
        QVERIFY(lena.open(QIODevice::WriteOnly) && lena.write("Leap Lena\r\n") > 0);
        // Closed before the command starts, so that the other process finds the name in the file
        // and not in this one's buffer.
        lena.close();
        const CliRun birthday = runCli({"remind", "--base", m_base, "--from", "2000-02-29",
                                        "--days", "1", "--favourites", path("lena.fav")});
        // The day of birth starts all three cycles, so all are critical. The text is compared
        // whole, which also fixes the order of the fields and the spacing.
        QCOMPARE(birthday.out,
                 QStringLiteral("[{\"date\": \"2000-02-29\", \"name\": \"Leap Lena\", \"kind\": "
                                "\"critical\", \"cycles\": [\"physical\", \"emotional\", "
                                "\"intellectual\"]}]"));
    }

    // Code 1 is for a value that is refused, code 2 for a command line without the required
    // --from. The words FOLDER and MISSING.VTX become paths in badInput(), and since those paths
    // end in the same words, the error text can be searched for them.
    void badInput_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("inError");
        const QStringList window = {"--from", "2027-01-03", "--days", "8"};
        QTest::newRow("unreadable favourites")
            << QStringList{"--favourites", QStringLiteral("FOLDER")} + window << 1 << "FOLDER";
        QTest::newRow("missing base")
            << QStringList{"--base", QStringLiteral("MISSING.VTX")} + window << 1 << "MISSING";
        QTest::newRow("no days") << QStringList{"--from", "2027-01-03", "--days", "0"} << 1
                                 << "--days";
        QTest::newRow("bad date") << QStringList{"--from", "2027-02-30", "--days", "8"} << 1
                                  << "2027-02-30";
        // Eight days from 2643-12-30 run to 2644-01-06, past 2644-01-01, though the start itself
        // is in range.
        QTest::newRow("past the band search")
            << QStringList{"--from", "2643-12-30", "--days", "8"} << 1 << "2644-01-01";
        QTest::newRow("before the range")
            << QStringList{"--from", "1645-12-31", "--days", "8"} << 1 << "1646";
        QTest::newRow("unknown kind") << window + QStringList{"--what", "blue"} << 1 << "blue";
        QTest::newRow("no --from") << QStringList{"--days", "8"} << 2 << "--from";
    }
    void badInput() {
        QFETCH(QStringList, arguments);
        QFETCH(int, code);
        QFETCH(QString, inError);
        // A folder cannot be read as a file, not even by root, which makes it a sure case of
        // unreadable favourites. MISSING.VTX is never created.
        QVERIFY(QDir().mkpath(path("FOLDER")));
        for (QString& word : arguments)
            if (word == QLatin1String("FOLDER") || word == QLatin1String("MISSING.VTX"))
                word = m_dir.filePath(word);
        // The shared base is added unless the row brings its own, so each row fails for the reason
        // it names and not for want of a base.
        if (!arguments.contains(QLatin1String("--base")))
            arguments = QStringList{"--base", m_base} + arguments;
        const CliRun run = runCli(QStringList{"remind"} + arguments);
        QCOMPARE(run.exitCode, code);
        QVERIFY2(run.err.contains(inError), qPrintable(run.err));
        // Only a refused value must give a single line; the error for a missing option may be
        // longer.
        if (code == 1)
            QVERIFY2(!run.err.contains(u'\n'), qPrintable(run.err));
        QVERIFY(run.out.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestCliRemind)
#include "test_cli_remind.moc"
