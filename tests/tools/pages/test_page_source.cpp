// The description pages' source reader and HTML layout: what a source says, how a faulty one is
// refused, and what the pages look like to the rich-text browser.
#include "PageCatalogue.h"
#include "PageChecks.h"
#include "PageHtml.h"
#include "PageSource.h"

#include <QColor>
#include <QDir>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QUrl>

using namespace vantrel;
using namespace vantrel::pages;

namespace {

// Returns a pointer into source.pages, valid only while that source lives unchanged. An unknown
// name gives nullptr, which the callers below do not test for, so they may ask only for pages the
// sample is sure to hold.
const Page* findPage(const PageSource& source, const QString& name) {
    for (const Page& page : source.pages)
        if (page.name == name)
            return &page;
    return nullptr;
}

int lineOf(const QByteArray& text, const QByteArray& marker) {
    const qsizetype at = text.indexOf(marker);
    return at < 0 ? -1 : int(text.left(at).count('\n')) + 1;
}

// The drawn lines of a hexagram table, top first: a row of one cell is unbroken.
QString drawnLines(const QString& html) {
    // Matches only rows made up entirely of empty cells of class "line"; a row holding a cell of
    // another class is passed over and adds no digit to the result.
    static const QRegularExpression row(
        QStringLiteral("<tr>((?:<td class=\"line\"[^>]*></td>)+)</tr>"));
    QString lines;
    for (auto it = row.globalMatch(html); it.hasNext();)
        lines += it.next().captured(1).count(QStringLiteral("<td")) == 1 ? u'1' : u'0';
    return lines;
}

} // namespace

// m_sample is read once and shared by the tests. Those that need a faulty source change a copy, so
// the order of the tests does not matter.
class PageSourceTest : public QObject {
    Q_OBJECT
    QByteArray m_sample;

private slots:
    void initTestCase() {
        m_sample = test::samplePageSource();
        QVERIFY(!m_sample.isEmpty());
        QCOMPARE(pageNames().size(), kPageCount);
        // A set drops repeats, so an equal size shows that no name is listed twice. The test that
        // reads the pages by index relies on this list.
        QCOMPARE(QSet<QString>(pageNames().begin(), pageNames().end()).size(), kPageCount);
    }

    // The sample has the written pages first and the made-up ones after them, whatever their place
    // in the list. That is why the result is compared with pageNames() and not with the order of
    // the source.
    void readsPagesInListOrder() {
        const Result<PageSource> source = parsePageSource(m_sample, "sample.txt");
        QVERIFY2(source.ok(), qPrintable(source.message()));
        QCOMPARE(source->pages.size(), kPageCount);
        for (int i = 0; i < kPageCount; ++i)
            QCOMPARE(source->pages[i].name, pageNames()[i]);

        const Page* capricorn = findPage(*source, "Zodiac_01");
        QCOMPARE(capricorn->title, QStringLiteral("Capricorn"));
        QCOMPARE(capricorn->subtitle, QStringLiteral("22 December – 20 January"));
        QCOMPARE(capricorn->facts.size(), 2);
        // The text before the bar becomes the label and the text after it the value, both without
        // the spaces around the bar.
        QCOMPARE(capricorn->facts[1].label, QStringLiteral("Ruling planet"));
        QCOMPARE(capricorn->facts[1].value, QStringLiteral("Saturn"));
        QCOMPARE(capricorn->blocks.size(), 1);
        // Joining the lines with a space makes the check independent of where the paragraph is
        // broken in the sample.
        QCOMPARE(capricorn->blocks[0].lines.join(' '),
                 QStringLiteral("Capricorn is said to be patient and careful."));

        const Page* cycles = findPage(*source, "BiorhythmsTypes");
        // A blank line ends a block, and the first characters of a block decide its kind: "+ "
        // makes a subheading and "* " a list with one entry per line. The marks themselves are not
        // kept in the lines.
        QCOMPARE(cycles->blocks.size(), 3);
        QCOMPARE(cycles->blocks[1].kind, PageBlock::Subheading);
        QCOMPARE(cycles->blocks[1].lines, QStringList{"The primary cycles"});
        QCOMPARE(cycles->blocks[2].kind, PageBlock::List);
        QCOMPARE(cycles->blocks[2].lines, (QStringList{"Physical: 23 days", "Emotional: 28 days"}));
        QCOMPARE(findPage(*source, "ich_011100")->title,
                 QStringLiteral("Hexagram 31 · Xian · Influence"));
    }

