// The description pages shipped in every language folder: all of them there, well formed,
// UTF-8, different from one another, titled after what they describe, and every page the
// program can open present.
#include "LangIni.h"
#include "PageCatalogue.h"
#include "PageChecks.h"
#include "Uzodiac.h"

#include <QCryptographicHash>
#include <QDate>
#include <QDir>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTextDocument>

using namespace vantrel;
using namespace vantrel::pages;

namespace {

// Ends with a slash, so a language name can be appended directly.
const QString kTextFolder = QStringLiteral(VANTREL_SOURCE_DIR "/data/Text/");

// Languages whose writing is not finished: their missing pages are reported, not failed.
QStringList unfinishedLanguages() {
    // Skipping empty parts makes an empty definition an empty list instead of a list with one
    // nameless language.
    return QString::fromUtf8(VANTREL_UNFINISHED_PAGES).split(',', Qt::SkipEmptyParts);
}

// Returns what the program printed, or nothing when it exits with another code than 0, so a caller
// sees a failure as empty output. The input is queued and the channel then closed, because a batch
// run reads until its input ends.
QByteArray runCli(const QStringList& args, const QByteArray& input = {}) {
    QProcess p;
    p.start(QDir(qEnvironmentVariable("VANTREL_BIN_DIR")).filePath("vantrel-cli"), args);
    p.write(input);
    p.closeWriteChannel();
    p.waitForFinished(120000);
    return p.exitCode() == 0 ? p.readAllStandardOutput() : QByteArray();
}

QString pagePath(const QString& language, const QString& name) {
    return kTextFolder + language + '/' + name + ".html";
}

// The pages the language folder lacks; a language still being written is skipped with them.
#define SKIP_UNWRITTEN(language)                                                                   \
    do {                                                                                           \
        QStringList missing;                                                                       \
        for (const QString& name : pageNames())                                                    \
            if (!QFile::exists(pagePath(language, name)))                                          \
                missing << name;                                                                   \
        const bool written = QFile::exists(kTextFolder + "source/" + language + ".txt");           \
        if (!missing.isEmpty() && (!written || unfinishedLanguages().contains(language)))          \
            QSKIP(qPrintable(QStringLiteral("%1: %2 page(s) not written yet: %3")                  \
                                 .arg(language)                                                    \
                                 .arg(missing.size())                                              \
                                 .arg(missing.join(", "))));                                       \
    } while (false)

// Signs, animals and elements are expected by name, taken from the language's own texts, with the
// English name when the key is absent. Lunar days and hexagrams fall to the default and are
// expected by number. The biorhythm page has neither, so the caller leaves it out.
QString expectedInTitle(const IniSection& texts, const PageSubject& subject) {
    const auto name = [&](const QString& key, const QString& english) {
        return texts.values.value(key, english);
    };
    switch (subject.kind) {
    case PageKind::Zodiac:
        return name(ZodiacTextKey(subject.number), ZodiacName(subject.number));
    case PageKind::Animal:
        return name(AnimalTextKey(subject.number), AnimalName(subject.number));
    case PageKind::Element:
        return name(ElementTextKey(subject.number), ElementName(subject.number));
    default:
        return QString::number(subject.number);
    }
}

} // namespace

// initTestCase gathers in m_cliPages the file names the command line program reports, and
// everyPageTheProgramOpensExists later looks for them in each folder. The other tests go by
// pageNames(). Each test runs once per language, so an unfinished one is skipped without hiding
// the results of the rest.
class ShippedPagesTest : public QObject {
    Q_OBJECT
    QSet<QString> m_cliPages;

    // Stands outside the private slots so that Qt Test does not run it as a test; the _data slots
    // call it.
    void languageRows() {
        QTest::addColumn<QString>("language");
        for (const char* language : {"English", "Deutsch", "Русский"})
            QTest::newRow(language) << QString::fromUtf8(language);
    }

private slots:
    // Every page the day and signs commands name: each lunar day and every line combination
    // over a full round of the three cycles (23 x 28 x 33 days), a date before the birth, and
    // each sign, animal and element.
    void initTestCase() {
        QByteArray days;
        const QDate birth(2000, 1, 1);
        // 23 x 28 x 33 is 21252, and since the three numbers share no factor, no combination of
        // cycle days repeats sooner. The loop starts at 1999-12-31, the day before the birth, and
        // runs 30 days past the full round. All days go to a single process, as starting one for
        // each would take far too long.
        for (int t = -1; t < 23 * 28 * 33 + 30; ++t)
            days += "2000-01-01 " + birth.addDays(t).toString(Qt::ISODate).toLatin1() + '\n';
        const QByteArray out = runCli({"day", "--batch"}, days);
        QVERIFY(!out.isEmpty());
        for (const QByteArray& line : out.split('\n')) {
            if (line.isEmpty())
                continue;
            // A line that is not JSON gives an empty object and thus empty page names. They are
            // removed below and show up as a count that is too small.
            const QJsonObject o = QJsonDocument::fromJson(line).object();
            m_cliPages << o["moonPage"].toString() << o["hexagramPage"].toString();
        }
        for (int i = 0; i < 12; ++i) {
            // The 25th of twelve different months reaches all twelve signs. The 15th of June lies
            // well clear of the Chinese new year, so twelve successive years give twelve animals,
            // and with two years to an element all five elements as well.
            for (const QDate& date : {QDate(2000 + i, i + 1, 25), QDate(2000 + i, 6, 15)}) {
                const QJsonObject o =
                    QJsonDocument::fromJson(runCli({"signs", "--date", date.toString(Qt::ISODate)}))
                        .object();
                m_cliPages << o["zodiacPage"].toString() << o["animalPage"].toString()
                           << o["elementPage"].toString();
            }
        }
        // The sum is 123. The one page of the list left over is the biorhythm page, which neither
        // command names.
        m_cliPages.remove(QString());
        // 30 lunar days, 64 hexagrams, 12 signs, 12 animals, 5 elements.
        QCOMPARE(m_cliPages.size(), kPageCount - 1);
    }

