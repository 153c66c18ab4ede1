#pragma once
// The ranked lists' quicksort: highest score first, by score alone. It is not stable; the
// order it leaves equal scores in is part of what the user sees (the best-fit ranking), so
// every ranked list, whatever its size or entry type, goes through this one procedure.
//
// The partition step can end with i == j, so the left part lo..j and the right part i..hi may
// share that entry, and the order in which the parts are sorted changes where equal scores end
// up. The left part is therefore always sorted before the right one, as the recursive procedure
// does; an explicit stack of pending ranges keeps that order without deep recursion.

#include <span>
#include <utility>
#include <vector>

namespace vantrel {

template <typename Entry> void SortRankedEntries(std::span<Entry> entries) {
    if (entries.size() < 2)
        return;
    struct Range {
        int lo;
        int hi;
    };
    std::vector<Range> pending{{0, int(entries.size()) - 1}};
    while (!pending.empty()) {
        const auto [lo, hi] = pending.back();
        pending.pop_back();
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
        // Pushed right first, so that lo..j is taken (and finished) before i..hi.
        if (i < hi)
            pending.push_back({i, hi});
        if (lo < j)
            pending.push_back({lo, j});
    }
}

} // namespace vantrel
