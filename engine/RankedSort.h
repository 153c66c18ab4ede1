#pragma once
// The ranked lists' quicksort: highest score first, by score alone. It is not stable; the
// order it leaves equal scores in is part of what the user sees (the best-fit ranking), so
// every ranked list, whatever its size or entry type, goes through this one procedure.
//
// The larger partition is looped over instead of recursed into, which keeps the stack depth
// logarithmic on any input without changing the order: the two partitions never share an entry.

#include <span>
#include <utility>

namespace vantrel {

template <typename Entry> void SortRankedEntries(std::span<Entry> entries) {
    if (entries.size() < 2)
        return;
    int lo = 0;
    int hi = int(entries.size()) - 1;
    while (lo < hi) {
        int i = lo;
        int j = hi;
        const auto pivot = entries[(lo + hi) / 2].score;
        do {
            while (entries[i].score > pivot)
                ++i;
            while (entries[j].score < pivot)
                --j;
            if (i <= j) {
                std::swap(entries[i], entries[j]);
                ++i;
                --j;
            }
        } while (i < j);
        // Left part lo..j, right part i..hi; each is sorted on its own.
        if (j - lo < hi - i) {
            if (lo < j)
                SortRankedEntries(entries.subspan(lo, j - lo + 1));
            lo = i;
        } else {
            if (i < hi)
                SortRankedEntries(entries.subspan(i, hi - i + 1));
            hi = j;
        }
    }
}

} // namespace vantrel
