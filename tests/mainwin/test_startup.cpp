// The program's start: --help, the application names and the exact window captions.
#include "MainFormFixture.h"
#include "StartUp.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QProcess>
#include <QTest>

using namespace vantrel;
using namespace vantrel::testing;

class TestStartUp : public QObject {
    Q_OBJECT
private slots:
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
        QVERIFY2(options, qPrintable(options.message()));
        QCOMPARE(options->help, help);
    }

    // --help answers without a display and before any window.
    void helpPrintsTheUsageWithoutADisplay() {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(QString::fromLatin1(name));
        process.setProcessEnvironment(environment);
        process.start(qEnvironmentVariable("VANTREL_BIN_DIR") + QStringLiteral("/vantrel"),
                      {QStringLiteral("--help")});
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitCode(), 0);
        const QString out = QString::fromUtf8(process.readAllStandardOutput());
        QCOMPARE(out.trimmed(), StartUsage());
        for (const char* option :
             {"--no-splash", "--program-folder", "--grab", "--profile", "--date", "--help"})
            QVERIFY2(out.contains(QLatin1String(option)), option);
    }

    // Captions are the windows' own titles: no application name is added to them.
    void captionsAreExact() {
        SetApplicationNames();
        QCOMPARE(QCoreApplication::organizationName(), QStringLiteral("Korvash"));
        QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Vantrel 5.07"));
        // The display name follows the application name only while none was set.
        QCoreApplication::setApplicationName(QStringLiteral("probe"));
        QCOMPARE(QGuiApplication::applicationDisplayName(), QStringLiteral("probe"));
        SetApplicationNames();

        MainFormFixture f;
        f.writeBase(QStringLiteral("People.VTX"), samplePeople());
        QVERIFY(f.start(QStringLiteral("People.VTX"), 1));
        QCOMPARE(f.window->windowTitle(), QStringLiteral("Vantrel 5.07 - Profile: Bruno Marsh"));
    }
};

QTEST_MAIN(TestStartUp)
#include "test_startup.moc"
