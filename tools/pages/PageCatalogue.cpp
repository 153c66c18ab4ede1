/*
 * Builds the fixed list of page names once and answers lookups from it. A single constructor fills
 * both an ordered name list and a hash from name to subject, so the two always hold the same
 * pages. The hexagram table gives those pages their names as well as the lines for their figures.
 */
#include "PageCatalogue.h"

#include <QHash>

namespace vantrel::pages {

namespace {

// King Wen order; each entry is the hexagram's lines from the top down.
constexpr const char* kKingWen[64] = {
    "111111", "000000", "010001", "100010", "010111", "111010", "000010", "010000",
    "110111", "111011", "000111", "111000", "111101", "101111", "000100", "001000",
    "011001", "100110", "000011", "110000", "101001", "100101", "100000", "000001",
    "111001", "100111", "100001", "011110", "010010", "101101", "011100", "001110",
    "111100", "001111", "101000", "000101", "110101", "101011", "010100", "001010",
    "100011", "110001", "011111", "111110", "011000", "000110", "011010", "010110",
    "011101", "101110", "001001", "100100", "110100", "001011", "001101", "101100",
    "110110", "011011", "110010", "010011", "110011", "001100", "010101", "101010"};

// Pads with a zero: 7 gives "07" and 12 gives "12".
QString twoDigits(int n) {
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

struct Catalogue {
    // Kept beside the hash because a QHash has no order of its own.
    QStringList names;
    QHash<QString, PageSubject> subjects;

    void add(const QString& name, PageKind kind, int number) {
        names << name;
        subjects.insert(name, {kind, number});
    }

    Catalogue() {
        add(QStringLiteral("BiorhythmsTypes"), PageKind::Biorhythms, 0);
        for (int i = 1; i <= 12; ++i)
            add(QStringLiteral("Zodiac_") + twoDigits(i), PageKind::Zodiac, i);
        for (int i = 1; i <= 12; ++i)
            add(QStringLiteral("ch_zodiac_") + twoDigits(i), PageKind::Animal, i);
        for (int i = 1; i <= 5; ++i)
            add(QStringLiteral("ch_elem_") + twoDigits(i), PageKind::Element, i);
        for (int i = 1; i <= 30; ++i)
            add(QStringLiteral("Moon_") + twoDigits(i), PageKind::LunarDay, i);
        // The table counts from 0 and the numbers from 1: number 3 takes entry 2 and is named
        // "ich_010001".
        for (int i = 1; i <= 64; ++i)
            add(QStringLiteral("ich_") + QLatin1String(kKingWen[i - 1]), PageKind::Hexagram, i);
    }
};

const Catalogue& catalogue() {
    // Made on the first call and kept until the program ends, so the references handed out stay
    // valid.
    static const Catalogue c;
    return c;
}

} // namespace

const QStringList& pageNames() {
    return catalogue().names;
}

bool isPageName(const QString& name) {
    return catalogue().subjects.contains(name);
}

// An unknown name gives a default PageSubject, which looks just like the cycles page; isPageName()
// tells the two apart.
PageSubject subjectOf(const QString& name) {
    return catalogue().subjects.value(name);
}

QString kingWenLines(int number) {
    // A number out of range gives an empty string, from which hexagramHtml() makes a table without
    // rows.
    if (number < 1 || number > 64)
        return {};
    return QLatin1String(kKingWen[number - 1]);
}

} // namespace vantrel::pages
