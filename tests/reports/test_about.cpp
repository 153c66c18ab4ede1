// The About window from the main window's command: caption, version, the open base's profile
// count, and no web or mail button when the build names no address.
#include "MainFormFixture.h"
#include "ModalDialog.h"

#include "About.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace vantrel;
using namespace vantrel::testing;

// Opens the window through the main window's own action, so the wiring of the command is tested
// together with the contents.
class TestAbout : public QObject {
    Q_OBJECT
private slots:
    void opensFromTheMainWindow() {
        MainFormFixture f;
        f.writeBase(QStringLiteral("Family.VTX"), samplePeople());
        QVERIFY(f.start(QStringLiteral("Family.VTX")));
        bool checked = false;
        // The handler must be in place before the action is triggered. A failed comparison inside
        // it leaves only the lambda, so checked tells the slot whether all of them passed, and
        // also whether the window came up at all.
        onModal(QStringLiteral("AboutForm1"), [&](QDialog* about) {
            QCOMPARE(about->windowTitle(), QStringLiteral("About Vantrel 5.07"));
            QCOMPARE(about->size(), QSize(426, 252));
            QCOMPARE(about->findChild<QLabel*>("VersionLabel1")->text(),
                     QStringLiteral("Version 5.07"));
            QCOMPARE(about->findChild<QLabel*>("TotalLabel1")->text(),
                     QStringLiteral("Profiles total"));
            // Four is the number of people that samplePeople() puts into the base.
            QCOMPARE(about->findChild<QLabel*>("CountLabel1")->text(), QStringLiteral("4"));
            QVERIFY(!about->findChild<QPushButton*>("btnVisit1")->isVisible());
            QVERIFY(!about->findChild<QPushButton*>("btnEmail1")->isVisible());
            checked = true;
            about->findChild<QPushButton*>("BitBtn1")->click();
        });
        f.window->findChild<QAction*>(QStringLiteral("About1"))->trigger();
        QVERIFY(checked);
        // Deferred deletion otherwise waits for the event loop, so it is forced here before the
        // child is looked for.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!f.window->findChild<TAboutForm1*>()); // freed when closed
    }
};

QTEST_MAIN(TestAbout)
#include "test_about.moc"
