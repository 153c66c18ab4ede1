/*
 * Collects the values for one person on one day into a JSON object. Most of them follow from a
 * single number, the day count between birth and date; the moon day and the signs depend on the
 * date alone. Values are added one after another, with calculations left to the cycle, moon,
 * profile and zodiac functions.
 */
#include "DayReading.h"

#include "Ucycles.h"
#include "Umoon.h"
#include "Uprofile.h"
#include "Uzodiac.h"

namespace vantrel::cli {

// States other than green and red share the word "none", so the field always holds text.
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
    // Only these three cycles are tested for critical days, although the loop above reports a
    // value for each of kAllCycles. With no crossing the array is empty, not absent.
    for (CycleKind k : {CycleKind::Physical, CycleKind::Emotional, CycleKind::Intellectual})
        if (IsCritical(k, t))
            critical << Json::string(QString::fromLatin1(cycleKey(k)));
    o.add(QStringLiteral("critical"), Json::array(critical));
    o.add(QStringLiteral("band"), bandName(BandStateAt(t)));
    const Rgb c = DayColour(t);
    o.add(QStringLiteral("colour"), Json::intArray({c.r, c.g, c.b}));
    const int moonDay = MoonDayOf(DayNumber(date));
    o.add(QStringLiteral("moonDay"), moonDay);
    o.add(QStringLiteral("moonPage"), MoonPageName(moonDay));
    const QString hexagram = HexagramOf(t); // character 1 is the bottom line
    o.add(QStringLiteral("hexagram"), hexagram);
    // The page is looked up by the reversed string, while the hexagram field above keeps the order
    // with the bottom line first.
    o.add(QStringLiteral("hexagramPage"), HexagramPageName(ReversedHexagram(hexagram)));
    // The signs of the date itself; the Chinese ones are null outside the table's years.
    const std::optional<Signs> signs = SignsOf(date);
    // The zodiac sign needs only day and month, so it is given even when signs is empty and the
    // two fields below are null.
    o.add(QStringLiteral("zodiac"), ZodiacSignOf(date.day, date.month));
    o.add(QStringLiteral("animal"),
          signs ? Json::number(static_cast<long long>(signs->animal)) : Json::null());
    o.add(QStringLiteral("element"),
          signs ? Json::number(static_cast<long long>(signs->element)) : Json::null());
    return o;
}

} // namespace vantrel::cli
