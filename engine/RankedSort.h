#pragma once
// The ranked lists' quicksort: highest score first, by score alone. It is not stable; the
// order it leaves equal scores in is part of what the user sees (the best-fit ranking), so
// every ranked list, whatever its size or entry type, goes through this one procedure.
//
// The partition step can end with i == j, so the left part lo..j and the right part i..hi may
// share that entry, and the order in which the parts are sorted changes where equal scores end
// up. The left part is therefore always sorted before the right one, as the recursive procedure
// does; an explicit stack of pending ranges keeps that order without deep recursion.

#include <algorithm>
#include <span>
#include <thread>
#include <utility>
#include <vector>

namespace vantrel {

namespace ranked_sort {

// One partition step over lo..hi: the parts are lo..j and i..hi (returned as {j, i}).
template <typename Entry> std::pair<int, int> partition(std::span<Entry> entries, int lo, int hi) {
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
    return {j, i};
}

// Whether every entry of lo..hi has the same score.
template <typename Entry> bool allEqual(std::span<Entry> entries, int lo, int hi) {
    for (int k = lo + 1; k <= hi; ++k)
        if (entries[k].score != entries[lo].score)
            return false;
    return true;
}

// What the procedure does to a range of equal scores, without comparing them: each step swaps
// the range end for end (its middle entry stays) and goes on with both halves, which share the
// middle entry when the range is of odd length. Long runs of equal scores are common in a
// ranking (scores span 201 values), and this takes a fraction of the time.
template <typename Entry> void sortEqualRange(std::span<Entry> entries, int lo, int hi) {
    while (lo < hi) {
        std::reverse(entries.begin() + lo, entries.begin() + hi + 1);
        const int half = (hi - lo + 1) / 2;
        const bool odd = (hi - lo + 1) % 2 != 0;
        const int leftEnd = odd ? lo + half : lo + half - 1;
        const int rightStart = lo + half;
        sortEqualRange(entries, lo, leftEnd);
        lo = rightStart;
    }
}

template <typename Entry> void sortRange(std::span<Entry> entries, int lo, int hi) {
    struct Range {
        int lo;
        int hi;
    };
    std::vector<Range> pending{{lo, hi}};
    while (!pending.empty()) {
        const auto [l, h] = pending.back();
        pending.pop_back();
        if (allEqual(entries, l, h)) {
            sortEqualRange(entries, l, h);
            continue;
        }
        const auto [j, i] = partition(entries, l, h);
        // Pushed right first, so that l..j is taken (and finished) before i..h.
        if (i < h)
            pending.push_back({i, h});
        if (l < j)
            pending.push_back({l, j});
    }
}

// Ranges shorter than this are not worth a thread.
constexpr int kParallelEntries = 1 << 15;

// The same order on several threads: where a step leaves two parts that share no entry, they
// are sorted side by side; where they share one, the left is finished first, as above.
template <typename Entry>
void sortRangeOnThreads(std::span<Entry> entries, int lo, int hi, int threads, int depth) {
    if (threads < 2 || depth == 0 || hi - lo < kParallelEntries || allEqual(entries, lo, hi)) {
        sortRange(entries, lo, hi);
        return;
    }
    const auto [j, i] = partition(entries, lo, hi);
    if (i > j) {
        std::thread left([&, j = j] {
            if (lo < j)
                sortRangeOnThreads(entries, lo, j, threads / 2, depth - 1);
        });
        if (i < hi)
            sortRangeOnThreads(entries, i, hi, threads - threads / 2, depth - 1);
        left.join();
        return;
    }
    if (lo < j)
        sortRangeOnThreads(entries, lo, j, threads, depth - 1);
    if (i < hi)
        sortRangeOnThreads(entries, i, hi, threads, depth - 1);
}

} // namespace ranked_sort

// Sorts on up to `threads` threads; the order is the same for any number.
template <typename Entry> void SortRankedEntries(std::span<Entry> entries, int threads = 1) {
    if (entries.size() < 2)
        return;
    ranked_sort::sortRangeOnThreads(entries, 0, int(entries.size()) - 1, threads, 32);
}

} // namespace vantrel
