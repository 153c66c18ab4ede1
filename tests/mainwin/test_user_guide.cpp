// The user guide: which page Help opens, and the shipped pages themselves: well-formed UTF-8,
// the same pages in every language, every local link and picture present, pictures small.
#include "Uconstants.h"
#include "UserGuide.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

using namespace vantrel;

namespace {

// Ends in a slash, so callers append the language folder and then "/" plus a page name. It points
// into the source tree, so the checks read the pages there and need no installed copy.
const QString kHelp = QStringLiteral(VANTREL_SOURCE_DIR "/data/Help/");

// Sorted by name, so the lists of two languages can be compared as they stand. A folder that does
// not exist gives an empty list.
QStringList pagesOf(const QString& language) {
    return QDir(kHelp + language).entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
}

} // namespace

// One test tries the choice of page on folders it makes itself; the rest read the help pages in
// the source tree. The page tests compare each language with English, and several end with a
// minimum count, because a loop over an empty folder would otherwise pass without checking
// anything.
class TestUserGuide : public QObject {
    Q_OBJECT
private slots:
    void pageForLanguage_data() {
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("opened"); // the language folder whose page opens, or none
        const QStringList both{"English", "Deutsch"};
        QTest::newRow("own language") << both << "Deutsch"
                                      << "Deutsch";
        // Here only English and German are installed, so a language the program may well know
        // still falls back to the English page.
        QTest::newRow("language without a guide") << both << "Русский"
                                                  << "English";
        QTest::newRow("no language chosen") << both << ""
                                            << "English";
        // Pasted into the path, this value would lead to Help/Deutsch/index.html, which does exist
        // in this row. Expecting English shows that the language must match a folder name and is
        // not followed as a path.
        QTest::newRow("not a folder name") << both << "../Help/Deutsch"
                                           << "English";
        // With no folder made at all there is nothing to fall back on, and the expected answer is
        // an empty string.
        QTest::newRow("no guide installed") << QStringList() << "English"
                                            << "";
    }
    void pageForLanguage() {
        QFETCH(QStringList, installed);
        QFETCH(QString, language);
        QFETCH(QString, opened);
        QTemporaryDir folder;
        // The trailing slash matters: the expected path is built by plain joining and compared as
        // text, so a doubled or missing slash would fail the row.
        const QString root = folder.path() + QLatin1Char('/');
        for (const QString& name : installed) {
            QVERIFY(QDir().mkpath(root + "Help/" + name));
            QFile page(root + "Help/" + name + "/index.html");
            // Opening for writing is enough to create the file. It stays empty, so the choice of
            // page can rest on the file's presence but not on its content.
            QVERIFY(page.open(QIODevice::WriteOnly));
        }
        const QString expected =
            opened.isEmpty() ? QString() : root + "Help/" + opened + "/index.html";
        QCOMPARE(UserGuidePage(root, language), expected);
    }

