// Tab round every window, in every language (the languages change widths, so what shares a
// row): Tab reaches each control once and comes round, Tab and Shift+Tab leave every control,
// and the order follows the screen in reading order, a group's controls before the next group.
// Windows with pages are tabbed page by page. A fault names window, language and the controls.
#include "ProgramWindows.h"
#include "ShippedLanguages.h"
#include "TabChain.h"

#include "CurrentSettings.h"
#include "LanguageLocale.h"
#include "Languages.h"
#include "Uconstants.h"
#include "Uregistry.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

using namespace vantrel;
using namespace vantrel::testing;

namespace {

// A text the user types in that takes Tab as a character holds the focus, even when it is the
// only control of its window (read-only texts and browsers pass Tab on after their links).
QStringList textFieldsKeepingTab(QWidget* window) {
    QStringList faults;
    for (QWidget* w : tabStopsOf(window)) {
        auto* edit = qobject_cast<QTextEdit*>(w);
        auto* plain = qobject_cast<QPlainTextEdit*>(w);
        if ((edit && !edit->isReadOnly() && !edit->tabChangesFocus()) ||
            (plain && !plain->isReadOnly() && !plain->tabChangesFocus()))
            faults << QStringLiteral("Tab stays in the text of %1").arg(widgetName(w));
    }
    return faults;
}

// The round of the window as shown, then of each page of its page tree and its tab pages.
QStringList tabFaults(QWidget* window) {
    QStringList faults;
    auto round = [&](const QString& page) {
        QApplication::processEvents();
        const QString prefix = page.isEmpty() ? QString() : page + QStringLiteral(": ");
        const TabRound tabbed = tabRound(window);
        qInfo("  %s%d stops", qPrintable(prefix), int(tabbed.stops.size()));
        for (const QString& fault : tabbed.faults + textFieldsKeepingTab(window))
            faults << prefix + fault;
    };
    round(QString());
    if (auto* tree = window->findChild<QTreeWidget*>(QStringLiteral("TreeView1"))) {
        for (int page = 1; page < tree->topLevelItemCount(); ++page) {
            tree->setCurrentItem(tree->topLevelItem(page));
            round(tree->topLevelItem(page)->text(0));
        }
        tree->setCurrentItem(tree->topLevelItem(0));
    }
    for (QTabWidget* tabs : window->findChildren<QTabWidget*>()) {
        if (!tabs->isVisible())
            continue;
        const int shown = tabs->currentIndex();
        for (int page = 0; page < tabs->count(); ++page)
            if (page != shown && tabs->isTabEnabled(page)) {
                tabs->setCurrentIndex(page);
                round(tabs->objectName() + QLatin1Char('/') + tabs->widget(page)->objectName());
            }
        tabs->setCurrentIndex(shown);
    }
    faults.removeDuplicates();
    return faults;
}

} // namespace

class TestTabOrder : public QObject {
    Q_OBJECT
private slots:
    void tabGoesRoundInScreenOrder_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("window");
        addLanguageWindowRows(programWindows());
    }
    void tabGoesRoundInScreenOrder() {
        QFETCH(QString, language);
        QFETCH(QString, window);
        MainFormFixture f;
        QVERIFY(startSamplePeopleIn(f, language, 2));
        QStringList faults;
        bool checked = false;
        withProgramWindow(*f.window, window, [&](QWidget* shown) {
            faults = tabFaults(shown);
            checked = true;
        });
        UseLanguageLocale(QString());
        TextTable::instance().resetToDefaults();
        QVERIFY2(checked, qPrintable(window + QStringLiteral(" was not checked")));
        QVERIFY2(faults.isEmpty(),
                 qPrintable(QStringLiteral("%1, %2:\n  %3")
                                .arg(window, language, faults.join(QStringLiteral("\n  ")))));
    }

    // The moons open the lunar horoscope only while it is on, and only then are Tab stops:
    // off from the start, and switched on or off with the window open.
    void moonsAreTabStopsWhileTheyOpenAPage_data() {
        QTest::addColumn<bool>("atStart");
        QTest::addColumn<bool>("later");
        QTest::newRow("off") << false << false;
        QTest::newRow("on") << true << true;
        QTest::newRow("switched on") << false << true;
        QTest::newRow("switched off") << true << false;
    }
    void moonsAreTabStopsWhileTheyOpenAPage() {
        QFETCH(bool, atStart);
        QFETCH(bool, later);
        MainFormFixture f;
        f.writeBase(QStringLiteral("People.VTX"), samplePeople());
        QVERIFY(WriteBoolSetting(QStringLiteral("bLunHrsc"), atStart).ok());
        QVERIFY(f.start(QStringLiteral("People.VTX"), 2));
        QWidget* window = f.window.get();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        if (later != atStart) {
            currentSettings().bLunHrsc = later;
            f.window->session().announceSettingsApplied(false);
        }
        const TabRound tabbed = tabRound(window);
        QVERIFY2(tabbed.faults.isEmpty(), qPrintable(tabbed.faults.join(QLatin1Char('\n'))));
        for (const char* name : {"MoonIm1", "MoonIm2"}) {
            auto* moon = window->findChild<QWidget*>(QLatin1String(name));
            QVERIFY(moon);
            QVERIFY2(tabbed.stops.contains(moon) == later,
                     qPrintable(QStringLiteral("%1 %2 a Tab stop")
                                    .arg(QLatin1String(name),
                                         later ? QStringLiteral("is not") : QStringLiteral("is"))));
        }
        currentSettings().bLunHrsc = true;
    }

    // The round itself, on small windows of two groups side by side (a field and a text each):
    // what it must find, so that a window in order is not passed for want of looking.
    void theRoundFindsTheFault_data() {
        QTest::addColumn<bool>("rightGroupFirst");
        QTest::addColumn<bool>("textTakesTab");
        QTest::addColumn<QString>("fault");
        QTest::newRow("in order") << false << false << QString();
        QTest::newRow("right group first")
            << true << false << QStringLiteral("out of screen order: right/text -> left/edit");
        QTest::newRow("text keeps Tab")
            << false << true << QStringLiteral("Tab does not leave left/text");
    }
    void theRoundFindsTheFault() {
        QFETCH(bool, rightGroupFirst);
        QFETCH(bool, textTakesTab);
        QFETCH(QString, fault);
        QWidget window;
        auto* row = new QHBoxLayout(&window);
        // Tab follows the order the controls are made in.
        const QStringList made =
            rightGroupFirst ? QStringList{"right", "left"} : QStringList{"left", "right"};
        for (const QString& name : made) {
            auto* group = new QGroupBox(name, &window);
            group->setObjectName(name);
            auto* column = new QVBoxLayout(group);
            auto* edit = new QLineEdit(group);
            edit->setObjectName(QStringLiteral("edit"));
            auto* text = new QPlainTextEdit(group);
            text->setObjectName(QStringLiteral("text"));
            text->setTabChangesFocus(!textTakesTab);
            column->addWidget(edit);
            column->addWidget(text);
            row->insertWidget(name == QLatin1String("left") ? 0 : row->count(), group);
        }
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        const QStringList faults = tabRound(&window).faults;
        if (fault.isEmpty())
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
        else
            QVERIFY2(faults.contains(fault) ||
                         std::any_of(faults.begin(), faults.end(),
                                     [&](const QString& f) { return f.startsWith(fault); }),
                     qPrintable(faults.join(QStringLiteral("; "))));
    }
};

QTEST_MAIN(TestTabOrder)
#include "test_tab_order.moc"
