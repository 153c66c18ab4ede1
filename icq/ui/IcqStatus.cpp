/*
 * Maps an ICQ status number to its image and text key through one table, with offline as the
 * answer for a value the table lacks.
 */
#include "IcqStatus.h"

#include "Uconstants.h"

namespace vantrel::icq {

namespace {
struct StatusShown {
    quint32 value;
    int image;
    const char* key;
};
constexpr StatusShown kShown[] = {
    {0, 0, "Text.Online"},      {32, 3, "Text.Freeforchat"}, {1, 1, "Text.Away"},
    {5, 4, "Text.NA"},          {17, 5, "Text.Occupied"},    {19, 2, "Text.DND"},
    {256, 6, "Text.Invisible"}, {48, 7, "Text.Offline"},     {64, 8, "Text.Authorize"}};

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
    return QLatin1String(s ? s->key : "Text.Offline");
}

QString StatusText(quint32 status) {
    return Txt(StatusTextKey(status));
}

} // namespace vantrel::icq
