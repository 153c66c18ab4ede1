#pragma once
// Checks shared by the page tests: the tag structure of a generated page and the sample
// source the generator tests start from.
#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include "PageCatalogue.h"

namespace vantrel::test {

// Empty when every element that opens is closed in order and nothing is loaded from outside
// (no scripts, no src, no link but the folder's style sheet); else what is wrong.
inline QString pageStructureFault(const QString& html) {
    static const QStringList kVoid = {"meta", "link", "br", "hr", "img"};
    static const QRegularExpression tag(QStringLiteral("<(/?)([A-Za-z][A-Za-z0-9]*)([^>]*)>"));
    QStringList open;
    for (auto it = tag.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        const QString name = m.captured(2).toLower();
        const QString attributes = m.captured(3).toLower();
        if (name == QLatin1String("script") || attributes.contains(QLatin1String("src=")))
            return QStringLiteral("loads something: ") + m.captured(0);
        if (name == QLatin1String("link") &&
            !attributes.contains(QLatin1String("href=\"pages.css\"")))
            return QStringLiteral("links something else than pages.css: ") + m.captured(0);
        if (kVoid.contains(name))
            continue;
        if (m.captured(1).isEmpty()) {
            open << name;
        } else if (open.isEmpty() || open.takeLast() != name) {
            return QStringLiteral("</%1> closes nothing open at offset %2")
                .arg(name)
                .arg(m.capturedStart());
        }
    }
    if (!open.isEmpty())
        return QStringLiteral("left open: ") + open.join(QLatin1Char(' '));
    return {};
}

// The sample source: the pages written out in tests/tools/pages/sample_pages.txt, and a short page
// for every other name of the list.
inline QByteArray samplePageSource() {
    QFile file(QStringLiteral(VANTREL_SOURCE_DIR "/tests/tools/pages/sample_pages.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray source = file.readAll();
    for (const QString& name : pages::pageNames()) {
        if (source.contains("=== " + name.toUtf8() + "\n"))
            continue;
        source += QStringLiteral("\n=== %1\ntitle: Page %1\ntext:\nShort text of %1.\n")
                      .arg(name)
                      .toUtf8();
    }
    return source;
}

} // namespace vantrel::test
