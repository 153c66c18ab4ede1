#pragma once
// Finding a profile by typing: the incremental search of the Search window.

#include <QLocale>
#include <QString>
#include <QStringList>

namespace vantrel {

// The first entry that matches the typed text, or -1. Without flexible search an entry
// matches when it starts with the text, with it when it contains the text anywhere; both
// ignore letter case (the locale's upper-casing). An empty text matches the first entry
// without flexible search and nothing with it.
int findTypedName(const QStringList& entries, const QString& typed, bool flexible,
                  const QLocale& locale = QLocale());

// The row to show at the top of the list so that the row before the match stays visible.
inline int topRowFor(int match) {
    return match > 0 ? match - 1 : 0;
}

} // namespace vantrel
