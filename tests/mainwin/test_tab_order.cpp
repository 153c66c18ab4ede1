// Tab round every window, in every language (the languages change widths, so what shares a
// row): Tab reaches each control once and comes round, Tab and Shift+Tab leave every control,
// and the order follows the screen in reading order, a group's controls before the next group.
// Windows with pages are tabbed page by page. A fault names window, language and the controls.
#include "ProgramWindows.h"
#include "ShippedLanguages.h"
#include "TabChain.h"

#include "LanguageLocale.h"
#include "Languages.h"
#include "Uconstants.h"

#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTreeWidget>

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
        for (const char* language : kShippedLanguages)
            for (const QString& window : programWindows())
                QTest::newRow(qPrintable(QString::fromUtf8(language) + QLatin1Char('/') + window))
                    << QString::fromUtf8(language) << window;
    }
    void tabGoesRoundInScreenOrder() {
        QFETCH(QString, language);
        QFETCH(QString, window);
        MainFormFixture f;
        f.writeBase(QStringLiteral("People.VTX"), samplePeople());
        installLanguage(language);
        QVERIFY(WriteStringSetting(QStringLiteral("sLanguage"), language).ok());
        QVERIFY(f.start(QStringLiteral("People.VTX"), 2));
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
};

QTEST_MAIN(TestTabOrder)
#include "test_tab_order.moc"
