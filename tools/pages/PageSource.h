#pragma once
// The source of one language's description pages: a UTF-8 text file holding every page.
//
//   === Zodiac_01                 a page starts; the name is one of the fixed list
//   title: Capricorn              required
//   subtitle: 22 December – ...   optional, once
//   fact: Element | Earth         optional, repeatable: a row of the facts table
//   text:                         required; the body follows up to the next "=== " line
//
// The body is made of blocks separated by blank lines: a single line starting with "+ " is a
// subheading, lines that all start with "* " are a list, anything else is a paragraph whose
// lines are joined. A line starting with "//" is a comment wherever it stands. Everything is
// plain text.

#include "Result.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace vantrel::pages {

struct PageBlock {
    enum Kind { Paragraph, Subheading, List };
    Kind kind = Paragraph;
    QStringList lines; // a paragraph's lines, the subheading, or the list items (markers dropped)
};

struct PageFact {
    QString label;
    QString value;
};

struct Page {
    QString name; // without ".html"
    QString title;
    QString subtitle;
    QList<PageFact> facts;
    QList<PageBlock> blocks;
};

struct PageSourceOptions {
    // Accept a source that lacks pages of the list; they are reported in `missing`.
    bool allowMissingPages = false;
};

struct PageSource {
    QList<Page> pages; // in the order of the fixed list
    QStringList missing;
};

// Parses the whole source. A failure names the file and line: "FILE:LINE: what is wrong".
Result<PageSource> parsePageSource(const QByteArray& bytes, const QString& fileName,
                                   PageSourceOptions options = {});

} // namespace vantrel::pages
