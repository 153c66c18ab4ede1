#pragma once
// The history files never hold a message's plain text: its characters are rearranged by
// exchanging fixed pairs of positions that depend only on the text's length. The routine is
// its own inverse, so the same call stores and reads back.

#include <QString>

namespace vantrel::icq {

QString MessageScramble(const QString& text);

} // namespace vantrel::icq
