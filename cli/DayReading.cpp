#include "DayReading.h"

#include "Ucycles.h"
#include "Uprofile.h"

namespace vantrel::cli {

static const char* bandName(BandState b) {
    switch (b) {
    case BandState::Green:
        return "green";
    case BandState::Red:
        return "red";
    default:
        return "none";
    }
}

JsonObject dayReading(const Date& birth, const Date& date) {
    const int32_t t = DayCountBetween(birth, date);
    JsonObject o;
    o.add(QStringLiteral("dayCount"), int(t));
    o.add(QStringLiteral("age"), FormatAge(AgeInYearsOf(t)));
    for (CycleKind k : kAllCycles)
        o.add(QString::fromLatin1(cycleKey(k)), CycleDisplayValue(k, t));
    QList<Json> critical;
    for (CycleKind k : {CycleKind::Physical, CycleKind::Emotional, CycleKind::Intellectual})
        if (IsCritical(k, t))
            critical << Json::string(QString::fromLatin1(cycleKey(k)));
    o.add(QStringLiteral("critical"), Json::array(critical));
    o.add(QStringLiteral("band"), bandName(BandStateAt(t)));
    const Rgb c = DayColour(t);
    o.add(QStringLiteral("colour"), Json::intArray({c.r, c.g, c.b}));
    return o;
}

} // namespace vantrel::cli
