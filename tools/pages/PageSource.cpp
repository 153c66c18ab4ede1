/*
 * Parses the page source into Page records or stops at the first mistake with its file and line.
 * The text is first cut into decoded lines without comments, then into pages at the "=== " lines;
 * parsePage() reads the keys of each page and hands everything below "text:" to parseBody(), which
 * cuts it into blocks. The finished pages are then put into catalogue order, whatever their order
 * in the source.
 */
#include "PageSource.h"

#include "PageCatalogue.h"

#include <QHash>
#include <QStringDecoder>

namespace vantrel::pages {

namespace {

// The space is part of the marker, so "===Zodiac_01" does not start a page.
const QString kPageStart = QStringLiteral("=== ");

// Carries its number in the file along, because dropped comments and slices make list positions
// useless for messages.
struct SourceLine {
    int number = 0;
    QString text;
};

// Holds only the file name for messages; pages and lines are passed through the calls, and a
// failure is returned up unchanged.
class Parser {
public:
    explicit Parser(QString fileName) : m_fileName(std::move(fileName)) {}

    Result<PageSource> parse(const QByteArray& bytes, PageSourceOptions options);

private:
    Status fail(int line, const QString& what) const {
        return Status::failure(QStringLiteral("%1:%2: %3").arg(m_fileName).arg(line).arg(what));
    }
    Status parsePage(const QList<SourceLine>& lines, Page& page, int startLine) const;
    Status parseBody(const QList<SourceLine>& lines, Page& page) const;

