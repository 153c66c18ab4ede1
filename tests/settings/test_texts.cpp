// Interface texts: the table and its defaults, the lang.ini reader, encodings, languages, and
// the shipped language files.
#include "CurrentSettings.h"
#include "LangIni.h"
#include "Languages.h"
#include "LocaleCodePage.h"
#include "ProgramFolder.h"
#include "RegistryKey.h"
#include "TestFiles.h"
#include "Uconstants.h"
#include "Uregistry.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace vantrel;
using namespace vantrel::testing;

namespace {

// The path is fixed at compile time and points into the source tree, so the shipped files are read
// directly there and not through ProgramFolder. The closing slash lets a language name be appended
// as it is.
const QString kShippedText = QStringLiteral(VANTREL_SOURCE_DIR "/data/Text/");

// The naming rule written independently of the program's own loop.
QString splitByRule(QString name) {
    // Both alternatives match a position and consume no character, so the replacement only inserts
    // blanks. The first breaks between a lower-case letter or digit and a capital, the second
    // before the last capital of a run when a lower-case letter follows it. In
    // "HTMLReportGenerator" the second splits "HTML" from "Report" and the first splits "Report"
    // from "Generator".
    static const QRegularExpression boundary(
        QStringLiteral("(?<=[a-z0-9])(?=[A-Z])|(?<=[A-Z])(?=[A-Z][a-z])"));
    return name.replace(boundary, QStringLiteral(" "));
}

} // namespace

