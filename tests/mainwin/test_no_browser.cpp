// With no program to open documents (no browser: the desktop's open fails, as it does on the
// offscreen platform), F1, the Help button, the report, the profile links and the links of a
// description page each say what could not be opened and where the file is, in the user's
// language, instead of a line on the error stream only.
#include "MainFormFixture.h"
#include "TestFiles.h"

#include "HReadings.h"
#include "ProgramFolder.h"
#include "Uregistry.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>

using namespace vantrel;
using namespace vantrel::testing;

namespace {

// The German texts, as the shipped language file has them.
const QString kGermanFileText = QStringLiteral(
    "Es konnte kein Programm gestartet werden, um diese Datei anzuzeigen. Sie können sie selbst "
    "öffnen; sie liegt hier:");
const QString kGermanAddressText =
    QStringLiteral("Es konnte kein Programm gestartet werden, um diese Adresse zu öffnen:");

} // namespace

class TestNoBrowser : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        if (QDesktopServices::openUrl(QUrl(QStringLiteral("https://example.org/"))))
            QSKIP("this desktop can open documents");
    }

    void eachPlaceSaysWhatCouldNotBeOpened_data() {
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("what"); // the path below the program folder, or an address
        QTest::newRow("F1") << "F1" << kGermanFileText << "Help/Deutsch/index.html";
        QTest::newRow("Help button")
            << "HelpToolButton1" << kGermanFileText << "Help/Deutsch/index.html";
        QTest::newRow("report") << "GenerateReport1" << kGermanFileText << "report.html";
        QTest::newRow("profile's pictures") << "btnFoto1" << kGermanAddressText << "https://";
        QTest::newRow("link of a description page")
            << "HReadings1" << kGermanAddressText << "https://example.org/signs";
    }
    void eachPlaceSaysWhatCouldNotBeOpened() {
        QFETCH(QString, place);
        QFETCH(QString, text);
        QFETCH(QString, what);
        MainFormFixture f;
        f.writeBase(QStringLiteral("Family.VTX"), samplePeople());
        writeFile(ProgramFolder::dataFolder() + "Family.fav", "Anna Leap\r\n");
        writeFile(ProgramFolder::current() + "Help/Deutsch/index.html", "<html></html>");
        const QString shipped = QStringLiteral(VANTREL_SOURCE_DIR "/data/Text/");
        QDir().mkpath(ProgramFolder::textFolder() + "Deutsch");
        QFile::copy(shipped + "Deutsch.BMP", ProgramFolder::textFolder() + "Deutsch.BMP");
        QFile::copy(shipped + "Deutsch/lang.ini", ProgramFolder::textFolder() + "Deutsch/lang.ini");
        QVERIFY(WriteStringSetting(QStringLiteral("sLanguage"), QStringLiteral("Deutsch")).ok());
        QVERIFY(f.start(QStringLiteral("Family.VTX")));
        f.errors.clear();

        if (place == QLatin1String("F1")) {
            QAction* help = nullptr;
            for (QAction* a : f.window->findChildren<QAction*>())
                if (a->shortcut() == QKeySequence(Qt::Key_F1))
                    help = a;
            QVERIFY(help);
            help->trigger();
        } else if (place == QLatin1String("GenerateReport1")) {
            // The report dialog is modal: generate from inside it, then close it.
            QTimer::singleShot(0, [] {
                auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                QVERIFY(dialog);
                dialog->findChild<QPushButton*>(QStringLiteral("GenerateBtn1"))->click();
                dialog->reject();
            });
            f.find<QAction>("GenerateReport1")->trigger();
        } else if (place == QLatin1String("HReadings1")) {
            auto* browser = f.window->readings().viewer()->findChild<QTextBrowser*>(
                QStringLiteral("CppWebBrowser1"));
            QVERIFY(browser);
            emit browser->anchorClicked(QUrl(what));
        } else {
            auto* button = f.find<QToolButton>(qPrintable(place));
            QVERIFY(button);
            button->click();
        }

        QCOMPARE(f.errors.size(), 1);
        const QString message = f.errors.first();
        QVERIFY2(message.contains(text + QLatin1Char('\n')), qPrintable(message));
        const QString shown = what.contains(QLatin1String("://"))
                                  ? what
                                  : QDir::toNativeSeparators(ProgramFolder::current() + what);
        QVERIFY2(message.contains(QLatin1Char('\n') + shown), qPrintable(message));
    }
};

QTEST_MAIN(TestNoBrowser)
#include "test_no_browser.moc"
