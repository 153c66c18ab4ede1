/*
 * Turns a parsed description page into a complete UTF-8 HTML document and supplies the style sheet
 * it links to. pageHtml appends to one string from top to bottom: the head, the title, the
 * subtitle, the figure of a hexagram page, the facts table and then the blocks through addBlock.
 * Text from the page source goes through escaped before it enters the markup. The class names
 * written here and the selectors in pageStyleSheet belong together, so renaming one means changing
 * the other.
 */
#include "PageHtml.h"

#include "PageCatalogue.h"

namespace vantrel::pages {

namespace {

QString escaped(const QString& text) {
    return text.toHtmlEscaped();
}

void addBlock(QString& html, const PageBlock& block) {
    switch (block.kind) {
    case PageBlock::Subheading:
        // value(0) yields an empty string for a block without lines, where indexing would be out
        // of bounds.
        html += QStringLiteral("<h4>%1</h4>\n").arg(escaped(block.lines.value(0)));
        break;
    case PageBlock::List:
        html += QStringLiteral("<ul>\n");
        for (const QString& item : block.lines)
            html += QStringLiteral("<li>%1</li>\n").arg(escaped(item));
        html += QStringLiteral("</ul>\n");
        break;
    case PageBlock::Paragraph:
        html += QStringLiteral("<p>%1</p>\n").arg(escaped(block.lines.join(QLatin1Char(' '))));
        break;
    }
}

} // namespace

// Draws one row per character, so "011100" gives a broken line, three unbroken and two broken. A
// broken line is 30 + 10 + 30 = 70 wide, the same as an unbroken one, which keeps the edges level.
QString hexagramHtml(const QString& lines) {
    // Cell colours are given as attributes too, so the figure shows even without the sheet.
    const QString ink = QStringLiteral("#5b3b17");
    QString html =
        QStringLiteral("<table class=\"hexagram\" cellspacing=\"0\" cellpadding=\"0\">\n");
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Spacers go only between lines: six lines get five.
        if (i > 0)
            html += QStringLiteral("<tr><td class=\"space\" colspan=\"3\"></td></tr>\n");
        if (lines[i] == QLatin1Char('1'))
            html += QStringLiteral("<tr><td class=\"line\" colspan=\"3\" width=\"70\" "
                                   "bgcolor=\"%1\"></td></tr>\n")
                        .arg(ink);
        else
            html += QStringLiteral("<tr><td class=\"line\" width=\"30\" bgcolor=\"%1\"></td>"
                                   "<td class=\"line\" width=\"10\"></td>"
                                   "<td class=\"line\" width=\"30\" bgcolor=\"%1\"></td></tr>\n")
                        .arg(ink);
    }
    html += QStringLiteral("</table>\n");
    return html;
}

QByteArray pageHtml(const Page& page) {
    QString html;
    html += QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\">\n"
                           "<html>\n<head>\n"
                           "<meta http-equiv=\"Content-Type\" content=\"text/html; "
                           "charset=utf-8\">\n");
    html += QStringLiteral("<title>%1</title>\n").arg(escaped(page.title));
    html += QStringLiteral("<link rel=\"stylesheet\" type=\"text/css\" href=\"%1\">\n")
                .arg(kStyleSheetName);
    html += QStringLiteral("</head>\n<body>\n");
    html += QStringLiteral("<h3>%1</h3>\n").arg(escaped(page.title));
    if (!page.subtitle.isEmpty())
        html += QStringLiteral("<p class=\"subtitle\">%1</p>\n").arg(escaped(page.subtitle));
    // subjectOf accepts only names of the fixed list, so page.name must be one of them.
    const PageSubject subject = subjectOf(page.name);
    if (subject.kind == PageKind::Hexagram)
        html += hexagramHtml(kingWenLines(subject.number));
    // Without facts the table is left out altogether, so no empty table takes up space.
    if (!page.facts.isEmpty()) {
        html += QStringLiteral("<table class=\"facts\" cellspacing=\"0\" cellpadding=\"1\">\n");
        // Label and value go into a single arg call. With two chained calls, a label containing a
        // place marker such as %1 would be filled with the value.
        for (const PageFact& fact : page.facts)
            html += QStringLiteral("<tr><td class=\"label\">%1</td><td>%2</td></tr>\n")
                        .arg(escaped(fact.label), escaped(fact.value));
        html += QStringLiteral("</table>\n");
    }
    for (const PageBlock& block : page.blocks)
        addBlock(html, block);
    html += QStringLiteral("</body>\n</html>\n");
    // The encoding must agree with the charset declared in the head.
    return html.toUtf8();
}

// The adjacent literals join into one byte array, so each line carries its own line end. The
// comments between them stay in the source, while the one inside the first literal is part of the
// sheet.
QByteArray pageStyleSheet() {
    return QByteArrayLiteral(
        "/* Description pages: one look for every page of this folder. */\n"
        "body { font-family: \"Segoe UI\", \"DejaVu Sans\", Arial, sans-serif; font-size: 9pt;\n"
        "       color: #2b2116; background-color: #fbf7ec; }\n"
        "h3 { font-weight: bold; color: #5b3b17; margin-top: 2px;\n"
        "     margin-bottom: 0px; }\n"
        "h4 { font-weight: bold; color: #5b3b17; margin-top: 8px;\n"
        "     margin-bottom: 2px; }\n"
        "p { margin-top: 0px; margin-bottom: 6px; }\n"
        "p.subtitle { color: #7d6a4f; font-style: italic; margin-bottom: 6px; }\n"
        "ul { margin-top: 0px; margin-bottom: 6px; }\n"
        "li { margin-bottom: 1px; }\n"
        "table.facts { margin-bottom: 6px; }\n"
        "table.facts td { padding-right: 8px; }\n"
        "td.label { font-weight: bold; color: #5b3b17; }\n"
        "table.hexagram { margin-top: 2px; margin-bottom: 8px; }\n"
        // Browsers give an empty cell no height of its own: the lines and gaps state theirs
        // (the viewer takes its height from the font size and keeps its look).
        "td.line { font-size: 7px; height: 7px; }\n"
        "td.space { font-size: 4px; height: 4px; }\n"
        // A readable measure and line spacing at desktop width; fact labels stay on one line.
        "@media (min-width: 600px) {\n"
        "  body { max-width: 42em; line-height: 1.45; margin: 16px auto; padding: 0 12px; }\n"
        "  td.label { white-space: nowrap; }\n"
        "}\n");
}

} // namespace vantrel::pages
