#include "MessageScramble.h"

#include <utility>

namespace vantrel::icq {

// Position i is exchanged with its mirror n - 1 - i for every even i in the first half; the
// pairs are disjoint, which makes the routine its own inverse.
QString MessageScramble(const QString& text) {
    QString out = text;
    const qsizetype n = out.size();
    for (qsizetype i = 0; i < n / 2; i += 2)
        std::swap(out[i], out[n - 1 - i]);
    return out;
}

} // namespace vantrel::icq
