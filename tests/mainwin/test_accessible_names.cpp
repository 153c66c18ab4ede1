// Every window in every language, read as a screen reader reads it: each interactive object has
// a name of its own, not none and not the title of the group box around it. A fault names
// window, object and language.
#include "AccessibleTree.h"
#include "MainFormFixture.h"

#include "AddProfile.h"
#include "LanguageLocale.h"
#include "SearchForm.h"
#include "StartUp.h"
#include "Uconstants.h"
#include "frmBaseManager.h"
#include "frmNewBase.h"

#include <QApplication>
#include <QTest>
#include <QTreeWidget>

using namespace vantrel;
using namespace vantrel::testing;

namespace {

const char* const kLanguages[] = {"English", "Deutsch", "Русский"};

// Rows known to hold unnamed controls yet: each is a fault to fix, and an expectation to drop
// once the window is named (the row then passes unexpectedly and fails the test).
const QStringList& knownUnnamed() {
    static const QStringList rows = {
        QStringLiteral("English/TMainForm1"),    QStringLiteral("English/TAddProfile1"),
        QStringLiteral("English/TSearchForm1"),  QStringLiteral("English/TfrmBaseManager1"),
        QStringLiteral("English/TBestFitForm1"), QStringLiteral("English/TCalculator1"),
        QStringLiteral("English/compare"),       QStringLiteral("English/TOptionsForm1"),
        QStringLiteral("English/THistory1"),     QStringLiteral("English/TfrmICQ_UserHistory1"),
        QStringLiteral("Deutsch/TMainForm1"),    QStringLiteral("Deutsch/TAddProfile1"),
        QStringLiteral("Deutsch/TSearchForm1"),  QStringLiteral("Deutsch/TfrmBaseManager1"),
        QStringLiteral("Deutsch/TBestFitForm1"), QStringLiteral("Deutsch/TCalculator1"),
        QStringLiteral("Deutsch/compare"),       QStringLiteral("Deutsch/TOptionsForm1"),
        QStringLiteral("Deutsch/THistory1"),     QStringLiteral("Deutsch/TfrmICQ_UserHistory1"),
        QStringLiteral("Русский/TMainForm1"),    QStringLiteral("Русский/TAddProfile1"),
        QStringLiteral("Русский/TSearchForm1"),  QStringLiteral("Русский/TfrmBaseManager1"),
        QStringLiteral("Русский/TBestFitForm1"), QStringLiteral("Русский/TCalculator1"),
        QStringLiteral("Русский/compare"),       QStringLiteral("Русский/TOptionsForm1"),
        QStringLiteral("Русский/THistory1"),     QStringLiteral("Русский/TfrmICQ_UserHistory1"),
    };
    return rows;
}

void installLanguage(const QString& language) {
    const QString source = QStringLiteral(VANTREL_SOURCE_DIR "/data/Text/");
    QDir(ProgramFolder::current()).mkpath(QStringLiteral("Text/") + language);
    QFile::copy(source + language + QStringLiteral(".BMP"),
                ProgramFolder::textFolder() + language + QStringLiteral(".BMP"));
    QFile::copy(source + language + QStringLiteral("/lang.ini"),
                ProgramFolder::textFolder() + language + QStringLiteral("/lang.ini"));
}

// The window of a row, shown over the started main window.
QWidget* openWindow(TMainForm1& main, const QString& window) {
    if (window == QLatin1String("TMainForm1"))
        return &main;
    if (window == QLatin1String("TAddProfile1")) {
        auto* dialog = new TAddProfile1(main.session().table(), &main);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->prepareForEditing({3, 9, 1975}, QStringLiteral("Carla Stone"), false);
        dialog->show();
        return dialog;
    }
    if (window == QLatin1String("TSearchForm1")) {
        main.searchForm()->show();
        return main.searchForm();
    }
    if (window == QLatin1String("TfrmBaseManager1")) {
        auto* manager = main.findChild<TfrmBaseManager1*>();
        manager->show();
        return manager;
    }
    if (window == QLatin1String("TfrmNewBase1")) {
        auto* newBase = main.findChild<TfrmNewBase1*>();
        newBase->show();
        return newBase;
    }
    StartOptions options;
    return FindShowableWindow(window)->open(main, options);
}

} // namespace

class TestAccessibleNames : public QObject {
    Q_OBJECT
    int m_interactive = 0, m_unnamed = 0, m_borrowing = 0;
private slots:
    void everyControlHasItsOwnName_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("window");
        QStringList windows{QStringLiteral("TMainForm1"), QStringLiteral("TAddProfile1"),
                            QStringLiteral("TSearchForm1"), QStringLiteral("TfrmBaseManager1"),
                            QStringLiteral("TfrmNewBase1")};
        for (const ShowableWindow& w : ShowableWindows())
            if (qstrcmp(w.name, "HReadings1") != 0) // a picture of the page, no widgets
                windows << QString::fromLatin1(w.name);
        for (const char* language : kLanguages)
            for (const QString& window : windows)
                QTest::newRow(qPrintable(QString::fromUtf8(language) + QLatin1Char('/') + window))
                    << QString::fromUtf8(language) << window;
    }
    void everyControlHasItsOwnName() {
        QFETCH(QString, language);
        QFETCH(QString, window);
        MainFormFixture f;
        f.writeBase(QStringLiteral("People.VTX"), samplePeople());
        installLanguage(language);
        QVERIFY(WriteStringSetting(QStringLiteral("sLanguage"), language).ok());
        QVERIFY(f.start(QStringLiteral("People.VTX"), 2));
        QWidget* shown = openWindow(*f.window, window);
        QVERIFY(shown);
        QVERIFY(QTest::qWaitForWindowExposed(shown));
        QApplication::processEvents();
        AccessibleWalk walk;
        walk.add(shown);
        // The pages of Preferences are chosen in its page tree.
        if (auto* pages = shown->findChild<QTreeWidget*>(QStringLiteral("TreeView1"))) {
            for (int page = 0; page < pages->topLevelItemCount(); ++page) {
                pages->setCurrentItem(pages->topLevelItem(page));
                QApplication::processEvents();
                walk.add(shown);
            }
        }
        const AccessibleFaults& faults = walk.faults;
        m_interactive += faults.interactive;
        m_unnamed += int(faults.unnamed.size());
        m_borrowing += int(faults.borrowing.size());
        qInfo("%s/%s: %d interactive, %d without a name, %d borrowing a name", qPrintable(language),
              qPrintable(window), faults.interactive, int(faults.unnamed.size()),
              int(faults.borrowing.size()));
        const QString row = language + QLatin1Char('/') + window;
        if (knownUnnamed().contains(row))
            QEXPECT_FAIL("", "known to hold unnamed controls yet", Continue);
        QVERIFY2(
            faults.unnamed.isEmpty() && faults.borrowing.isEmpty(),
            qPrintable(QStringLiteral("%1, %2:\n  without a name: %3\n  with the name of "
                                      "their group box: %4")
                           .arg(window, language, faults.unnamed.join(QStringLiteral("\n    ")),
                                faults.borrowing.join(QStringLiteral("\n    ")))));
        if (shown != f.window.get())
            shown->close();
        UseLanguageLocale(QString());
        TextTable::instance().resetToDefaults();
    }
    void cleanupTestCase() {
        qInfo("all windows and languages: %d interactive, %d without a name, %d borrowing a name",
              m_interactive, m_unnamed, m_borrowing);
    }
};

QTEST_MAIN(TestAccessibleNames)
#include "test_accessible_names.moc"
