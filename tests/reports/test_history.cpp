// This day in history: who is listed for a day and in which order, the window with its step
// buttons that move the main window's date, and `vantrel-cli history`.
#include "CliProcess.h"
#include "MainFormFixture.h"
#include "ModalDialog.h"

#include "BirthdayList.h"

#include <QAction>
#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <QToolButton>

using namespace vantrel;
using namespace vantrel::testing;

// Lets a Date be the type of a data column. The macro has to stand outside every namespace and
// before the first use of the type as a column.
Q_DECLARE_METATYPE(vantrel::Date)

namespace {

// The order differs from the expected one in every respect tested: the latest year comes first,
// and names with an accent or a small first letter stand before Ben Oak. Sorting by plain
// character codes would give a different list.
QList<Person> people() {
    return {{QStringLiteral("Dmitri Vale"), {14, 12, 2026}, true},
            {QStringLiteral("Émile Roux"), {14, 12, 1960}, true},
            {QStringLiteral("ada Frost"), {14, 12, 1960}, false},
            {QStringLiteral("Ben Oak"), {14, 12, 1960}, true},
            {QStringLiteral("Carla Stone"), {14, 11, 1975}, false},
            {QStringLiteral("Gail Ray"), {15, 12, 1980}, false},
            {QStringLiteral("Leap Year"), {29, 2, 2000}, true},
            {QStringLiteral("Old Timer"), {29, 2, 1904}, false}};
}

// A refused record ends the whole program, as the expected lists mean nothing without the full
// table.
ProfileTable tableOf(const QList<Person>& list) {
    ProfileTable table;
    for (const Person& p : list) {
        ProfileRecord r;
        r.firstLast = p.name;
        r.day = int16_t(p.birth.day);
        r.month = int16_t(p.birth.month);
        r.year = p.birth.year;
        r.male = p.male;
        if (!table.append(r))
            qFatal("cannot add %s", qPrintable(p.name));
    }
    return table;
}

QStringList texts(const QList<BirthdayEntry>& entries) {
    QStringList list;
    for (const BirthdayEntry& e : entries)
        list << e.text();
    return list;
}

QStringList listed(QListWidget* list) {
    QStringList rows;
    for (int i = 0; i < list->count(); ++i)
        rows << list->item(i)->text();
    return rows;
}

} // namespace

class TestHistory : public QObject {
    Q_OBJECT

private slots:
    // Titles take their month names from the default locale, so it is fixed here and does not
    // depend on the machine.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom)); }

    void whoIsListed_data() {
        QTest::addColumn<Date>("date");
        QTest::addColumn<QStringList>("entries");
        // Year first; within a year the table's order, without regard to case or accents.
        QTest::newRow("by year, then by name")
            << Date{14, 12, 2030}
            << QStringList{"1960 ada Frost", "1960 Ben Oak", "1960 Émile Roux", "2026 Dmitri Vale"};
        // People born on 29 February are listed on that day alone. The next two rows show that a
        // common year moves them neither to 28 February nor to 1 March.
        QTest::newRow("29 February")
            << Date{29, 2, 2024} << QStringList{"1904 Old Timer", "2000 Leap Year"};
        QTest::newRow("28 February of a common year") << Date{28, 2, 2025} << QStringList{};
        QTest::newRow("1 March after 28 February") << Date{1, 3, 2025} << QStringList{};
        QTest::newRow("same day, other month")
            << Date{14, 11, 2026} << QStringList{"1975 Carla Stone"};
        QTest::newRow("nobody") << Date{2, 1, 2026} << QStringList{};
    }
    void whoIsListed() {
        QFETCH(Date, date);
        QFETCH(QStringList, entries);
        QCOMPARE(texts(BornOnThisDay(tableOf(people()), date)), entries);
    }

    // The default locale belongs to the whole process. Both titles are therefore taken first and
    // the old locale is put back before they are compared, since a failed comparison would leave
    // the case with Russian in force for the rest.
    void titleIsDayAndMonth() {
        QCOMPARE(BirthdayTitle({5, 3, 1975}), QStringLiteral("5 March"));
        QCOMPARE(BirthdayTitle({29, 2, 2000}), QStringLiteral("29 February"));
        // As the language writes it: "5. März" in German, the genitive "5 марта" in Russian.
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const QString german = BirthdayTitle({5, 3, 1975});
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        const QString russian = BirthdayTitle({5, 3, 1975});
        QLocale::setDefault(before);
        QCOMPARE(german, QStringLiteral("5. März"));
        QCOMPARE(russian, QStringLiteral("5 марта"));
    }

