#include "WidestName.h"

#include "ProfileTable.h"

#include <QFontMetrics>

#include <algorithm>
#include <array>
#include <vector>

namespace vantrel {

namespace {

// Names whose summed width comes this close to the widest sum are measured as text, where
// kerning and shaping may change the order.
constexpr double kReach = 0.9;
constexpr size_t kMostMeasured = 256;

} // namespace

int WidestNameWidth(const ProfileTable& table, const QFontMetrics& metrics) {
    std::array<int, 256> widths{};
    for (int byte = 0; byte < 256; ++byte)
        widths[size_t(byte)] =
            metrics.horizontalAdvance(QChar(table.codePage().toUnicode(uchar(byte))));
    auto summedWidth = [&](QByteArrayView name) {
        int sum = 0;
        for (char c : name)
            sum += widths[uchar(c)];
        return sum;
    };
    int widestSum = 0;
    table.forEachNameBytes(
        [&](int, QByteArrayView name) { widestSum = std::max(widestSum, summedWidth(name)); });
    // Only the names within reach are kept (summed width, position), in table order.
    std::vector<std::pair<int, int>> near;
    table.forEachNameBytes([&](int i, QByteArrayView name) {
        if (const int sum = summedWidth(name); sum >= widestSum * kReach)
            near.emplace_back(sum, i);
    });
    // They stand as a partition of all the names would leave them (those already among the
    // first near.size() positions in place, the others from the last back into the gaps), so
    // that equal sums are taken in the same order whatever the size of the base.
    std::vector<std::pair<int, int>> candidatesFirst(near.size());
    size_t front = 0;
    size_t back = near.size();
    for (size_t k = 0; k < near.size(); ++k)
        candidatesFirst[k] =
            front < near.size() && size_t(near[front].second) == k ? near[front++] : near[--back];
    const size_t candidates = std::min(candidatesFirst.size(), kMostMeasured);
    std::partial_sort(candidatesFirst.begin(), candidatesFirst.begin() + qsizetype(candidates),
                      candidatesFirst.end(),
                      [](const auto& a, const auto& b) { return a.first > b.first; });
    int widest = 0;
    for (size_t k = 0; k < candidates; ++k)
        widest =
            std::max(widest, metrics.horizontalAdvance(table.nameAt(candidatesFirst[k].second)));
    return widest;
}

} // namespace vantrel
