#include "IcqStatus.h"

#include "Uconstants.h"

namespace vantrel::icq {

namespace {
struct StatusShown {
    quint32 value;
    int image;
    TextKey key;
};
constexpr StatusShown kShown[] = {
    {0, 0, tx::Online},      {32, 3, tx::Freeforchat}, {1, 1, tx::Away},
    {5, 4, tx::NA},          {17, 5, tx::Occupied},    {19, 2, tx::DND},
    {256, 6, tx::Invisible}, {48, 7, tx::Offline},     {64, 8, tx::Authorize}};

const StatusShown* shown(quint32 status) {
    // Whole values are compared, not single bits: 65568 is cut to 32 and gives image 3, while 33
    // has no row and falls back to image 7.
    for (const StatusShown& s : kShown)
        if (s.value == (status & 0xFFFF))
            return &s;
    return nullptr;
}
} // namespace

int StatusImageIndex(quint32 status) {
    const StatusShown* s = shown(status);
    return s ? s->image : 7;
}

QString StatusTextKey(quint32 status) {
    const StatusShown* s = shown(status);
    return (s ? s->key : tx::Offline).toString();
}

QString StatusText(quint32 status) {
    return Txt(StatusTextKey(status));
}

} // namespace vantrel::icq
