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
#include <condition_variable>
#include <mutex>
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

// The same order on several threads. Parts that share no entry may be sorted in any order, so
// a step that leaves two such parts hands the right one to whichever thread is free and goes on
// with the left; where the parts share an entry, the left one (with all it handed out) is
// finished before the right, as above. A thread waiting for handed-out parts sorts others.
template <typename Entry> class SharedSort {
public:
    explicit SharedSort(std::span<Entry> entries) : m_entries(entries) {}

    // Sorts lo..hi on the calling thread and threads - 1 more.
    void run(int lo, int hi, int threads) {
        std::vector<std::thread> helpers;
        for (int t = 1; t < threads; ++t)
            helpers.emplace_back([this] { help(); });
        Group all;
        sort(lo, hi, all);
        waitFor(all);
        {
            std::lock_guard lock(m_mutex);
            m_closed = true;
        }
        m_changed.notify_all();
        for (std::thread& helper : helpers)
            helper.join();
    }

private:
    struct Group {
        int pending = 0; // handed-out parts not yet sorted; guarded by m_mutex
    };
    struct Part {
        int lo;
        int hi;
        Group* group;
    };

    void sort(int lo, int hi, Group& group) {
        while (lo < hi) {
            if (hi - lo < kParallelEntries || allEqual(m_entries, lo, hi)) {
                sortRange(m_entries, lo, hi);
                return;
            }
            const auto [j, i] = partition(m_entries, lo, hi);
            if (i > j) {
                if (i < hi)
                    handOut({i, hi, &group});
                hi = j;
                continue;
            }
            if (lo < j) {
                Group left;
                sort(lo, j, left);
                waitFor(left);
            }
            lo = i;
        }
    }

    void handOut(const Part& part) {
        {
            std::lock_guard lock(m_mutex);
            ++part.group->pending;
            m_parts.push_back(part);
        }
        m_changed.notify_all();
    }

    void sortPart(const Part& part) {
        sort(part.lo, part.hi, *part.group);
        {
            std::lock_guard lock(m_mutex);
            --part.group->pending;
        }
        m_changed.notify_all();
    }

    void waitFor(Group& group) {
        std::unique_lock lock(m_mutex);
        while (group.pending > 0) {
            if (m_parts.empty()) {
                m_changed.wait(lock);
                continue;
            }
            const Part part = m_parts.back();
            m_parts.pop_back();
            lock.unlock();
            sortPart(part);
            lock.lock();
        }
    }

    void help() {
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_changed.wait(lock, [this] { return m_closed || !m_parts.empty(); });
            if (m_parts.empty())
                return; // closed
            const Part part = m_parts.back();
            m_parts.pop_back();
            lock.unlock();
            sortPart(part);
            lock.lock();
        }
    }

    std::span<Entry> m_entries;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<Part> m_parts;
    bool m_closed = false;
};

} // namespace ranked_sort

// Sorts on up to `threads` threads; the order is the same for any number.
template <typename Entry> void SortRankedEntries(std::span<Entry> entries, int threads = 1) {
    if (entries.size() < 2)
        return;
    if (threads < 2 || int(entries.size()) < ranked_sort::kParallelEntries) {
        ranked_sort::sortRange(entries, 0, int(entries.size()) - 1);
        return;
    }
    ranked_sort::SharedSort<Entry>(entries).run(0, int(entries.size()) - 1, threads);
}

} // namespace vantrel
