// vantrel-cli best-fit, compare and calc, end to end on a small base.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include "CliProcess.h"

using vantrel::test::runCli;

// Slots run in declaration order after initTestCase, which writes the Family.VTX base that several
// tests read but do not change. Tests that need other people build their own base in the same
// temporary folder, so the counts and ranks expected from Family.VTX stay valid.
class TestCompatCli : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    // Empty until initTestCase sets it; bestFit() and refusals() depend on that order.
    QString m_base;
    // The macro has to expand to a string literal, because it is joined to "/data" at compile
    // time. The runs therefore use the tables in the source tree, and editing those files can
    // change the expected scores.
    const QString m_tables = QStringLiteral(VANTREL_SOURCE_DIR "/data");

    // Returns the names in the order the program printed them. The profile is given in lower case
    // while the base holds "Ann Lee", so a caller that expects names also proves that the lookup
    // ignores case.
    QStringList bestFit(const QStringList& extra) {
        const auto run = runCli(QStringList{"best-fit", "--base", m_base, "--profile", "ann lee",
                                            "--date", "2026-12-14", "--tables", m_tables} +
                                extra);
        // A failure is only logged here. A run that printed nothing parses to an empty list, so
        // this warning is what separates a refusal from a search without matches.
        if (run.exitCode != 0)
            qWarning() << run.err;
        QStringList names;
        for (const auto& v : QJsonDocument::fromJson(run.out.toUtf8()).array())
            names << v.toObject().value("name").toString();
        return names;
    }