    void everyLanguageHasTheWholeGuide() {
        // The language folders: those with a lang.ini (Text/source holds the page sources).
        const QDir text(QStringLiteral(VANTREL_SOURCE_DIR "/data/Text"));
        QStringList languages;
        for (const QString& folder : text.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
            if (QFile::exists(text.filePath(folder + "/lang.ini")))
                languages << folder;
        // Guards the loop below, which would pass on an empty list. A new language folder with a
        // lang.ini has to raise this number, and the language lists written out in the other tests
        // need the new name too.
        QCOMPARE(languages.size(), 3);
        const QStringList english = pagesOf(QStringLiteral("English"));
        QVERIFY(english.contains(QStringLiteral("index.html")));
        // Compares whole sorted lists, so a page that is missing, extra or differently named in
        // one language fails.
        for (const QString& language : languages)
            QCOMPARE(pagesOf(language), english);
    }

    // The guide names the buttons as the program in that language does, lists every picture
    // format the Save dialog offers, and does not say the program's name twice in a title.
    void guideSpeaksThroughTheProgramsTexts_data() {
        QTest::addColumn<QString>("language");
        for (const char* language : {"English", "Deutsch", "Русский"})
            QTest::newRow(language) << QString::fromUtf8(language);
    }
    void guideSpeaksThroughTheProgramsTexts() {
        QFETCH(QString, language);
        TextTable texts;
        texts.load(QStringLiteral(VANTREL_SOURCE_DIR "/data/Text/") + language +
                       QStringLiteral("/lang.ini"),
                   language, "windows-1252");
        // An unreadable page comes back as an empty string, so the searches below fail on it
        // instead of needing a check of their own.
        auto page = [&](const char* name) {
            QFile file(kHelp + language + QLatin1Char('/') + QLatin1String(name));
            return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
        };
        const QString main = page("main-window.html");
        // The raw page source is searched, so the button's text must stand in bold exactly as the
        // text table gives it, with no line break or other markup inside.
        QVERIFY2(main.contains(QStringLiteral("<b>") +
                               texts.text(QStringLiteral("Text.GoToToday")) +
                               QStringLiteral("</b>")),
                 qPrintable(texts.text(QStringLiteral("Text.GoToToday"))));
        const QString reports = page("reports.html");
        QVERIFY(reports.contains(QStringLiteral("<b>") +
                                 texts.text(QStringLiteral("Text.SaveGraphics")) +
                                 QStringLiteral("</b>")));
        // The search respects case, so a page that names a format only in small letters does not
        // count.
        for (const char* format : {"GIF", "BMP", "JPEG", "PNG"})
            QVERIFY2(reports.contains(QLatin1String(format)), format);
        const QString index = page("index.html");
        // The name may well appear again in the page's body, so the count below is limited to the
        // part before the closing title tag.
        const qsizetype title = index.indexOf(QStringLiteral("<title>"));
        const QString titleText =
            index.mid(title, index.indexOf(QStringLiteral("</title>")) - title);
        QCOMPARE(titleText.count(QStringLiteral("Vantrel 5.07")), 1);
    }

    // Every picture has a text for those who cannot see it, in the page's own language: not
    // the English page's text left standing.
    void picturesSayWhatTheyShowInThePagesLanguage() {
        // Maps each picture's source to its trimmed alt text. A picture used twice on one page
        // keeps the later text, since insert replaces the earlier one. A page that cannot be
        // opened gives an empty map.
        auto altTexts = [](const QString& language, const QString& name) {
            QFile file(kHelp + language + QLatin1Char('/') + name);
            QMap<QString, QString> alts; // picture -> alt text
            if (!file.open(QIODevice::ReadOnly))
                return alts;
            QXmlStreamReader xml(QString::fromUtf8(file.readAll()));
            while (!xml.atEnd())
                if (xml.readNext() == QXmlStreamReader::StartElement &&
                    xml.name() == QLatin1String("img"))
                    alts.insert(xml.attributes().value("src").toString(),
                                xml.attributes().value("alt").toString().trimmed());
            return alts;
        };
        int pictures = 0;
        for (const QString& name : pagesOf(QStringLiteral("English"))) {
            const QMap<QString, QString> english = altTexts(QStringLiteral("English"), name);
            for (const char* language : {"Deutsch", "Русский"}) {
                const QMap<QString, QString> own = altTexts(QString::fromUtf8(language), name);
                // Map keys come out sorted, so the order of pictures on the page does not matter,
                // but both pages must name the same sources.
                QCOMPARE(own.keys(), english.keys());
                for (auto it = own.cbegin(); it != own.cend(); ++it) {
                    const QString where = QString::fromUtf8(language) + '/' + name + ' ' + it.key();
                    // A missing alt attribute and one of blanks alone both arrive here as an empty
                    // string.
                    QVERIFY2(!it.value().isEmpty(), qPrintable(where));
                    QVERIFY2(it.value() != english.value(it.key()), qPrintable(where));
                }
            }
            for (const QString& alt : english)
                QVERIFY(!alt.isEmpty());
            pictures += english.size();
        }
        // Counted over the English pages, so the test cannot pass by finding no pictures.
        QVERIFY(pictures >= 3);
    }

    void pagesAreWellFormedAndLinksResolve() {
        int pages = 0;
        // Takes each folder under Help, whether or not the program has a lang.ini for it.
        for (const QString& language : QDir(kHelp).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            for (const QString& name : pagesOf(language)) {
                const QString path = kHelp + language + QLatin1Char('/') + name;
                QFile file(path);
                QVERIFY(file.open(QIODevice::ReadOnly));
                const QByteArray bytes = file.readAll();
                QStringDecoder utf8(QStringDecoder::Utf8);
                // The bytes are decoded when the result is turned into a QString, so the error
                // state may be asked for only after this line.
                const QString text = utf8.decode(bytes);
                QVERIFY2(!utf8.hasError(), qPrintable(path));
                // The pages are written so that an XML reader takes them: any slip in nesting
                // or quoting shows here.
                QXmlStreamReader xml(text);
                bool titled = false;
                // A syntax error also makes atEnd() true, so the loop stops there and the error is
                // reported after it.
                while (!xml.atEnd()) {
                    if (xml.readNext() != QXmlStreamReader::StartElement)
                        continue;
                    if (xml.name() == QLatin1String("html"))
                        QVERIFY2(!xml.attributes().value("lang").isEmpty(), qPrintable(path));
                    if (xml.name() == QLatin1String("title"))
                        titled = true;
                    for (const char* attribute : {"href", "src"}) {
                        const QString target = xml.attributes().value(attribute).toString();
                        // Targets with a colon, such as web addresses, and anchors within the same
                        // page are not looked up on disk.
                        if (target.isEmpty() || target.contains(QLatin1Char(':')) ||
                            target.startsWith(QLatin1Char('#')))
                            continue;
                        // Links are relative to the page's own folder, and the anchor is cut off
                        // first: "reports.html#save" is looked up as "reports.html".
                        const QFileInfo linked(QFileInfo(path).dir(), target.section('#', 0, 0));
                        QVERIFY2(linked.isFile(), qPrintable(path + " -> " + target));
                        // The limit is 307,200 bytes, and a picture of exactly that size already
                        // fails.
                        if (linked.suffix() == QLatin1String("png"))
                            QVERIFY2(linked.size() < 300 * 1024, qPrintable(target));
                    }
                }
                QVERIFY2(!xml.hasError(), qPrintable(QStringLiteral("%1:%2: %3")
                                                         .arg(path)
                                                         .arg(xml.lineNumber())
                                                         .arg(xml.errorString())));
                QVERIFY2(titled, qPrintable(path));
                ++pages;
            }
        }
        // The loops above pass on an empty help folder; this count does not.
        QVERIFY(pages >= 18);
    }
};

QTEST_MAIN(TestUserGuide)
#include "test_user_guide.moc"
