#pragma once
// The HTML of the description pages: one layout for every page and one style sheet per language
// folder ("pages.css", linked from each page). The pages keep to the HTML 4 subset that the
// viewer's rich-text browser renders, are UTF-8 with a charset declaration, and load nothing
// but the style sheet beside them.

#include "PageSource.h"

#include <QByteArray>
#include <QString>

namespace vantrel::pages {

inline const QString kStyleSheetName = QStringLiteral("pages.css");

QByteArray pageHtml(const Page& page);
QByteArray pageStyleSheet();

// The six lines of a hexagram page's name ("ich_011100": the first digit is the top line, 1 an
// unbroken line) drawn as a small table of coloured cells, top line first.
QString hexagramHtml(const QString& lines);

} // namespace vantrel::pages
