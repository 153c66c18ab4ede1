#pragma once
// Generated profile bases for the benchmarks: made-up names of two to four syllables a part,
// now and then with an accent, in random order (so every load sorts from scratch), with random
// birth dates and sexes. The same count always gives the same base.
#include "AtomicSave.h"
#include "DatasetFormat.h"
#include "ProfileTable.h"

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <utility>
#include <vector>

namespace vantrel::bench {

inline QByteArray randomName(std::mt19937& rng) {
    static const char consonants[] = "bcdfghjklmnprstvwz";
    static const char* const vowels[] = {"a", "e", "i", "o",    "u",    "a",
                                         "e", "i", "o", "\xE9", "\xF6", "\xE1"};
    auto part = [&](int syllables) {
        QByteArray p;
        for (int i = 0; i < syllables; ++i) {
            p += consonants[rng() % (sizeof consonants - 1)];
            p += vowels[rng() % std::size(vowels)];
        }
        p[0] = char(p[0] - 'a' + 'A');
        return p;
    };
    return part(2 + int(rng() % 2)) + ' ' + part(2 + int(rng() % 3));
}

// Writes a base of n profiles (windows-1252) to path; aborts when it cannot.
inline void writeGeneratedBase(const QString& path, int n) {
    std::mt19937 rng(20261214u + unsigned(n));
    QByteArray bytes;
    bytes.reserve(qsizetype(n) * 32 + 100);
    DatasetWriter writer(bytes);
    writer.writeHeader(ProfileTable::schema());
    for (int i = 0; i < n; ++i) {
        writer.writeString(randomName(rng));
        writer.writeFixed(true, int16_t(1 + rng() % 28));
        writer.writeFixed(true, int16_t(1 + rng() % 12));
        writer.writeFixed(true, int32_t(1920 + rng() % 101));
        writer.writeFixed(true, uint16_t(rng() % 2));
    }
    if (!saveWholeFile(path, bytes))
        std::abort();
}

// Writes the names of the base at basePath to namesPath in UTF-8, one a line in file order (the
// order they were generated in); aborts when it cannot.
inline void writeNamesOf(const QString& basePath, const QString& namesPath) {
    ProfileTable table;
    if (!table.load(basePath))
        std::abort();
    std::vector<std::pair<int32_t, QString>> names;
    names.reserve(size_t(table.count()));
    for (int i = 0; i < table.count(); ++i)
        names.emplace_back(table.at(i).recId, table.nameAt(i));
    std::sort(names.begin(), names.end());
    QByteArray text;
    for (const auto& [recId, name] : names)
        text += name.toUtf8() + '\n';
    if (!saveWholeFile(namesPath, text))
        std::abort();
}

} // namespace vantrel::bench
