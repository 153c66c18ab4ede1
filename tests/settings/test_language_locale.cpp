// The locale of the program's language: which locale a language folder's name stands for, and
// Qt's own texts (standard buttons, shortcut names) switched with the language.
#include "LanguageLocale.h"

#include <QCoreApplication>
#include <QTest>

using namespace vantrel;

// Checks two things: which locale a language name and a system locale give together, and what Qt's
// own texts and the default locale become once a language is set. Qt Test runs each test slot once
// for every row its _data partner adds, in the order added. The first test passes the system
// locale in as a value, while the second changes state of the whole process, so there each row
// starts from what the row before left behind.
class TestLanguageLocale : public QObject {
    Q_OBJECT
private slots:
    void localeOfALanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("system");
        QTest::addColumn<QString>("locale");
        QTest::newRow("German on an English system") << "Deutsch"
                                                     << "en_US"
                                                     << "de_DE";
        // A system locale already in the chosen language keeps its territory: Deutsch with de_AT
        // gives de_AT, not the de_DE of the row above.
        QTest::newRow("German keeps Austria") << "Deutsch"
                                              << "de_AT"
                                              << "de_AT";
        QTest::newRow("Russian on an English system") << "Русский"
                                                      << "en_US"
                                                      << "ru_RU";
        QTest::newRow("English on a Russian system") << "English"
                                                     << "ru_RU"
                                                     << "en_US";
        QTest::newRow("English keeps Britain") << "English"
                                               << "en_GB"
                                               << "en_GB";
        QTest::newRow("no language is English") << ""
                                                << "de_DE"
                                                << "en_US";
        QTest::newRow("English name of a language") << "German"
                                                    << "fr_FR"
                                                    << "de_DE";
        // A name that matches no language falls back to the system locale, not to English.
        QTest::newRow("unknown name keeps the system") << "Klingonisch"
                                                       << "fr_FR"
                                                       << "fr_FR";
    }
    void localeOfALanguage() {
        QFETCH(QString, language);
        QFETCH(QString, system);
        QFETCH(QString, locale);
        // name() gives language and territory, such as de_AT, so a wrong territory fails too.
        QCOMPARE(LocaleOfLanguage(language, QLocale(system)).name(), locale);
    }

    // Qt's dialogs and shortcut names speak the language, and speak English again after it.
    void qtTextsFollowTheLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("cancel");
        QTest::addColumn<QString>("ctrl");
        QTest::addColumn<QString>("month"); // the month name of the default locale
        QTest::newRow("German") << "Deutsch"
                                << "Abbrechen"
                                << "Strg"
                                << "Dezember";
        // Ctrl reads the same in Russian and English, so only the Cancel and month columns tell
        // these two apart.
        QTest::newRow("Russian") << "Русский"
                                 << "Отмена"
                                 << "Ctrl"
                                 << "декабрь";
        // Keep this row after the others: it shows that the Russian texts are gone again.
        QTest::newRow("English") << "English"
                                 << "Cancel"
                                 << "Ctrl"
                                 << "December";
    }
    void qtTextsFollowTheLanguage() {
        QFETCH(QString, language);
        QFETCH(QString, cancel);
        QFETCH(QString, ctrl);
        QFETCH(QString, month);
        UseLanguageLocale(language);
        // translate() returns the source text when no translation is found, so plain "Cancel" is
        // right for English.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), cancel);
        QCOMPARE(QCoreApplication::translate("QShortcut", "Ctrl"), ctrl);
        // QLocale() is a copy of the default locale. The standalone form is the nominative,
        // "декабрь", not the "декабря" used within dates.
        QCOMPARE(QLocale().standaloneMonthName(12), month);
    }
};

QTEST_MAIN(TestLanguageLocale)
#include "test_language_locale.moc"