    QString m_fileName;
};

Result<PageSource> Parser::parse(const QByteArray& bytes, PageSourceOptions options) {
    // Stateless, because each line is decoded by itself: a sequence cut off at the end of a line
    // is then an error there and is not carried over into the next line.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QList<SourceLine> all;
    int number = 0;
    // Splitting the raw bytes is sound, since in UTF-8 the newline byte never occurs inside a
    // longer sequence.
    for (QByteArray raw : bytes.split('\n')) {
        ++number;
        // Drops a byte order mark, which would otherwise hide a "=== " or "//" at the start of the
        // first line.
        if (number == 1 && raw.startsWith("\xEF\xBB\xBF"))
            raw.remove(0, 3);
        // Accepts files with CRLF line ends.
        if (raw.endsWith('\r'))
            raw.chop(1);
        QString text = decoder.decode(raw);
        if (decoder.hasError())
            return fail(number, QStringLiteral("not valid UTF-8"));
        // The line vanishes and does not turn into a blank one, so a comment inside a paragraph
        // does not split it. It was counted already, so later numbers still match the file.
        if (text.startsWith(QLatin1String("//")))
            continue;
        all.append({number, std::move(text)});
    }

    // Split into pages; anything but blank lines before the first page is a mistake.
    QHash<QString, int> seenAt;
    QHash<QString, Page> parsed;
    for (qsizetype i = 0; i < all.size();) {
        const SourceLine& start = all[i];
        if (!start.text.startsWith(kPageStart)) {
            if (!start.text.trimmed().isEmpty())
                return fail(start.number, QStringLiteral("text outside a page; a page starts "
                                                         "with \"=== NAME\""));
            ++i;
            continue;
        }
        const QString name = start.text.mid(kPageStart.size()).trimmed();
        // Checked before the page is read, so a misspelt name is reported at its own line and not
        // later as a missing page.
        if (!isPageName(name))
            return fail(start.number, QStringLiteral("unknown page \"%1\"").arg(name));
        if (seenAt.contains(name))
            return fail(start.number, QStringLiteral("page \"%1\" again (first at line %2)")
                                          .arg(name)
                                          .arg(seenAt.value(name)));
        seenAt.insert(name, start.number);
        // Finds the next page start or the end of the input. With starts at entries 0 and 5, the
        // first page gets mid(1, 4), that is entries 1 to 4.
        qsizetype end = i + 1;
        while (end < all.size() && !all[end].text.startsWith(kPageStart))
            ++end;
        Page page;
        page.name = name;
        if (Status s = parsePage(all.mid(i + 1, end - i - 1), page, start.number); !s)
            return s;
        parsed.insert(name, std::move(page));
        i = end;
    }

    PageSource source;
    // Walks the fixed list and not the hash, which gives the output its order and finds the gaps
    // on the way.
    for (const QString& name : pageNames()) {
        if (parsed.contains(name))
            source.pages.append(parsed.take(name));
        else
            source.missing << name;
    }
    // No single line is to blame here, so the number of the last line read is given.
    if (!source.missing.isEmpty() && !options.allowMissingPages)
        return fail(number, QStringLiteral("%1 page(s) missing: %2")
                                .arg(source.missing.size())
                                .arg(source.missing.join(QStringLiteral(", "))));
    return source;
}

// Keys may come in any order, but "text:" ends the key part: whatever follows it is body, even a
// line such as "title: x". Success is returned only from there, so leaving the loop means that the
// page had no "text:".
Status Parser::parsePage(const QList<SourceLine>& lines, Page& page, int startLine) const {
    bool subtitleSeen = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const SourceLine& line = lines[i];
        if (line.text.trimmed().isEmpty())
            continue;
        const qsizetype colon = line.text.indexOf(QLatin1Char(':'));
        // Covers a line with no colon (-1) as well as one that begins with it (0) and so has an
        // empty key.
        if (colon <= 0)
            return fail(line.number, QStringLiteral("expected \"key: value\" (title, subtitle, "
                                                    "fact or text), got \"%1\"")
                                         .arg(line.text));
        const QString key = line.text.left(colon).trimmed();
        // Only the first colon separates, so "fact: Time | 10:30" keeps its second one in the
        // value.
        const QString value = line.text.mid(colon + 1).trimmed();
        if (key == QLatin1String("title")) {
            // A title is never stored empty, so a filled one is proof of an earlier line. A
            // subtitle may be empty and needs the separate flag.
            if (!page.title.isEmpty())
                return fail(line.number, QStringLiteral("second title"));
            if (value.isEmpty())
                return fail(line.number, QStringLiteral("empty title"));
            page.title = value;
        } else if (key == QLatin1String("subtitle")) {
            if (subtitleSeen)
                return fail(line.number, QStringLiteral("second subtitle"));
            subtitleSeen = true;
            page.subtitle = value;
        } else if (key == QLatin1String("fact")) {
            // The first bar divides: "A | B | C" gives the label "A" and the value "B | C".
            // Without a bar, left(-1) returns the whole text, which the test below rejects before
            // it is stored.
            const qsizetype bar = value.indexOf(QLatin1Char('|'));
            const QString label = value.left(bar).trimmed();
            const QString factValue = bar < 0 ? QString() : value.mid(bar + 1).trimmed();
            if (bar < 0 || label.isEmpty() || factValue.isEmpty())
                return fail(line.number, QStringLiteral("expected \"fact: LABEL | VALUE\""));
            page.facts.append({label, factValue});
        } else if (key == QLatin1String("text")) {
            if (!value.isEmpty())
                return fail(line.number,
                            QStringLiteral("\"text:\" stands alone; the body starts below it"));
            // Reported at the start of the page, since a missing title has no line of its own.
            if (page.title.isEmpty())
                return fail(startLine, QStringLiteral("page \"%1\" has no title").arg(page.name));
            page.blocks.clear();
            if (Status s = parseBody(lines.mid(i + 1), page); !s)
                return s;
            // Happens when only blank lines follow "text:".
            if (page.blocks.isEmpty())
                return fail(line.number,
                            QStringLiteral("page \"%1\" has an empty text").arg(page.name));
            return Status::success();
        } else {
            return fail(line.number, QStringLiteral("unknown key \"%1\"").arg(key));
        }
    }
    if (page.title.isEmpty())
        return fail(startLine, QStringLiteral("page \"%1\" has no title").arg(page.name));
    return fail(startLine, QStringLiteral("page \"%1\" has no \"text:\"").arg(page.name));
}

Status Parser::parseBody(const QList<SourceLine>& lines, Page& page) const {
    const QString bullet = QStringLiteral("* ");
    const QString heading = QStringLiteral("+ ");
    QList<SourceLine> block;
    // Turns the collected lines into one block of the page and empties the collection for the
    // next. The kind is decided from all the lines together, so it can only run once the block is
    // complete.
    const auto flush = [&]() -> Status {
        // Several blank lines in a row end up here. Without this return, 0 bullets would equal 0
        // lines and an empty list would be added.
        if (block.isEmpty())
            return Status::success();
        PageBlock out;
        qsizetype bullets = 0;
        for (const SourceLine& l : block)
            bullets += l.text.startsWith(bullet) ? 1 : 0;
        // Tried first and only for a block of one line; a "+ " line with more text below it falls
        // through to the failure.
        if (block.size() == 1 && block[0].text.startsWith(heading)) {
            out.kind = PageBlock::Subheading;
            out.lines << block[0].text.mid(heading.size()).trimmed();
        } else if (bullets == block.size()) {
            // Every line has the marker. With two bullets in three lines the counts differ, and
            // the block is refused below.
            out.kind = PageBlock::List;
            for (const SourceLine& l : block)
                out.lines << l.text.mid(bullet.size()).trimmed();
        } else if (bullets > 0 || block[0].text.startsWith(heading)) {
            // A list or a subheading run into a paragraph is almost surely a missing blank line.
            return fail(block[0].number,
                        QStringLiteral("a subheading or list run together with other lines; "
                                       "separate the blocks with a blank line"));
        } else {
            for (const SourceLine& l : block)
                out.lines << l.text.trimmed();
        }
        page.blocks.append(out);
        block.clear();
        return Status::success();
    };
    for (const SourceLine& line : lines) {
        if (line.text.trimmed().isEmpty()) {
            if (Status s = flush(); !s)
                return s;
        } else {
            block.append(line);
        }
    }
    // The last block usually has no blank line after it, so it is still waiting here.
    return flush();
}

} // namespace

// The Parser lives only for this call; the result holds its own pages and does not refer back to
// it.
Result<PageSource> parsePageSource(const QByteArray& bytes, const QString& fileName,
                                   PageSourceOptions options) {
    return Parser(fileName).parse(bytes, options);
}

} // namespace vantrel::pages