    void pagesAreWholeDistinctUtf8Html_data() { languageRows(); }
    void pagesAreWholeDistinctUtf8Html() {
        QFETCH(QString, language);
        // QSKIP returns from the function it is expanded in, which is why this is a macro; nothing
        // below runs for a skipped language. A language that has a source text and is not listed
        // as unfinished goes on and fails at its first missing page.
        SKIP_UNWRITTEN(language);
        QVERIFY2(QFile::exists(kTextFolder + language + "/pages.css"), "pages.css");
        QHash<QByteArray, QString> seen;
        for (const QString& name : pageNames()) {
            QFile file(pagePath(language, name));
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
            const QByteArray bytes = file.readAll();
            QVERIFY2(bytes.contains("<meta http-equiv=\"Content-Type\" content=\"text/html; "
                                    "charset=utf-8\">"),
                     qPrintable(name));
            const QString html = QString::fromUtf8(bytes);
            // Invalid bytes are decoded to the replacement character, which is encoded differently
            // from what was read, so the round trip changes the bytes.
            QVERIFY2(html.toUtf8() == bytes, qPrintable(name + " is not UTF-8"));
            const QString fault = test::pageStructureFault(html);
            QVERIFY2(fault.isEmpty(), qPrintable(name + ": " + fault));
            QTextDocument document;
            document.setHtml(html);
            QVERIFY2(!document.metaInformation(QTextDocument::DocumentTitle).isEmpty(),
                     qPrintable(name));
            // A reading, not a stub: at least 120 words.
            const qsizetype words =
                document.toPlainText().split(QRegularExpression("\\s+"), Qt::SkipEmptyParts).size();
            // Counted on the plain text of the document, so tags and attributes do not help a page
            // to reach the limit.
            QVERIFY2(words >= 120, qPrintable(QStringLiteral("%1: %2 words").arg(name).arg(words)));
            const QByteArray hash = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
            // Only files equal byte for byte are caught, as happens when one page is copied over
            // another; the message names the page met first.
            QVERIFY2(!seen.contains(hash), qPrintable(name + " equals " + seen.value(hash)));
            seen.insert(hash, name);
        }
    }

    void titlesNameTheirSubject_data() { languageRows(); }
    void titlesNameTheirSubject() {
        QFETCH(QString, language);
        SKIP_UNWRITTEN(language);
        const IniSection texts =
            readIniSection(kTextFolder + language + "/lang.ini", language, "UTF-8");
        // Without the section every name would fall back to English, and the titles of the other
        // languages would be held against English names.
        QVERIFY(texts.sectionFound);
        for (const QString& name : pageNames()) {
            const PageSubject subject = subjectOf(name);
            if (subject.kind == PageKind::Biorhythms)
                continue;
            QFile file(pagePath(language, name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            QTextDocument document;
            document.setHtml(QString::fromUtf8(file.readAll()));
            const QString title = document.metaInformation(QTextDocument::DocumentTitle);
            // Goes into the pattern escaped, so that punctuation in a name is taken literally. The
            // Unicode option makes Cyrillic letters count as word characters; without it a Russian
            // name would also be found inside a longer word.
            const QString expected = expectedInTitle(texts, subject);
            // A number must stand alone: "Lunar day 17" does not name day 7.
            const QRegularExpression word(
                QStringLiteral("(^|[^\\w])%1([^\\w]|$)").arg(QRegularExpression::escape(expected)),
                QRegularExpression::UseUnicodePropertiesOption);
            QVERIFY2(word.match(title).hasMatch(),
                     qPrintable(
                         QStringLiteral("%1: \"%2\" does not name %3").arg(name, title, expected)));
        }
    }

    void everyPageTheProgramOpensExists_data() { languageRows(); }
    void everyPageTheProgramOpensExists() {
        QFETCH(QString, language);
        SKIP_UNWRITTEN(language);
        // These entries are file names as the program reports them, so they are joined to the
        // folder directly and not through pagePath, which would add ".html" again.
        for (const QString& page : m_cliPages)
            QVERIFY2(QFile::exists(kTextFolder + language + '/' + page), qPrintable(page));
        // Checked separately because m_cliPages does not contain it.
        QVERIFY(QFile::exists(kTextFolder + language + '/' + BiorhythmTypesPageName()));
    }
};

QTEST_MAIN(ShippedPagesTest)
#include "test_shipped_pages.moc"
