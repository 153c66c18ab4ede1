/*
 * Keeps a small table of base file names and their code pages inside a single string setting.
 * Nothing is cached: each lookup parses the setting afresh, and each change parses it, edits the
 * list and writes the whole list back. Names are matched without regard to letter case, and the
 * first match counts.
 */
#include "BaseCodePages.h"

#include "Uregistry.h"

#include <QStringList>

namespace vantrel {

namespace {

const QString kSetting = setting::sBaseCodePages;

struct Entry {
    QString base;
    QString codePage;
};

// Malformed items are dropped: "A.VTX:windows-1251/:x/B.VTX:" gives the first entry only, since
// the second has no name and the third no code page. The next write then removes them from the
// setting as well.
QList<Entry> readEntries() {
    QList<Entry> entries;
    for (const QString& item : ReadStringSetting(kSetting).split(u'/', Qt::SkipEmptyParts)) {
        // The code page follows the last colon: a file name may hold one, a code page not.
        const qsizetype colon = item.lastIndexOf(u':');
        if (colon > 0 && colon + 1 < item.size())
            entries << Entry{item.left(colon).trimmed(), item.mid(colon + 1).trimmed()};
    }
    return entries;
}

Status writeEntries(const QList<Entry>& entries) {
    QStringList items;
    for (const Entry& e : entries)
        items << e.base + u':' + e.codePage;
    return WriteStringSetting(kSetting, items.join(u'/'));
}

qsizetype indexOf(const QList<Entry>& entries, const QString& base) {
    for (qsizetype i = 0; i < entries.size(); ++i)
        if (entries[i].base.compare(base, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

} // namespace

// A remembered entry comes first, so it overrides even the sample base's fixed code page.
QString BaseCodePageName(const QString& baseFileName) {
    const QList<Entry> entries = readEntries();
    if (const qsizetype i = indexOf(entries, baseFileName); i >= 0)
        return entries[i].codePage;
    if (baseFileName.compare(QLatin1String(kSampleBaseName), Qt::CaseInsensitive) == 0)
        return QString::fromLatin1(kSampleBaseCodePage);
    return ReadStringSetting(setting::sCodePage);
}

bool IsBaseCodePageRemembered(const QString& baseFileName) {
    return indexOf(readEntries(), baseFileName) >= 0;
}

Status RememberBaseCodePage(const QString& baseFileName, const QString& codePageName) {
    // A "/" in the name would split the entry in two on the next read, so such a name is passed
    // over without an error.
    if (baseFileName.isEmpty() || baseFileName.contains(u'/'))
        return Status::success();
    QList<Entry> entries = readEntries();
    if (const qsizetype i = indexOf(entries, baseFileName); i >= 0) {
        // The name is compared exactly here: a base that returns in other letter case gets its
        // entry rewritten with the new spelling.
        if (entries[i].codePage == codePageName && entries[i].base == baseFileName)
            return Status::success();
        entries[i] = {baseFileName, codePageName};
    } else {
        entries << Entry{baseFileName, codePageName};
    }
    return writeEntries(entries);
}

Status ForgetBaseCodePage(const QString& baseFileName) {
    QList<Entry> entries = readEntries();
    if (const qsizetype i = indexOf(entries, baseFileName); i >= 0) {
        entries.removeAt(i);
        return writeEntries(entries);
    }
    return Status::success();
}

} // namespace vantrel