private slots:
    // The births are picked for later checks: Ann and Bob are 11 days apart, and Cy turned 20 on
    // 2026-12-13, one day before the date the searches use.
    void initTestCase() {
        // filePath() only builds a name, so the first "base add" has to create the base itself.
        m_base = m_dir.filePath("Family.VTX");
        for (const QStringList& p :
             {QStringList{"Ann Lee", "1980-01-01", "F"}, QStringList{"Bob Lee", "1980-01-12", "M"},
              QStringList{"Cy Moor", "2006-12-13", "M"}})
            QCOMPARE(runCli({"base", "add", m_base, "--name", p[0], "--birth", p[1], "--sex", p[2]})
                         .exitCode,
                     0);
    }

    void bestFitRanksAndFilters() {
        const auto run = runCli({"best-fit", "--base", m_base, "--profile", "Ann Lee", "--date",
                                 "2026-12-14", "--tables", m_tables});
        QCOMPARE(run.exitCode, 0);
        const QJsonArray a = QJsonDocument::fromJson(run.out.toUtf8()).array();
        // The person searched for is ranked too: Ann, Bob and Cy make three, and Ann comes first
        // in her own list.
        QCOMPARE(a.size(), 3);
        QCOMPARE(a[0].toObject().value("rank").toInt(), 1);
        QCOMPARE(a[0].toObject().value("name").toString(), QStringLiteral("Ann Lee"));
        // toInt() gives 0 for a missing or non-numeric value, so a lost "score" key fails here as
        // well.
        QCOMPARE(a[0].toObject().value("score").toInt(), 41);
        // Both age limits are inclusive. Cy is 20 on 2026-12-14, while Ann and Bob, born in
        // January 1980, are 46.
        QCOMPARE(bestFit({"--sex", "male", "--age", "20:20"}), QStringList{"Cy Moor"});
        QCOMPARE(bestFit({"--sex", ""}), QStringList{});
        QCOMPARE(bestFit({"--scores", "", "--range", "0:0"}).size(), 3);
        // The lower limit of 1 removes everyone, so by zodiac alone nobody here scores above zero
        // for Ann, not even Ann herself.
        QCOMPARE(bestFit({"--scores", "zodiac", "--range", "1:100"}), QStringList{});
    }

    // Four equal zodiac scores (zero with the shipped table): the order is the quicksort's.
    void bestFitLeavesEqualScoresInTheQuicksortsOrder() {
        // A separate base keeps these four out of the three-person results expected from
        // Family.VTX.
        const QString base = m_dir.filePath("Ties.VTX");
        for (const QStringList& p : {QStringList{"P00", "1985-07-30"},
                                     {"P01", "1965-10-26"},
                                     {"P02", "1986-11-01"},
                                     {"P03", "1981-10-05"}})
            QCOMPARE(runCli({"base", "add", base, "--name", p[0], "--birth", p[1], "--sex", "F"})
                         .exitCode,
                     0);
        const auto run = runCli({"best-fit", "--base", base, "--profile", "P00", "--scores",
                                 "zodiac", "--date", "2026-12-15", "--tables", m_tables});
        QCOMPARE(run.exitCode, 0);
        QStringList names;
        for (const auto& v : QJsonDocument::fromJson(run.out.toUtf8()).array())
            names << v.toObject().value("name").toString();
        // Insertion order and name order are both P00, P01, P02, P03, so a stable sort would fail
        // this check. Replacing the sort changes what users see for ties.
        QCOMPARE(names, (QStringList{"P01", "P00", "P02", "P03"}));
    }

    void compareShowsTheBoxAndThePanel() {
        const auto run = runCli({"compare", "--base", m_base, "--first", "Ann Lee", "--second",
                                 "Bob Lee", "--date", "2026-12-14", "--tables", m_tables});
        QCOMPARE(run.exitCode, 0);
        const QJsonObject o = QJsonDocument::fromJson(run.out.toUtf8()).object();
        // Counted from the first birth to the second: 1 to 12 January 1980 gives 11.
        QCOMPARE(o.value("days").toInt(), 11);
        QCOMPARE(o.value("box").toObject().value("intellectual").toInt(), -50);
        // The box and the top level each carry an intellectual figure, and for the same 11 days
        // they differ by one, -50 against -49. Do not merge the two calculations.
        QCOMPARE(o.value("intellectual").toInt(), -49);
        QCOMPARE(o.value("caption").toString(),
                 QStringLiteral("Vantrel 5.07 - Profile: Ann Lee & Bob Lee"));
        // Checked in the raw text, because parsing would hide the number of decimals. 11 days are
        // about 0.0301 years, printed as 0.03.
        QVERIFY(run.out.contains(QLatin1String("\"years\": 0.03")));
        QCOMPARE(o.value("ratingText").toString(), QStringLiteral("Negative matching"));
    }

    // Needs neither a base nor tables, only two dates.
    void calc() {
        const auto run = runCli({"calc", "--first", "2000-03-01", "--second", "2000-02-16"});
        QCOMPARE(run.exitCode, 0);
        const QJsonObject o = QJsonDocument::fromJson(run.out.toUtf8()).object();
        // Negative because the second date is the earlier one. February 2000 has 29 days, so 16
        // February to 1 March is 13 + 1 = 14.
        QCOMPARE(o.value("days").toInt(), -14);
        QVERIFY(run.out.contains(QLatin1String("\"years\": -0.04")));
        QCOMPARE(o.value("emotional").toInt(), -100);
        QCOMPARE(o.value("clamped").toArray().size(), 0);
        // A date past the last covered year, 2644, is not refused: the run still prints a result
        // and lists the argument it limited. A date before the first year is refused, as the last
        // row of refusals_data shows.
        const auto late = runCli({"calc", "--first", "2000-03-01", "--second", "2650-01-01"});
        QCOMPARE(QJsonDocument::fromJson(late.out.toUtf8()).object().value("clamped").toArray(),
                 QJsonArray{"second"});
    }

    // Exit code 2 goes with an option value that cannot be understood, and 1 with a well-formed
    // request that cannot be met. BASE and TABLES are placeholders that refusals() fills in.
    void refusals_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");
        QTest::newRow("no such profile")
            << QStringList{"best-fit", "--base", "BASE", "--profile", "Zed", "--tables", "TABLES"}
            << 1 << "No profile named \"Zed\"";
        QTest::newRow("bad sex") << QStringList{"best-fit", "--base", "BASE", "--profile",
                                                "Ann Lee",  "--sex",  "other"}
                                 << 2 << "unknown value 'other'";
        QTest::newRow("bad age") << QStringList{"best-fit", "--base", "BASE", "--profile",
                                                "Ann Lee",  "--age",  "5"}
                                 << 2 << "--age takes MIN:MAX";
        QTest::newRow("compare unknown")
            << QStringList{"compare",  "--base", "BASE",     "--first", "Ann Lee",
                           "--second", "Zed",    "--tables", "TABLES"}
            << 1 << "No profile named \"Zed\"";
        QTest::newRow("calc before the table")
            << QStringList{"calc", "--first", "1645-06-01", "--second", "2000-01-01"} << 1
            << "1645-06-01: List index out of bounds";
    }
    void refusals() {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        // The replacement is case-sensitive, so the options "--base" and "--tables" stay as they
        // are.
        arguments.replaceInStrings(QStringLiteral("BASE"), m_base);
        arguments.replaceInStrings(QStringLiteral("TABLES"), m_tables);
        const auto run = runCli(arguments);
        QCOMPARE(run.exitCode, exitCode);
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
        // A refused request must leave standard output empty, so that a caller reading JSON gets
        // no partial result.
        QVERIFY(run.out.isEmpty());
    }

    void aBirthOutsideTheTableNamesTheProfile() {
        const QString base = m_dir.filePath("Old.VTX");
        QCOMPARE(
            runCli({"base", "add", base, "--name", "Ann", "--birth", "1980-01-01", "--sex", "F"})
                .exitCode,
            0);
        // Storing such a birth is allowed; the year limits apply only when signs and scores are
        // worked out.
        QCOMPARE(runCli({"base", "add", base, "--name", "Old Tom", "--birth", "1600-01-01", "--sex",
                         "M"})
                     .exitCode,
                 0);
        // Best fit ranks Ann and lists Old Tom after her, without rank or score.
        const auto run =
            runCli({"best-fit", "--base", base, "--profile", "Ann", "--tables", m_tables});
        // One person who cannot be scored does not fail the whole search. No date is passed, so
        // the test checks Ann's rank but not her score.
        QCOMPARE(run.exitCode, 0);
        const QJsonArray a = QJsonDocument::fromJson(run.out.toUtf8()).array();
        QCOMPARE(a.size(), 2);
        QCOMPARE(a[0].toObject().value("name").toString(), QStringLiteral("Ann"));
        QCOMPARE(a[0].toObject().value("rank").toInt(), 1);
        QCOMPARE(a[1].toObject().value("name").toString(), QStringLiteral("Old Tom"));
        // isNull() is false for a key that is absent, so "rank" and "score" must be present and
        // hold JSON null.
        QVERIFY(a[1].toObject().value("rank").isNull());
        QVERIFY(a[1].toObject().value("score").isNull());
        QCOMPARE(a[1].toObject().value("skipped").toString(),
                 QStringLiteral("Signs and compatibility cover births from 1646 to 2644; "
                                "1600-01-01 lies outside these years."));
        // Comparing with him, or ranking for him, names him and says why.
        const QString why = QStringLiteral(
            "Profile \"Old Tom\": Signs and compatibility cover births from 1646 to 2644; "
            "1600-01-01 lies outside these years. (List index out of bounds (-45))");
        // Here the birth cannot be skipped, since the result depends on it: he is half of the
        // comparison in one case and the person ranked for in the other.
        for (const QStringList& args :
             {QStringList{"compare", "--base", base, "--first", "Ann", "--second", "Old Tom"},
              QStringList{"best-fit", "--base", base, "--profile", "Old Tom"}}) {
            const auto refused = runCli(args + QStringList{"--tables", m_tables});
            QCOMPARE(refused.exitCode, 1);
            // The whole of standard error must be this one message, apart from white space at its
            // ends. The -45 in it equals 1600 - 1645.
            QCOMPARE(refused.err.trimmed(), why);
        }
    }
};

// No widgets are used, so the test runs without a display. The .moc include below is needed
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestCompatCli)
#include "test_compat_cli.moc"
