// The program's start: --help and --version, a base named on the command line, the
// application names and the exact window captions.
#include "MainFormFixture.h"

#include "BaseCodePages.h"
#include "RunBase.h"
#include "StartUp.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QProcess>
#include <QTest>

using namespace vantrel;
using namespace vantrel::testing;

// Checks how the program starts, on three levels: ParseStartOptions called directly on argument
// lists, the built programs run as child processes, and the main window started through
// MainFormFixture. Qt Test runs a slot once for each row of its matching _data function, so new
// parsing cases are added as rows. The child processes are found through the VANTREL_BIN_DIR
// environment variable. The run's base and the application names outlive a single test, so the
// tests that set a run base clear it again before their checks.
class TestStartUp : public QObject {
    Q_OBJECT
private slots:
    // Each list begins with the program name, as a real argument list does. The last row still
    // holds an option, so it shows that another switch does not turn help on.
    void helpOption_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("help");
        QTest::newRow("--help") << QStringList{"vantrel", "--help"} << true;
        QTest::newRow("-h") << QStringList{"vantrel", "-h"} << true;
        QTest::newRow("among others") << QStringList{"vantrel", "--no-splash", "--help"} << true;
        QTest::newRow("none") << QStringList{"vantrel", "--no-splash"} << false;
    }
    void helpOption() {
        QFETCH(QStringList, arguments);
        QFETCH(bool, help);
        const auto options = ParseStartOptions(arguments);
        // A failed QVERIFY2 returns from the slot, so the dereference below is reached only with
        // parsed options; the parser's message explains the failure.
        QVERIFY2(options, qPrintable(options.message()));
        QCOMPARE(options->help, help);
    }

    // --show takes the name of a window in the table, and only with --grab.
    void showOption_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("shown");   // empty: refused
        QTest::addColumn<QString>("message"); // part of the refusal
        // The valid start shared by the rows that need a picture: since --show is refused without
        // --grab, each row then differs only by what it appends.
        const QStringList grab{"vantrel", "--grab", "x.png"};
        // The rows come from the table itself, so a window added there is covered without a change
        // here.
        for (const ShowableWindow& w : ShowableWindows())
            QTest::newRow(w.name) << grab + QStringList{"--show", w.name} << w.name << "";
        QTest::newRow("unknown name") << grab + QStringList{"--show", "NoSuchForm"} << ""
                                      << "no window named 'NoSuchForm'";
        // Differs from TCalculator1 only in its capitals, so a lookup that ignored case would
        // accept it and fail the row.
        QTest::newRow("letter case counts") << grab + QStringList{"--show", "tcalculator1"} << ""
                                            << "'tcalculator1'";
        QTest::newRow("without --grab") << QStringList{"vantrel", "--show", "TCalculator1"} << ""
                                        << "go with --grab";
        QTest::newRow("no value") << grab + QStringList{"--show"} << ""
                                  << "--show needs a value";
        QTest::newRow("compare with partner and graph")
            << grab + QStringList{"--show", "compare", "--partner", "Anna Leap", "--graph"}
            << "compare"
            << "";
        QTest::newRow("partner without compare")
            << grab + QStringList{"--show", "TCalculator1", "--partner", "Anna Leap"} << ""
            << "go with --show compare";
        QTest::newRow("graph alone") << grab + QStringList{"--graph"} << ""
                                     << "go with --show compare";
        QTest::newRow("history of two UINs")
            << grab + QStringList{"--show", "TfrmICQ_UserHistory1", "--own", "100200", "--contact",
                                  "300400"}
            << "TfrmICQ_UserHistory1"
            << "";
        // The value must be refused while parsing, before any window is opened with it.
        QTest::newRow("UIN that names a path")
            << grab + QStringList{"--show", "TfrmICQ_UserHistory1", "--contact", "../x"} << ""
            << "'../x' is not a UIN";
        QTest::newRow("own without the history")
            << grab + QStringList{"--show", "TCalculator1", "--own", "100200"} << ""
            << "go with --show TfrmICQ_UserHistory1";
        QTest::newRow("ICQ user details")
            << grab + QStringList{"--show", "TfrmICQ_UserDetails1", "--uin", "300400"}
            << "TfrmICQ_UserDetails1"
            << "";
        QTest::newRow("uin without the details")
            << grab + QStringList{"--show", "TCalculator1", "--uin", "300400"} << ""
            << "--uin goes with --show TfrmICQ_UserDetails1";
        QTest::newRow("uin not a number")
            << grab + QStringList{"--show", "TfrmICQ_UserDetails1", "--uin", "../etc"} << ""
            << "not '../etc'";
    }
    void showOption() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, shown);
        QFETCH(QString, message);
        const auto options = ParseStartOptions(arguments);
        // An empty name selects the refusal branch. A refused row must carry some message text,
        // because contains() is true for an empty string and would then check nothing.
        if (shown.isEmpty()) {
            QVERIFY(!options);
            QVERIFY2(options.message().contains(message), qPrintable(options.message()));
        } else {
            QVERIFY2(options, qPrintable(options.message()));
            QCOMPARE(options->show, shown);
        }
    }

    // Every row of the table opens its window at once (no modal loop to wait in), visible over
    // the main window, ready for its picture.
    void showableWindowsOpenWithoutWaiting() {
        MainFormFixture f;
        f.writeBase(QStringLiteral("People.VTX"), samplePeople());
        QVERIFY(f.start(QStringLiteral("People.VTX"), 1));
        for (const ShowableWindow& w : ShowableWindows()) {
            // Default options, so each window must also open without a partner, a UIN or any other
            // argument of its own.
            QWidget* shown = w.open(*f.window, StartOptions{});
            // The null test comes first, so a window that was not opened fails under its name
            // instead of being dereferenced.
            QVERIFY2(shown && shown->isVisible(), w.name);
            QVERIFY2(!shown->grab().isNull(), w.name);
            // An entry may show itself in the main window and return that; closing it would take
            // away the window the remaining entries open over.
            if (shown != f.window.get())
                shown->close();
        }
    }

    // An unknown window name is a usage error that names it.
    void unknownShownWindowExitsWithTwo() {
        QProcess process;
        process.start(qEnvironmentVariable("VANTREL_BIN_DIR") + QStringLiteral("/vantrel"),
                      {"--grab", "never.png", "--show", "Nowhere1"});
        // The exit code and the output are read only after the process has ended. A program that
        // cannot be started, for instance because VANTREL_BIN_DIR is unset, fails here too.
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitCode(), 2);
        QVERIFY(QString::fromUtf8(process.readAllStandardError()).contains("'Nowhere1'"));
    }

    // --help answers without a display and before any window.
    void helpPrintsTheUsageWithoutADisplay() {
        QProcess process;
        // A copy of the environment, so the removals reach only the child. An inherited
        // QT_QPA_PLATFORM such as "offscreen" would let a program that opens a display pass.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(QString::fromLatin1(name));
        process.setProcessEnvironment(environment);
        process.start(qEnvironmentVariable("VANTREL_BIN_DIR") + QStringLiteral("/vantrel"),
                      {QStringLiteral("--help")});
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitCode(), 0);
        const QString out = QString::fromUtf8(process.readAllStandardOutput());
        // The whole output is compared, so nothing else may be printed to standard output. Only
        // the output is trimmed: StartUsage() itself must not begin or end with white space.
        QCOMPARE(out.trimmed(), StartUsage());
        // The comparison above would still pass if the usage text lost an option, as both sides
        // come from the same function; the names are therefore checked one by one.
        for (const char* option : {"--no-splash", "--program-folder", "--grab", "--profile",
                                   "--date", "--show", "--help"})
            QVERIFY2(out.contains(QLatin1String(option)), option);
    }

    void baseFileArgument_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("baseFile"); // "!" + a word of the message: refused
        QTest::newRow("alone") << QStringList{"vantrel", "Family.VTX"} << "Family.VTX";
        QTest::newRow("after options")
            << QStringList{"vantrel", "--no-splash", "/tmp/b/Family.vtx"} << "/tmp/b/Family.vtx";
        // x.png is taken as the value of --grab, which leaves F.VTX as the only base.
        QTest::newRow("with --grab")
            << QStringList{"vantrel", "--grab", "x.png", "F.VTX"} << "F.VTX";
        QTest::newRow("two bases") << QStringList{"vantrel", "A.VTX", "B.VTX"} << "!B.VTX";
        QTest::newRow("unknown option") << QStringList{"vantrel", "--bsae", "A.VTX"} << "!--bsae";
        // Empty means accepted with no base named, unlike in showOption, where an empty value
        // marks a refusal.
        QTest::newRow("none") << QStringList{"vantrel"} << "";
        QTest::newRow("remind now with a date")
            << QStringList{"vantrel", "--remind-now", "--date", "2027-01-04", "A.VTX"} << "A.VTX";
        QTest::newRow("tray") << QStringList{"vantrel", "--tray", "A.VTX"} << "A.VTX";
        QTest::newRow("date without remind now or grab")
            << QStringList{"vantrel", "--date", "2027-01-04"} << "!--date";
        QTest::newRow("remind now with the tray")
            << QStringList{"vantrel", "--remind-now", "--tray"} << "!--remind-now";
        QTest::newRow("remind now with a picture")
            << QStringList{"vantrel", "--remind-now", "--grab", "x.png"} << "!--remind-now";
    }
    void baseFileArgument() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, baseFile);
        const auto options = ParseStartOptions(arguments);
        // The mark is cut off before the search: "!--bsae" expects a refusal whose message
        // contains "--bsae".
        if (baseFile.startsWith(u'!')) {
            QVERIFY(!options);
            QVERIFY2(options.message().contains(baseFile.mid(1)), qPrintable(options.message()));
            return;
        }
        QVERIFY2(options, qPrintable(options.message()));
        QCOMPARE(options->baseFile, baseFile);
    }

    // Both programs name the version and the Qt they run on, without a display.
    void versionOfBothPrograms_data() {
        QTest::addColumn<QString>("program");
        QTest::newRow("vantrel") << "vantrel";
        QTest::newRow("vantrel-cli") << "vantrel-cli";
    }
    void versionOfBothPrograms() {
        QFETCH(QString, program);
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        environment.remove(QStringLiteral("DISPLAY"));
        process.setProcessEnvironment(environment);
        process.start(qEnvironmentVariable("VANTREL_BIN_DIR") + u'/' + program,
                      {QStringLiteral("--version")});
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitCode(), 0);
        // Trimmed before the split, so the closing line break adds no empty line.
        const QStringList lines =
            QString::fromUtf8(process.readAllStandardOutput()).trimmed().split(u'\n');
        // value() gives an empty string for a line that is not there, so short output fails the
        // comparison instead of reading past the list.
        QCOMPARE(lines.value(0), program + QStringLiteral(" 5.07"));
        // qVersion() is the Qt this test runs on, so the programs must load the same one. Text may
        // follow the number.
        QVERIFY2(lines.value(1).startsWith(QStringLiteral("Qt ") + QLatin1String(qVersion())),
                 qPrintable(lines.value(1)));
    }

    // A base from another folder is the run's: read and shown in place, neither copied into
    // the program folder nor stored as the base of the next start.
    void baseFromAnotherFolderIsTheRunsOnly() {
        MainFormFixture f;
        QTemporaryDir elsewhere;
        const QString path = elsewhere.filePath(QStringLiteral("Club.VTX"));
        {
            ProfileTable table;
            ProfileRecord r;
            r.firstLast = QStringLiteral("Zeno Far");
            r.day = 2, r.month = 3, r.year = 1961, r.male = true;
            QVERIFY(table.append(r).ok());
            QVERIFY(table.save(path));
        }
        f.writeBase(QStringLiteral("People.VTX"), samplePeople());
        QVERIFY(WriteStringSetting(QStringLiteral("sBaseName"), QStringLiteral("People.VTX")).ok());
        // Must precede start(), which gets no base name below and so leaves the choice to the
        // run's base.
        SetRunBase(path);
        // The stored position is People.VTX's: the run's base starts on its first profile, and
        // leaving by Exit keeps the stored position.
        const bool started = f.start({}, 3);
        const QString selected = f.find<QComboBox>("Combo1")->currentText();
        // Exit comes after the selection is read and before the settings are checked, since
        // leaving is when a position could be stored.
        if (started)
            f.window->Exit1Click();
        // Cleared before the first check: a failing check returns at once and would leave the base
        // set for the tests that follow.
        SetRunBase({});
        QVERIFY2(started, qPrintable(f.errors.join(u'\n')));
        QVERIFY(f.errors.isEmpty());
        QCOMPARE(selected, QStringLiteral("Zeno Far"));
        QCOMPARE(CurrentBaseName(), QStringLiteral("People.VTX"));
        // Club.VTX holds a single profile, so a 3 here can only be the position stored for
        // People.VTX.
        QCOMPARE(ReadIntSetting(QStringLiteral("nCombo")), 3);
        QVERIFY(!QFile::exists(ProgramFolder::dataFolder() + QStringLiteral("Club.VTX")));
        // Nor is a code page remembered for its name, which keys the bases of the data folder.
        QVERIFY(!IsBaseCodePageRemembered(QStringLiteral("Club.VTX")));
    }

    // A base that cannot be read ends the run with "Cannot open" and its name; the Database
    // Manager is not offered in its place.
    void unreadableBaseEndsTheRun() {
        MainFormFixture f;
        f.writeBase(QStringLiteral("People.VTX"), samplePeople());
        QVERIFY(WriteStringSetting(QStringLiteral("sBaseName"), QStringLiteral("People.VTX")).ok());
        QTemporaryDir elsewhere;
        // The folder exists but the file is never made, so opening it must fail.
        SetRunBase(elsewhere.filePath(QStringLiteral("Gone.VTX")));
        const bool started = f.start({});
        SetRunBase({});
        QVERIFY(!started);
        // Checked before errors[0] is read; it also rules out a second message.
        QCOMPARE(f.errors.size(), 1);
        QVERIFY2(f.errors[0].contains(QStringLiteral("Cannot open Gone.VTX")),
                 qPrintable(f.errors[0]));
        QCOMPARE(CurrentBaseName(), QStringLiteral("People.VTX"));
    }

    // Captions are the windows' own titles: no application name is added to them.
    void captionsAreExact() {
        SetApplicationNames();
        QCOMPARE(QCoreApplication::organizationName(), QStringLiteral("Korvash"));
        QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Vantrel 5.07"));
        // The display name follows the application name only while none was set.
        QCoreApplication::setApplicationName(QStringLiteral("probe"));
        // "probe" shows through only if SetApplicationNames() set no display name. Qt adds a set
        // display name to the caption on screen but not to windowTitle(), so the title check below
        // could not notice it.
        QCOMPARE(QGuiApplication::applicationDisplayName(), QStringLiteral("probe"));
        // Puts the real names back before the window starts.
        SetApplicationNames();

        MainFormFixture f;
        f.writeBase(QStringLiteral("People.VTX"), samplePeople());
        QVERIFY(f.start(QStringLiteral("People.VTX"), 1));
        QCOMPARE(f.window->windowTitle(), QStringLiteral("Vantrel 5.07 - Profile: Bruno Marsh"));
    }
};

// Supplies a main() with a QApplication, which the widgets need, and runs the slots in the order
// they are declared.
QTEST_MAIN(TestStartUp)
#include "test_startup.moc"
