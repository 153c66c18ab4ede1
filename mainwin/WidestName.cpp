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
    std::vector<std::pair<int, int>> sums(size_t(table.count())); // (summed width, position)
    int widestSum = 0;
    for (int i = 0; i < table.count(); ++i) {
        int sum = 0;
        for (char c : table.nameBytesAt(i))
            sum += widths[uchar(c)];
        sums[size_t(i)] = {sum, i};
        widestSum = std::max(widestSum, sum);
    }
    const auto outOfReach = std::partition(sums.begin(), sums.end(), [&](const auto& entry) {
        return entry.first >= widestSum * kReach;
    });
    const size_t candidates = std::min(size_t(outOfReach - sums.begin()), kMostMeasured);
    std::partial_sort(sums.begin(), sums.begin() + qsizetype(candidates), outOfReach,
                      [](const auto& a, const auto& b) { return a.first > b.first; });
    int widest = 0;
    for (size_t k = 0; k < candidates; ++k)
        widest = std::max(widest, metrics.horizontalAdvance(table.nameAt(sums[k].second)));
    return widest;
}

} // namespace vantrel
