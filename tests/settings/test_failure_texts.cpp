// The failures the libraries report, in the three languages: the English text a window shows is
// the message the command line prints, and real failures read in German and Russian.

#include "AtomicSave.h"
#include "HtmlReport.h"
#include "MessageTexts.h"
#include "Uconstants.h"

#include "SmallDisk.h"

#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using namespace vantrel;

namespace {

const QString kShippedText = QStringLiteral(VANTREL_SOURCE_DIR "/data/Text/");

TextTable tableOf(const QString& language) {
    TextTable table;
    const TextTable::LoadResult loaded =
        table.load(kShippedText + language + QStringLiteral("/lang.ini"), language, "UTF-8");
    if (!loaded.sectionFound)
        qFatal("no section %s", qPrintable(language));
    return table;
}

QSet<QString> placeholdersOf(const QString& text) {
    QSet<QString> found;
    static const QRegularExpression placeholder(QStringLiteral("%[1-9]"));
    for (const QRegularExpressionMatch& m : placeholder.globalMatch(text))
        found.insert(m.captured());
    return found;
}

} // namespace

class FailureTextsTest : public QObject {
    Q_OBJECT

private slots:
    // Each keyed failure says in the English table exactly what message() says, so the
    // command line and an English window cannot drift apart; the translations keep every value.
    void englishTableSaysTheMessage() {
        const TextTable english = tableOf(QStringLiteral("English"));
        const TextTable german = tableOf(QStringLiteral("Deutsch"));
        const TextTable russian = tableOf(QStringLiteral("Русский"));
        for (const MessageText* text : msg::kAll) {
            const QString key = text->key.toString();
            const QSet<QString> placeholders = placeholdersOf(QString::fromUtf8(text->english));
            QList<Phrase> values;
            for (int i = 1; i <= placeholders.size(); ++i)
                values << Phrase(QStringLiteral("<value %1>").arg(i));
            const Status failure = Status::failure(*text, values);
            QCOMPARE(failure.phrase().rendered([&](TextKey k) { return english.text(k); }),
                     failure.message());
            QVERIFY2(!failure.message().contains(u'%'), qPrintable(key));
            for (const TextTable* translated : {&german, &russian})
                QVERIFY2(placeholdersOf(translated->text(text->key)) == placeholders,
                         qPrintable(key));
        }
    }

    // What a window shows for a report that cannot be written and a save on a full disk.
    void realFailuresInTheLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("situation");
        QTest::addColumn<QString>("shown"); // %1: the path
        QTest::newRow("German report in no folder")
            << "Deutsch"
            << "report"
            << "Die Datei %1 kann nicht angelegt werden (Die Datei oder der Ordner existiert "
               "nicht)";
        QTest::newRow("Russian report in no folder")
            << "Русский"
            << "report"
            << "Не удаётся создать файл %1 (Нет такого файла или папки)";
        QTest::newRow("German full disk")
            << "Deutsch"
            << "full disk"
            << "%1 kann nicht gespeichert werden: Auf dem Datenträger ist kein Platz mehr frei";
        QTest::newRow("Russian full disk") << "Русский"
                                           << "full disk"
                                           << "Не удаётся сохранить %1: На диске не осталось места";
        QTest::newRow("English full disk") << "English"
                                           << "full disk"
                                           << "Cannot save %1: No space left on device";
    }
    void realFailuresInTheLanguage() {
        QFETCH(QString, language);
        QFETCH(QString, situation);
        QFETCH(QString, shown);
        SmallDisk disk(64);
        QString path;
        Status failed = Status::success();
        if (situation == QLatin1String("report")) {
            path = QStringLiteral("/nonexistent-folder/report.html");
            failed = WriteHtmlReport(path, "x");
        } else {
            if (!disk.mounted())
                QSKIP(qPrintable(disk.why()));
            path = disk.filePath(QStringLiteral("Family.VTX"));
            failed = saveWholeFile(path, QByteArray(200 * 1024, 'b'));
        }
        QVERIFY(!failed.ok());
        TextTable& table = TextTable::instance();
        QVERIFY(table.load(kShippedText + language + QStringLiteral("/lang.ini"), language, "UTF-8")
                    .sectionFound);
        const QString text = userText(failed);
        table.resetToDefaults();
        QCOMPARE(text, shown.arg(path));
    }

    // A failure made from a plain text shows that text; values are put in once, so a name that
    // holds "%2" stays as it is.
    void plainTextsAndValuesStayAsTheyAre() {
        QCOMPARE(userText(Status::failure(QStringLiteral("50% off %1"))),
                 QStringLiteral("50% off %1"));
        const Status failed = Status::failure(
            msg::CannotSavePath, {QStringLiteral("a%2.VTX"), QStringLiteral("why %1")});
        QCOMPARE(failed.message(), QStringLiteral("Cannot save a%2.VTX: why %1"));
        QCOMPARE(userText(failed), failed.message());
        // A list of more than nine phrases (the lines of a favourites file) keeps each in place.
        QStringList pattern;
        QList<Phrase> lines;
        QStringList expected;
        for (int i = 1; i <= 12; ++i) {
            pattern << QStringLiteral("%") + QString::number(i);
            lines << Phrase(QStringLiteral("line %1").arg(i));
            expected << QStringLiteral("line %1").arg(i);
        }
        QCOMPARE(Phrase::joined(pattern.join(u'\n'), lines).english(), expected.join(u'\n'));
        QCOMPARE(Phrase::joined(QStringLiteral("%10"), {QStringLiteral("v")}).english(),
                 QStringLiteral("v0"));
        // A list past 99 parts (a favourites file with many unreadable lines) keeps them all.
        QList<Phrase> many;
        QStringList manyTexts;
        for (int i = 1; i <= 120; ++i) {
            many << Phrase(QStringLiteral("line %1").arg(i));
            manyTexts << QStringLiteral("line %1").arg(i);
        }
        QCOMPARE(Phrase::listed(QStringLiteral("\n"), many).english(), manyTexts.join(u'\n'));
    }
};

QTEST_MAIN(FailureTextsTest)
#include "test_failure_texts.moc"