// Qt Test runs the private slots in order, and a slot whose name ends in _data fills the rows for
// the slot of the same name. The tests share the temporary folder, the stored settings, the
// current program folder and the table behind Txt. Only the stored settings are emptied between
// tests, so files written earlier are still there, and a new test needs its own file or folder
// name unless it rewrites the file first.
class TextsTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void initTestCase() {
        // Both redirections must come before the first settings object is opened:
        // QSettings::setPath does not move objects that already exist, and a test would then read
        // and clear the user's own settings.
        QStandardPaths::setTestModeEnabled(true);
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir.path() + "/config");
    }
    // Runs before each test and before each data row, so a language or code page stored by one
    // test cannot decide the result of the next.
    void init() { registry::openKey()->clear(); }

    // Adding or removing a key means changing 471 here. The fixed positions also pin the order: a
    // key inserted ahead of index 277 moves both "Text.SoundEffects" and
    // "Text.NameOutsideCodePage" and fails the test.
    void tableHasItsKeysInOrder() {
        // The one place that says how many keys the table has.
        QCOMPARE(TextTable::kSize, 471);
        QCOMPARE(TextTable::keyAt(0), QStringLiteral("Text.Profile"));
        QCOMPARE(TextTable::keyAt(30), QStringLiteral("Text.Passion"));
        QCOMPARE(TextTable::keyAt(277), QStringLiteral("Text.SoundEffects"));
        QCOMPARE(TextTable::keyAt(278), QStringLiteral("Text.NameOutsideCodePage"));
        QSet<QString> keys;
        // Position to key and key back to position must agree for the whole table. The set drops
        // repeated keys, so its size equals kSize only when no key occurs twice.
        for (qsizetype i = 0; i < TextTable::kSize; ++i) {
            QVERIFY(TextTable::keyAt(i).startsWith(QLatin1String("Text.")));
            keys.insert(TextTable::keyAt(i));
            QCOMPARE(TextTable::indexOf(TextTable::keyAt(i)), i);
        }
        QCOMPARE(keys.size(), TextTable::kSize);
        QCOMPARE(TextTable::indexOf(QStringLiteral("Text.NoSuchKey")), -1);
    }

    // The first start takes the code page of the bases from the user's language.
    void codePageOfALocale_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("codePage");
        QTest::newRow("Russian") << "ru_RU"
                                 << "windows-1251";
        QTest::newRow("Ukrainian") << "uk_UA"
                                   << "windows-1251";
        QTest::newRow("German") << "de_DE"
                                << "windows-1252";
        QTest::newRow("English") << "en_US"
                                 << "windows-1252";
        QTest::newRow("Polish") << "pl_PL"
                                << "windows-1250";
        QTest::newRow("Hungarian") << "hu_HU"
                                   << "windows-1250";
        // The two Serbian rows share language and country and differ only in script, so the choice
        // cannot be made from the language alone.
        QTest::newRow("Serbian Latin") << "sr_Latn_RS"
                                       << "windows-1250";
        QTest::newRow("Serbian Cyrillic") << "sr_Cyrl_RS"
                                          << "windows-1251";
        QTest::newRow("Greek") << "el_GR"
                               << "windows-1253";
        QTest::newRow("Turkish") << "tr_TR"
                                 << "windows-1254";
        QTest::newRow("Thai") << "th_TH"
                              << "windows-874";
        // A language with no row of its own kind here still gets a usable answer: Japanese is
        // expected to give the same page as English and German.
        QTest::newRow("Japanese") << "ja_JP"
                                  << "windows-1252";
    }
    void codePageOfALocale() {
        QFETCH(QString, locale);
        QFETCH(QString, codePage);
        QCOMPARE(codePageNameForLocale(QLocale(locale)), codePage);
    }

    void everyKeyOutsideTheExceptionsFollowsTheNamingRule() {
        int ruled = 0;
        for (qsizetype i = 0; i < TextTable::kSize; ++i) {
            const QString key = TextTable::keyAt(i);
            // Exceptions have texts the rule cannot produce from the name, so comparing them with
            // the split name would fail.
            if (TextTable::isException(key))
                continue;
            ++ruled;
            // mid(5) drops the five characters of "Text.", because the rule applies to the bare
            // name only.
            QCOMPARE(TextTable::defaultText(key), splitByRule(key.mid(5)));
        }
        // Guards against a loop that passes because it skipped too much: with 471 keys and 269
        // exceptions, exactly 202 must have been compared. A new exception changes the 269.
        QCOMPARE(ruled, TextTable::kSize - 269);
    }

    void namingRule_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::newRow("words") << "NextGreenBand"
                               << "Next Green Band";
        QTest::newRow("capital run then word") << "HTMLReportGenerator"
                                               << "HTML Report Generator";
        QTest::newRow("capitals only") << "CMP"
                                       << "CMP";
        QTest::newRow("lower-case start") << "ofTheDay"
                                          << "of The Day";
        // A digit followed by a capital breaks, a letter followed by a digit does not:
        // "1|Vertical|Line1|Day" keeps "Line1" together.
        QTest::newRow("digits") << "1VerticalLine1Day"
                                << "1 Vertical Line1 Day";
        // The break before "UIN" comes from the lower-case "y" ahead of it. Inside the run nothing
        // breaks, since no lower-case letter follows.
        QTest::newRow("run ending the name") << "SearchbyUIN"
                                             << "Searchby UIN";
        QTest::newRow("one letter") << "I"
                                    << "I";
    }
    void namingRule() {
        QFETCH(QString, name);
        QFETCH(QString, text);
        // defaultTextByRule takes the bare name, while defaultText takes the whole key with its
        // "Text." prefix.
        QCOMPARE(TextTable::defaultTextByRule(name), text);
    }

    void defaultsAndThePaddedCaption() {
        // A table that has loaded nothing already answers with the defaults.
        const TextTable table;
        QCOMPARE(table.text(QStringLiteral("Text.Wisdom")), QStringLiteral("Wisdom"));
        QCOMPARE(table.text(QStringLiteral("Text.NA")), QStringLiteral("N/A"));
        QCOMPARE(table.text(QStringLiteral("Text.SelectBiorhythms")),
                 QStringLiteral(" Select Biorhythms "));
        // The static default and the table's own text differ for this key: defaultText gives the
        // caption bare, and a fresh table gives it with a blank on either side. Code that compares
        // the two has to allow for that.
        QCOMPARE(TextTable::defaultText(QStringLiteral("Text.BiorhythmsCompatibility")),
                 QStringLiteral("Biorhythms Compatibility"));
        QCOMPARE(table.text(QStringLiteral("Text.BiorhythmsCompatibility")),
                 QStringLiteral(" Biorhythms Compatibility "));
        // An unknown key comes back as its own text, so a missing entry shows up on screen instead
        // of leaving a blank.
        QCOMPARE(table.text(QStringLiteral("Text.Unknown")), QStringLiteral("Text.Unknown"));
    }

    void signHintNames() {
        const QStringList names = SignHintNames(TextTable());
        // Twelve animals, five elements and twelve zodiac signs lie in one list, 12 + 5 + 12 = 29.
        // Numbers within a group start at 1, so animal n is at n - 1, element n at 11 + n and
        // zodiac sign n at 16 + n; element 5 is at 16 and Capricorn follows at 17.
        QCOMPARE(names.size(), 29);
        QCOMPARE(names.at(1 - 1), QStringLiteral("Rat"));        // animal 1
        QCOMPARE(names.at(12 - 1), QStringLiteral("Boar"));      // animal 12
        QCOMPARE(names.at(11 + 1), QStringLiteral("Metal"));     // element 1
        QCOMPARE(names.at(11 + 5), QStringLiteral("Earth"));     // element 5
        QCOMPARE(names.at(16 + 1), QStringLiteral("Capricorn")); // zodiac 1
        QCOMPARE(names.at(16 + 12), QStringLiteral("Sagittarius"));
    }

    // Rows that expect "Exit" are those where the entry must not be found: "Exit" is the default
    // of Text.Exit and shows that the file changed nothing.
    void readerValues_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("expected"); // the value of Text.Exit in section [Lang]
        const QString longValue(3000, QLatin1Char('x'));
        QTest::newRow("plain") << "[Lang]\nText.Exit=Quit\n"
                               << "Quit";
        QTest::newRow("blanks and tabs around") << "[Lang]\n  Text.Exit \t=  \tQuit now \t\n"
                                                << "Quit now";
        // The blanks inside the quotes survive, so quoting is how a file keeps leading or trailing
        // blanks that would otherwise be trimmed.
        QTest::newRow("quotes removed") << "[Lang]\nText.Exit=\" Quit \"\n"
                                        << " Quit ";
        // Quotes go only as a pair around the whole value; a lone one is part of the text.
        QTest::newRow("one quote kept") << "[Lang]\nText.Exit=\"Quit\n"
                                        << "\"Quit";
        QTest::newRow("inner quotes kept") << "[Lang]\nText.Exit=Say \"bye\" now\n"
                                           << "Say \"bye\" now";
        QTest::newRow("commas, semicolons, backslashes")
            << "[Lang]\nText.Exit=Sorry, full; C:\\Temp\\x\n"
            << "Sorry, full; C:\\Temp\\x";
        // Only the first equals sign separates key from value.
        QTest::newRow("equals sign in the value") << "[Lang]\nText.Exit=a=b\n"
                                                  << "a=b";
        // An entry with nothing after the equals sign counts as present: it replaces the default
        // with an empty text and does not fall back to "Exit".
        QTest::newRow("empty value") << "[Lang]\nText.Exit=\n"
                                     << "";
        // A lone CR ends a line as well. Without that, "Text.Exit=Quit" would become part of the
        // value of Text.Close.
        QTest::newRow("CRLF and CR") << "[Lang]\r\nText.Close=C\rText.Exit=Quit\r\n"
                                     << "Quit";
        QTest::newRow("first entry wins") << "[Lang]\nText.Exit=One\nText.Exit=Two\n"
                                          << "One";
        QTest::newRow("comment line") << "[Lang]\n;Text.Exit=No\nText.Exit=Yes\n"
                                      << "Yes";
        QTest::newRow("blanks inside the brackets") << "[ Lang ]\nText.Exit=Quit\n"
                                                    << "Quit";
        QTest::newRow("cut at 2047") << "[Lang]\nText.Exit=" + longValue + "\n"
                                     << QString(2047, QLatin1Char('x'));
        // The last line here has no line end and must still be read.
        QTest::newRow("other section first") << "[Other]\nText.Exit=No\n[Lang]\nText.Exit=Yes"
                                             << "Yes";
        QTest::newRow("later section ignored") << "[Lang]\nText.Close=C\n[Other]\nText.Exit=No\n"
                                               << "Exit";
        QTest::newRow("section differs in case") << "[lang]\nText.Exit=No\n"
                                                 << "Exit";
        QTest::newRow("key differs in case") << "[Lang]\ntext.exit=No\n"
                                             << "Exit";
        QTest::newRow("no section") << "Text.Exit=No\n"
                                    << "Exit";
    }
    void readerValues() {
        QFETCH(QString, file);
        QFETCH(QString, expected);
        const QString path = m_dir.path() + "/reader.ini";
        writeFile(path, file.toUtf8());
        // A fresh table for each row, so that no value from the row before can be mistaken for a
        // result.
        TextTable table;
        table.load(path, QStringLiteral("Lang"), "windows-1252");
        QCOMPARE(table.text(QStringLiteral("Text.Exit")), expected);
        // Every key the file does not name keeps its default.
        QCOMPARE(table.text(QStringLiteral("Text.Wisdom")), QStringLiteral("Wisdom"));
    }

    void cutNeverSplitsACharacter() {
        // The limit of 2047 counts UTF-16 units. 2046 letters plus the two units of this character
        // make 2048, so a plain cut would keep half of it; the reader must stop at 2046 and drop
        // the character whole, with the tail after it.
        const QString emoji = QString::fromUtf8("\xF0\x9F\x8C\x95"); // two UTF-16 units
        const QString value = QString(2046, QLatin1Char('a')) + emoji + "tail";
        const IniSection s = parseIniSection("[L]\nk=" + value, QStringLiteral("L"));
        QCOMPARE(s.values.value(QStringLiteral("k")), QString(2046, QLatin1Char('a')));
    }

    void missingFileAndSectionLeaveDefaults() {
        TextTable table;
        auto result =
            table.load(m_dir.path() + "/none.ini", QStringLiteral("Lang"), "windows-1252");
        QVERIFY(!result.fileFound);
        QCOMPARE(table.text(QStringLiteral("Text.Exit")), QStringLiteral("Exit"));

        // The file exists but holds only another section, which the result has to report
        // separately from a file that is missing.
        const QString path = m_dir.path() + "/other.ini";
        writeFile(path, "[Deutsch]\nText.Exit=Beenden\n");
        result = table.load(path, QStringLiteral("Lang"), "windows-1252");
        QVERIFY(result.fileFound && !result.sectionFound);
        QCOMPARE(table.text(QStringLiteral("Text.Exit")), QStringLiteral("Exit"));
    }

    // The file contents are byte arrays, because a QString column could not carry bytes that are
    // not valid text in UTF-8.
    void encodings_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("codePage");
        QTest::addColumn<QString>("expected");
        // "Выход" in windows-1251.
        QTest::newRow("cp1251") << QByteArray("[L]\nText.Exit=\xC2\xFB\xF5\xEE\xE4\n")
                                << QByteArray("windows-1251") << QStringLiteral("Выход");
        // The literal is split after \xDF because the next letter, "e", is itself a hexadecimal
        // digit and would be taken into the escape.
        QTest::newRow("cp1252") << QByteArray("[L]\nText.Exit=Schlie\xDF"
                                              "en\n")
                                << QByteArray("windows-1252") << QStringLiteral("Schließen");
        // The code page passed in is only a fallback: bytes that read as UTF-8 are decoded as
        // UTF-8 even though windows-1251 is given.
        QTest::newRow("UTF-8 without mark")
            << QStringLiteral("[L]\nText.Exit=Выход\n").toUtf8() << QByteArray("windows-1251")
            << QStringLiteral("Выход");
        // The mark stands directly before "[L]" and must not hide the section header. The "ß" does
        // not exist in windows-1251, so the expected text can only come from decoding as UTF-8.
        QTest::newRow("UTF-8 with mark")
            << QByteArray("\xEF\xBB\xBF") + QStringLiteral("[L]\nText.Exit=Schließen\n").toUtf8()
            << QByteArray("windows-1251") << QStringLiteral("Schließen");
        // With a page name that is not known, each byte becomes the character of the same number:
        // E9 turns into "é", U+00E9.
        QTest::newRow("unknown code page keeps the bytes")
            << QByteArray("[L]\nText.Exit=\xE9t\xE9\n") << QByteArray("no-such-page")
            << QStringLiteral("été");
    }
    void encodings() {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, codePage);
        QFETCH(QString, expected);
        const QString path = m_dir.path() + "/encoded.ini";
        writeFile(path, bytes);
        TextTable table;
        table.load(path, QStringLiteral("L"), codePage);
        QCOMPARE(table.text(QStringLiteral("Text.Exit")), expected);
    }

    void languagesAreTheFlagsInTheTextFolder() {
        const QString folder = m_dir.path() + "/program/";
        // The two spellings of the extension, "BMP" here and "bmp" for Alpha, must both be
        // recognised.
        writeFile(folder + "Text/Deutsch.BMP", "BM");
        writeFile(folder + "Text/Deutsch/lang.ini", "[Deutsch]\nText.Exit=Beenden\n");
        writeFile(folder + "Text/Alpha.bmp", "BM"); // flag without a folder
        writeFile(folder + "Text/NoFlag/lang.ini", "[NoFlag]\nText.Exit=X\n"); // not offered
        writeFile(folder + "Text/Wrong.BMP", "BM");
        writeFile(folder + "Text/Wrong/lang.ini", "[Deutsch]\nText.Exit=Falsch\n");
        // AvailableLanguages and LoadLanguage take no folder and look in the current program
        // folder, so it has to be set before either is called.
        ProgramFolder::setCurrent(folder);
        // The list is expected in sorted order. "Wrong" is in it although its lang.ini has no
        // section of that name, since the flag alone decides what is offered.
        QCOMPARE(AvailableLanguages(), (QStringList{"Alpha", "Deutsch", "Wrong"}));

        TextTable table;
        QCOMPARE(LoadLanguage(QStringLiteral("Deutsch"), table).keysRead, 1);
        QCOMPARE(table.text(QStringLiteral("Text.Exit")), QStringLiteral("Beenden"));
        // The table still holds "Beenden" from the load before. Getting "Exit" shows that a load
        // which finds no section also puts the defaults back and leaves no mix of two languages.
        LoadLanguage(QStringLiteral("Wrong"), table); // section named after another language
        QCOMPARE(table.text(QStringLiteral("Text.Exit")), QStringLiteral("Exit"));
        LoadLanguage(QStringLiteral("Alpha"), table);
        QCOMPARE(table.text(QStringLiteral("Text.Exit")), QStringLiteral("Exit"));
        LoadLanguage(QStringLiteral("../program/Text/Deutsch"), table); // not a language name
        QCOMPARE(table.text(QStringLiteral("Text.Exit")), QStringLiteral("Exit"));
    }

    void languageFilesWithoutUtf8UseTheStoredCodePage() {
        const QString folder = m_dir.path() + "/legacy/";
        // C2 FB is not a valid UTF-8 sequence, so the file cannot pass for UTF-8 and the code page
        // decides: the same five bytes are "Âûõîä" in windows-1252 and "Выход" in windows-1251.
        // The folder has no flag, which loading by name does not need.
        writeFile(folder + "Text/Legacy/lang.ini", "[Legacy]\nText.Exit=\xC2\xFB\xF5\xEE\xE4\n");
        ProgramFolder::setCurrent(folder);
        TextTable table;
        LoadLanguage(QStringLiteral("Legacy"), table); // windows-1252 when nothing is stored
        QCOMPARE(table.text(QStringLiteral("Text.Exit")), QStringLiteral("Âûõîä"));
        QVERIFY(
            WriteStringSetting(QStringLiteral("sCodePage"), QStringLiteral("windows-1251")).ok());
        // Storing another code page does not touch texts already decoded, so the language has to
        // be loaded again for it to take effect.
        LoadLanguage(QStringLiteral("Legacy"), table);
        QCOMPARE(table.text(QStringLiteral("Text.Exit")), QStringLiteral("Выход"));
    }

    void choosingALanguageLoadsStoresAndAnnounces() {
        const QString folder = m_dir.path() + "/choose/";
        writeFile(folder + "Text/Deutsch.BMP", "BM");
        writeFile(folder + "Text/Deutsch/lang.ini", "[Deutsch]\nText.Exit=Beenden\n");
        ProgramFolder::setCurrent(folder);
        // The spy must be listening before the choice is made, because it records only signals
        // sent after it connects.
        QSignalSpy announced(&languageEvents(), &LanguageEvents::languageChanged);
        QVERIFY(ChooseLanguage(QStringLiteral("Deutsch")).ok());
        // Txt reads the program-wide table and not a local one, so this shows that the choice
        // reached the texts the windows use.
        QCOMPARE(Txt(QStringLiteral("Text.Exit")), QStringLiteral("Beenden"));
        QCOMPARE(ReadStringSetting(QStringLiteral("sLanguage")), QStringLiteral("Deutsch"));
        QCOMPARE(currentSettings().LanguageName, QStringLiteral("Deutsch"));
        QCOMPARE(announced.count(), 1);
        // An empty name returns to the built-in texts, and this also takes the German text out of
        // the shared table again.
        QVERIFY(ChooseLanguage(QString()).ok());
        QCOMPARE(Txt(QStringLiteral("Text.Exit")), QStringLiteral("Exit"));
    }

    void shippedLanguagesAreComplete_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << "English";
        QTest::newRow("Deutsch") << "Deutsch";
        // The folder and the section carry the language's name in its own script, so the name must
        // survive both as a path and as a section header.
        QTest::newRow("Russian") << QStringLiteral("Русский");
    }
    void shippedLanguagesAreComplete() {
        QFETCH(QString, language);
        QFile file(kShippedText + language + "/lang.ini");
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY2(bytes.startsWith("\xEF\xBB\xBF"), "saved as UTF-8 with a byte-order mark");

        // The three bytes of the mark are cut off by hand, since parseIniSection takes text
        // already decoded.
        const IniSection section = parseIniSection(QString::fromUtf8(bytes.mid(3)), language);
        QVERIFY(section.sectionFound);
        QSet<QString> tableKeys;
        for (qsizetype i = 0; i < TextTable::kSize; ++i)
            tableKeys.insert(TextTable::keyAt(i));
        // The list is kept in a variable because keys() builds a new one at each call, and begin()
        // and end() must belong to the same list.
        const QList<QString> fileKeys = section.values.keys();
        // Equality of the sets works both ways: a key missing from the file fails, and so does one
        // the table no longer has. Adding a key to the table therefore means adding it to all
        // three files.
        QCOMPARE(QSet<QString>(fileKeys.begin(), fileKeys.end()), tableKeys);

        int translated = 0;
        for (qsizetype i = 0; i < TextTable::kSize; ++i) {
            const QString key = TextTable::keyAt(i);
            const QString text = section.values.value(key);
            // This is the bare default, without the blanks a table adds to
            // Text.BiorhythmsCompatibility, so the shipped files must hold that caption without a
            // leading blank.
            const QString english = TextTable::defaultText(key);
            QVERIFY2(!text.isEmpty(), qPrintable(key));
            // Captions framed by blanks keep their frame.
            QCOMPARE(text.startsWith(QLatin1Char(' ')), english.startsWith(QLatin1Char(' ')));
            // The English file has to repeat the built-in defaults exactly, so changing a default
            // means changing that file too.
            if (language == QLatin1String("English"))
                QCOMPARE(text, english);
            else if (text != english)
                ++translated;
        }
        // Some texts may rightly be the same in both languages, so not all 471 have to differ.
        // More than 250 is enough to catch a file that was filled with English to make the keys
        // complete.
        if (language != QLatin1String("English"))
            QVERIFY2(translated > 250, qPrintable(QString::number(translated)));
    }
};

// The class with Q_OBJECT is declared in a source file and not in a header, so its generated moc
// code has to be included below, after the class.
QTEST_MAIN(TextsTest)
#include "test_texts.moc"
