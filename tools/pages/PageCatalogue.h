#pragma once
// The fixed set of description pages every language folder holds: their names in the order the
// sources list them, and what each page is about (a sign, an animal, an element, a lunar day, a
// hexagram or the cycles).

#include <QString>
#include <QStringList>

namespace vantrel::pages {

enum class PageKind { Biorhythms, Zodiac, Animal, Element, LunarDay, Hexagram };

struct PageSubject {
    PageKind kind = PageKind::Biorhythms;
    // Sign 1..12, animal 1..12, element 1..5, lunar day 1..30 or King Wen number 1..64; 0 for
    // the cycles page.
    int number = 0;
};

constexpr int kPageCount = 124;

// The 124 page names without ".html": BiorhythmsTypes, Zodiac_01..12, ch_zodiac_01..12,
// ch_elem_01..05, Moon_01..30, then the hexagrams in King Wen order.
const QStringList& pageNames();
bool isPageName(const QString& name);
PageSubject subjectOf(const QString& name); // only for names of the list

// The six lines of a hexagram in King Wen order (1..64), top line first, "1" unbroken.
QString kingWenLines(int number);

} // namespace vantrel::pages