    void catalogueKnowsWhatEachPageIsAbout_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("number");
        QTest::newRow("cycles") << "BiorhythmsTypes" << int(PageKind::Biorhythms) << 0;
        QTest::newRow("Sagittarius") << "Zodiac_12" << int(PageKind::Zodiac) << 12;
        QTest::newRow("Rabbit") << "ch_zodiac_04" << int(PageKind::Animal) << 4;
        QTest::newRow("Earth") << "ch_elem_05" << int(PageKind::Element) << 5;
        QTest::newRow("lunar day 30") << "Moon_30" << int(PageKind::LunarDay) << 30;
        // The digits of a hexagram page are its six lines, not its number, so the number has to be
        // looked up: 111111 is 1 and 101010 is 64. For the numbered pages above it can be read
        // from the end of the name.
        QTest::newRow("Creative") << "ich_111111" << int(PageKind::Hexagram) << 1;
        QTest::newRow("Influence") << "ich_011100" << int(PageKind::Hexagram) << 31;
        QTest::newRow("Before Completion") << "ich_101010" << int(PageKind::Hexagram) << 64;
    }
    void catalogueKnowsWhatEachPageIsAbout() {
        QFETCH(QString, name);
        QFETCH(int, kind);
        QFETCH(int, number);
        QVERIFY(isPageName(name));
        QCOMPARE(int(subjectOf(name).kind), kind);
        QCOMPARE(subjectOf(name).number, number);
    }

    // Each row changes the sample; the message must name the file and the line at `marker`
    // (or the last line when the marker is empty).
    void refusesFaultySourceAtItsLine_data() {
        // `from` must occur in the sample, and only its first occurrence is replaced by `to`.
        // `marker` is searched for in the changed source, so it has to be text whose first
        // occurrence there is the faulty line. `message` is just a part of the expected text.
        QTest::addColumn<QByteArray>("from");
        QTest::addColumn<QByteArray>("to");
        QTest::addColumn<QByteArray>("marker");
        QTest::addColumn<QString>("message");
        QTest::newRow("unknown key") << QByteArray("subtitle: 22") << QByteArray("subtitel: 22")
                                     << QByteArray("subtitel") << "unknown key \"subtitel\"";
        QTest::newRow("no colon") << QByteArray("fact: Element") << QByteArray("fact Element")
                                  << QByteArray("fact Element") << "expected \"key: value\"";
        // The space after the inserted "=== Moon_07 " lets the marker find this second header and
        // not the original one, while the parser still reads the same name. The error belongs to
        // the repeated page; the message refers back to the first.
        QTest::newRow("duplicate page")
            << QByteArray("=== ich_011100")
            << QByteArray("=== Moon_07 \ntitle: x\ntext:\ny\n\n=== ich_011100")
            << QByteArray("=== Moon_07 \n") << "page \"Moon_07\" again (first at line";
        // Something a page lacks has no line of its own, so the error is placed at the page's
        // header. The "no text" row follows the same rule.
        QTest::newRow("missing title") << QByteArray("title: Lunar day 7\n") << QByteArray()
                                       << QByteArray("=== Moon_07") << "has no title";
        // Renaming the header also leaves the list without Moon_07, but the unknown name has to be
        // the error that is reported.
        QTest::newRow("name not in the list")
            << QByteArray("=== Moon_07") << QByteArray("=== Moon_31") << QByteArray("=== Moon_31")
            << "unknown page \"Moon_31\"";
        // A page that is absent altogether has no header to point at, hence the empty marker and
        // the last line.
        QTest::newRow("page of the list missing")
            << QByteArray(
                   "=== Moon_07\ntitle: Lunar day 7\ntext:\nA day for words, tradition says.\n")
            << QByteArray() << QByteArray() << "1 page(s) missing: Moon_07";
        QTest::newRow("no text") << QByteArray("text:\nA day for words, tradition says.\n")
                                 << QByteArray() << QByteArray("=== Moon_07") << "has no \"text:\"";
        // Here the "text:" line exists, so the error is placed on it and not on the page's header.
        QTest::newRow("empty text")
            << QByteArray("text:\nA day for words, tradition says.\n") << QByteArray("text:\n\n")
            << QByteArray("text:\n\n") << "page \"Moon_07\" has an empty text";
        QTest::newRow("fact without value")
            << QByteArray("fact: Element | Earth") << QByteArray("fact: Element Earth")
            << QByteArray("fact: Element Earth") << "expected \"fact: LABEL | VALUE\"";
        // Without the blank line the list entry joins the block of the subheading. The error names
        // the line where that block begins, not the entry that ran into it.
        QTest::newRow("list run into a heading")
            << QByteArray("cycles\n\n* Physical") << QByteArray("cycles\n* Physical")
            << QByteArray("+ The primary") << "separate the blocks with a blank line";
        QTest::newRow("words before the first page")
            << QByteArray("// A few") << QByteArray("stray\n// A few") << QByteArray("stray")
            << "text outside a page";
        // The byte FF never occurs in UTF-8. The escape ends before the "u" because that is no
        // hexadecimal digit; a letter from a to f in its place would be taken into the escape.
        QTest::newRow("not UTF-8") << QByteArray("Saturn") << QByteArray("Sat\xFFurn")
                                   << QByteArray("Sat\xFFurn") << "not valid UTF-8";
    }
    void refusesFaultySourceAtItsLine() {
        QFETCH(QByteArray, from);
        QFETCH(QByteArray, to);
        QFETCH(QByteArray, marker);
        QFETCH(QString, message);
        QByteArray source = m_sample;
        // Stops with the searched text as the message when the sample has been edited and no
        // longer contains it. Otherwise indexOf would give -1 and the replacement below would have
        // no valid position.
        QVERIFY2(source.contains(from), from.constData());
        // Replaces by position because the overload taking two texts would change every
        // occurrence, and the fault has to be in one place.
        source.replace(source.indexOf(from), from.size(), to);
        // For the empty marker, a source that ends with a line end has its last line after it:
        // "a\nb\n" has two line ends and gives 3.
        const int line = marker.isEmpty() ? int(source.count('\n')) + 1 : lineOf(source, marker);
        const Result<PageSource> parsed = parsePageSource(source, "Deutsch.txt");
        QVERIFY(!parsed.ok());
        const QString expected = QStringLiteral("Deutsch.txt:%1: ").arg(line);
        QVERIFY2(parsed.message().startsWith(expected), qPrintable(parsed.message()));
        QVERIFY2(parsed.message().contains(message), qPrintable(parsed.message()));
    }

    // Counterpart of the "page of the list missing" row: the same page is cut out, but with the
    // option set the parse succeeds and reports the name in `missing`. No blank page is put in its
    // place, so `pages` is one shorter than the list.
    void missingPagesCanBeAllowed() {
        QByteArray source = m_sample;
        const QByteArray moon =
            "=== Moon_07\ntitle: Lunar day 7\ntext:\nA day for words, tradition says.\n";
        source.replace(source.indexOf(moon), moon.size(), QByteArray());
        const Result<PageSource> parsed =
            parsePageSource(source, "x.txt", {.allowMissingPages = true});
        QVERIFY2(parsed.ok(), qPrintable(parsed.message()));
        QCOMPARE(parsed->missing, QStringList{"Moon_07"});
        QCOMPARE(parsed->pages.size(), kPageCount - 1);
    }

    void pageIsEscapedUtf8WithTheSharedSheet() {
        const Result<PageSource> source = parsePageSource(m_sample, "sample.txt");
        QVERIFY(source.ok());
        for (const Page& page : source->pages) {
            const QString html = QString::fromUtf8(pageHtml(page));
            const QString fault = test::pageStructureFault(html);
            QVERIFY2(fault.isEmpty(), qPrintable(page.name + ": " + fault));
        }
        const QString cycles = QString::fromUtf8(pageHtml(*findPage(*source, "BiorhythmsTypes")));
        QVERIFY(cycles.contains(
            "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">"));
        QVERIFY(cycles.contains("<link rel=\"stylesheet\" type=\"text/css\" href=\"pages.css\">"));
        QVERIFY(cycles.contains("<h3>Biorhythms &amp; their &lt;cycles&gt;</h3>"));
        // An unescaped title would still contain these words, but a browser would take "<cycles>"
        // for a tag and not show it.
        QVERIFY(!cycles.contains("<cycles>"));
        QVERIFY(cycles.contains("<li>Physical: 23 days</li>"));
        const QString capricorn = QString::fromUtf8(pageHtml(*findPage(*source, "Zodiac_01")));
        QVERIFY(capricorn.contains("22 December – 20 January")); // UTF-8, not entities
        // The drawing belongs to the hexagram pages alone.
        QVERIFY(!capricorn.contains("class=\"hexagram\""));
    }

    void hexagramIsDrawnTopLineFirst_data() {
        QTest::addColumn<QString>("lines");
        // 000001 and 100000 are each other's reverse, so a table drawn upside down fails on them.
        // 111111 and 000000 read the same both ways and only check the two kinds of line.
        for (const char* lines : {"011100", "111111", "000000", "000001", "100000"})
            QTest::newRow(lines) << QString::fromLatin1(lines);
    }
    void hexagramIsDrawnTopLineFirst() {
        QFETCH(QString, lines);
        // The first digit is the top line: 011100 has a broken line on top, then three unbroken
        // and two broken ones. The table is checked on its own here and as part of a whole page
        // below.
        QCOMPARE(drawnLines(hexagramHtml(lines)), lines);
        Page page;
        // The lines are passed on through the page name alone; pageHtml has to take them from the
        // part after "ich_".
        page.name = "ich_" + lines;
        page.title = "Hexagram";
        page.blocks.append({PageBlock::Paragraph, {"Text."}});
        QCOMPARE(drawnLines(QString::fromUtf8(pageHtml(page))), lines);
    }

    // Browsers give an empty table cell no height: every cell class of the hexagram states its
    // height in the sheet, or the hexagram is invisible outside the viewer.
    void hexagramCellsHaveAHeightOfTheirOwn() {
        const QString sheet = QString::fromUtf8(pageStyleSheet());
        const QString html = hexagramHtml(QStringLiteral("011100"));
        // The classes are collected from the drawn table, so a new cell class is checked without
        // being added here. It must be the first attribute of its cell to be found.
        static const QRegularExpression cellClass(QStringLiteral("<td class=\"(\\w+)\""));
        QSet<QString> classes;
        for (auto m = cellClass.globalMatch(html); m.hasNext();)
            classes.insert(m.next().captured(1));
        // With no classes found the loop below would check nothing and the test would pass.
        QVERIFY(!classes.isEmpty());
        for (const QString& c : classes) {
            // For the class "line" the sheet needs a rule written as "td.line {" with a height in
            // whole pixels. Excluding the closing brace keeps the match from reaching into the
            // next rule.
            const QRegularExpression rule(QStringLiteral("td\\.") + c +
                                          QStringLiteral(" \\{[^}]*\\bheight: *\\d+px"));
            QVERIFY2(rule.match(sheet).hasMatch(), qPrintable(c));
        }
    }

    // The rich-text browser resolves the linked sheet beside the page and applies it.
    void richTextLoadsTheLinkedSheet() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QFile css(dir.filePath(kStyleSheetName));
        QVERIFY(css.open(QIODevice::WriteOnly));
        css.write(pageStyleSheet());
        // Closing writes out the buffered sheet, which must be on disk before setHtml looks for
        // it.
        css.close();
        const Result<PageSource> source = parsePageSource(m_sample, "sample.txt");
        QTextDocument document;
        // The base address must be set before setHtml, which loads the linked sheet while it reads
        // the page. It only gives the folder for the relative link; Zodiac_01.html itself is never
        // written.
        document.setBaseUrl(QUrl::fromLocalFile(dir.filePath("Zodiac_01.html")));
        document.setHtml(QString::fromUtf8(pageHtml(*findPage(*source, "Zodiac_01"))));
        QCOMPARE(document.metaInformation(QTextDocument::DocumentTitle),
                 QStringLiteral("Capricorn"));
        const QTextBlock title = document.begin();
        QCOMPARE(title.text(), QStringLiteral("Capricorn"));
        // This colour has to agree with the one pageStyleSheet() gives the title: if it is changed
        // there, change it here as well.
        QCOMPARE(title.charFormat().foreground().color(), QColor("#5b3b17"));
    }
};

// QTextDocument works with fonts and so needs a GUI application object, which the guiless main
// does not create.
QTEST_MAIN(PageSourceTest)
#include "test_page_source.moc"
