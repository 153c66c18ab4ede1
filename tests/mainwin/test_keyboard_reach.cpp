// What the keyboard alone reaches in the main window: every command stands in a menu (tool
// buttons take no focus), with a shortcut of its own where it has one, and the compare mode's
// link buttons say what they open and for whom.
#include "MainFormFixture.h"

#include "HReadings.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QTest>
#include <QTextBrowser>
#include <QToolBar>
#include <QToolButton>

using namespace vantrel;
using namespace vantrel::testing;

namespace {

// Every item of the menu bar's menus and their submenus.
QSet<QAction*> menuItemsOf(QMenuBar* bar) {
    QSet<QAction*> items;
    QList<QMenu*> menus;
    for (QAction* a : bar->actions())
        if (a->menu())
            menus << a->menu();
    while (!menus.isEmpty()) {
        QMenu* menu = menus.takeFirst();
        for (QAction* a : menu->actions()) {
            if (a->menu())
                menus << a->menu();
            else if (!a->isSeparator())
                items << a;
        }
    }
    return items;
}

void enterCompareMode(MainFormFixture& f) {
    f.find<QToolButton>("btnCompare1")->click();
    QVERIFY(f.window->session().compareMode());
}

} // namespace

class TestKeyboardReach : public QObject {
    Q_OBJECT
private slots:
    // The commands the tool bar had alone, and a few that both had: each is the tool button's
    // own action in a menu, so a menu item and its button are enabled and checked as one.
    void commandIsInAMenu_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("shortcut");
        QTest::newRow("ICQ") << "btnOpenICQ1Action"
                             << "btnOpenICQ1"
                             << "Ctrl+Alt+I";
        QTest::newRow("save graphics") << "btnSave1Action"
                                       << "btnSave1"
                                       << "Ctrl+S";
        QTest::newRow("calculator") << "btnCalc1Action"
                                    << "btnCalc1"
                                    << "";
        QTest::newRow("biorhythms graph") << "btnCompGraph1Action"
                                          << "btnCompGraph1"
                                          << "Ctrl+Alt+B";
        QTest::newRow("compare") << "Compare1"
                                 << "btnCompare1"
                                 << "Ctrl+Alt+C";
        QTest::newRow("print") << "Print1"
                               << "btnPrint1"
                               << "Ctrl+Alt+P";
        QTest::newRow("help") << "VantrelHelp1"
                              << "HelpToolButton1"
                              << "F1";
    }
    void commandIsInAMenu() {
        QFETCH(QString, action);
        QFETCH(QString, button);
        QFETCH(QString, shortcut);
        MainFormFixture f;
        f.writeBase(QStringLiteral("People.VTX"), samplePeople());
        QVERIFY(f.start(QStringLiteral("People.VTX"), 1));
        enterCompareMode(f); // the graph command is shown in compare mode only
        auto* a = f.window->findChild<QAction*>(action, Qt::FindDirectChildrenOnly);
        QVERIFY(a);
        QVERIFY(menuItemsOf(f.window->menuBar()).contains(a));
        QVERIFY(a->isVisible());
        QVERIFY(!a->text().isEmpty());
        auto* bar = f.window->findChild<QToolBar*>(QStringLiteral("ToolBar1"));
        QCOMPARE(bar->widgetForAction(a)->objectName(), button);
        QCOMPARE(a->shortcut().toString(), shortcut);
    }

    // Nothing of the window's commands is left to the tool bar alone, and no two share a
    // shortcut.
    void everyCommandIsInAMenuWithAShortcutOfItsOwn() {
        MainFormFixture f;
        f.writeBase(QStringLiteral("People.VTX"), samplePeople());
        QVERIFY(f.start(QStringLiteral("People.VTX"), 1));
        const QSet<QAction*> items = menuItemsOf(f.window->menuBar());
        QHash<QString, QString> shortcuts;
        int commands = 0;
        for (QAction* a : f.window->findChildren<QAction*>(Qt::FindDirectChildrenOnly)) {
            if (a->objectName().isEmpty() || a->menu())
                continue;
            ++commands;
            QVERIFY2(items.contains(a), qPrintable(a->objectName() + " is in no menu"));
            if (a->shortcut().isEmpty())
                continue;
            const QString keys = a->shortcut().toString();
            QVERIFY2(!shortcuts.contains(keys),
                     qPrintable(keys + " is " + shortcuts.value(keys) + " and " + a->objectName()));
            shortcuts.insert(keys, a->objectName());
        }
        QCOMPARE(commands, 22); // the command table's rows
    }

    // The pictures and cycle names that open a description page on a click take the focus and
    // open it on Enter, and close it on Space.
    void pictureOpensItsPageFromTheKeyboard_data() {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("page"); // the page's file, or the start of its name
        QTest::newRow("birthday's zodiac sign") << "ZodIm1"
                                                << "Zodiac_05.html"; // Taurus, Capricorn first
        QTest::newRow("date's Chinese animal") << "ChZodIm2"
                                               << "ch_zodiac_";
        QTest::newRow("date's element") << "ChEIm2"
                                        << "ch_elem_0";
        QTest::newRow("hexagram") << "HexImage1"
                                  << "ich_";
        QTest::newRow("cycle name") << "WisdomLabel"
                                    << "BiorhythmsTypes.html";
    }
    void pictureOpensItsPageFromTheKeyboard() {
        QFETCH(QString, picture);
        QFETCH(QString, page);
        MainFormFixture f;
        f.writeBase(QStringLiteral("People.VTX"), samplePeople());
        QVERIFY(f.start(QStringLiteral("People.VTX"), 1)); // Bruno Marsh, born 17 May 1990
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
        auto* image = f.window->findChild<QWidget*>(picture);
        QVERIFY(image->focusPolicy() & Qt::TabFocus);
        image->setFocus(Qt::TabFocusReason);
        QVERIFY(image->hasFocus());
        THReadings1* viewer = f.window->readings().viewer();
        QVERIFY(!viewer->isOpen());
        QTest::keyClick(image, Qt::Key_Return);
        QVERIFY(viewer->isOpen());
        // No pages are installed here: the viewer says which page it did not find.
        const QString shown = viewer->findChild<QTextBrowser*>()->toPlainText();
        QVERIFY2(shown.contains(QLatin1Char(' ') + page), qPrintable(shown));
        viewer->finishAnimation();
        QTest::keyClick(image, Qt::Key_Space);
        viewer->finishAnimation();
        QVERIFY(!viewer->isOpen());
    }

    // The partner's links are those of the partner's name, and every link button says what it
    // opens, for whom, rather than reading out its address (a hint's change is not announced, so
    // a reader went on saying the empty address the partner's buttons had before a partner).
    void partnerLinksNameThePartner() {
        MainFormFixture f;
        f.writeBase(QStringLiteral("People.VTX"), samplePeople());
        QVERIFY(f.start(QStringLiteral("People.VTX"), 0));
        enterCompareMode(f);
        auto* partners = f.find<QComboBox>("Combo2");
        partners->setCurrentIndex(2);
        emit partners->activated(2);
        QCOMPARE(partners->currentText(), QStringLiteral("Carla Stone"));
        QCOMPARE(f.find<QToolButton>("btnFoto2")->toolTip(),
                 QStringLiteral("https://www.google.com/images?q=%22Carla+Stone%22"));
        QCOMPARE(f.find<QToolButton>("btnProfDescr2")->toolTip(),
                 QStringLiteral("https://search.yahoo.com/bin/search?p=%22Carla+Stone%22"));
        QCOMPARE(f.find<QToolButton>("btnFoto1")->toolTip(),
                 QStringLiteral("https://www.google.com/images?q=%22Anna+Leap%22"));
        for (const char* name : {"btnFoto1", "btnProfDescr1", "btnFoto2", "btnProfDescr2"}) {
            const QString said = f.find<QToolButton>(name)->accessibleName();
            QVERIFY2(!said.isEmpty() && !said.contains(QLatin1String("://")), name);
        }
        QCOMPARE(f.find<QToolButton>("btnFoto2")->accessibleName(),
                 QStringLiteral("Search for pictures of Carla Stone"));
    }
};

QTEST_MAIN(TestKeyboardReach)
#include "test_keyboard_reach.moc"