    void windowStepsTheMainWindowsDate() {
        MainFormFixture f;
        f.writeBase(QStringLiteral("Family.VTX"), people());
        QVERIFY(f.start(QStringLiteral("Family.VTX")));
        QAction* open = f.window->findChild<QAction*>(QStringLiteral("ThisdayinaHistory1"));
        QVERIFY(open && open->isEnabled());
        QCOMPARE(open->shortcut(), QKeySequence(QStringLiteral("Ctrl+Alt+H")));
        // Set as the last check inside the window has passed. If the window does not open, or a
        // check in the handler fails and returns from the handler alone, the flag stays false and
        // the case fails after trigger.
        bool checked = false;
        // Prepared before the action is triggered, because trigger does not return until the modal
        // window is closed.
        onModal(QStringLiteral("History1"), [&](QDialog* window) {
            auto* list = window->findChild<QListWidget*>(QStringLiteral("ListBox1"));
            auto* title = window->findChild<QLabel*>(QStringLiteral("CurrentCndDate1"));
            QCOMPARE(title->text(), QStringLiteral("14 December"));
            QCOMPARE(listed(list), (QStringList{"1960 ada Frost", "1960 Ben Oak", "1960 Émile Roux",
                                                "2026 Dmitri Vale"}));
            QVERIFY(!list->item(0)->icon().isNull());
            // One step forward gives the 15th, and the two steps back that follow pass the 14th
            // and end on the 13th, a day on which nobody in the table was born. Main window, title
            // and list must agree after the steps.
            QTest::mouseClick(window->findChild<QToolButton*>(QStringLiteral("btnFF1")),
                              Qt::LeftButton);
            QCOMPARE(f.window->currentDate(), (Date{15, 12, 2026}));
            QCOMPARE(title->text(), QStringLiteral("15 December"));
            QCOMPARE(listed(list), QStringList{"1980 Gail Ray"});
            QTest::mouseClick(window->findChild<QToolButton*>(QStringLiteral("btnRR1")),
                              Qt::LeftButton);
            QTest::mouseClick(window->findChild<QToolButton*>(QStringLiteral("btnRR1")),
                              Qt::LeftButton);
            QCOMPARE(f.window->currentDate(), (Date{13, 12, 2026}));
            QCOMPARE(title->text(), QStringLiteral("13 December"));
            QCOMPARE(list->count(), 0);
            checked = true;
            window->accept();
        });
        open->trigger();
        QVERIFY(checked);
        // The main window shows the date the window stepped to.
        QCOMPARE(f.window->currentDate(), (Date{13, 12, 2026}));
    }

    void commandLine_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("output"); // stdout for 0, a part of stderr otherwise
        QTest::newRow("a day") << QStringList{"--date", "2026-12-14"} << 0
                               << R"({"title":"14 December","entries":["1960 ada Frost",)"
                                  R"("1960 Ben Oak","1960 Émile Roux","2026 Dmitri Vale"]})";
        QTest::newRow("nobody") << QStringList{"--date", "2026-01-02"} << 0
                                << R"({"title":"2 January","entries":[]})";
        // Exit code 2 stands for an argument that cannot be read, such as 30 February. A base that
        // cannot be opened gives 1.
        QTest::newRow("bad date") << QStringList{"--date", "2026-02-30"} << 2 << "--date";
        QTest::newRow("no base") << QStringList{"--date", "2026-12-14", "--base",
                                                "/nonexistent.VTX"}
                                 << 1 << "nonexistent.VTX";
    }
    void commandLine() {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, output);
        QTemporaryDir dir;
        const QString base = dir.path() + QStringLiteral("/Family.VTX");
        QVERIFY(tableOf(people()).save(base));
        QStringList words{QStringLiteral("history")};
        // A row that brings its own base keeps it. The others use the table saved above in a
        // folder that is new for each row.
        if (!arguments.contains(QStringLiteral("--base")))
            words << QStringLiteral("--base") << base;
        words << arguments;
        // The command runs as a process of its own and does not share the default locale set in
        // initTestCase, but it inherits the environment, which gives the English month names.
        qputenv("LC_ALL", "en_GB.UTF-8");
        const vantrel::test::CliRun run = vantrel::test::runCli(words);
        QCOMPARE(run.exitCode, exitCode);
        if (exitCode == 0) {
            // Both sides are parsed first, so spacing and the order of the keys do not matter,
            // while the order of the entries does.
            QCOMPARE(QJsonDocument::fromJson(run.out.toUtf8()),
                     QJsonDocument::fromJson(output.toUtf8()));
        } else {
            QVERIFY2(run.err.contains(output), qPrintable(run.err));
        }
    }
};

QTEST_MAIN(TestHistory)
#include "test_history.moc"
