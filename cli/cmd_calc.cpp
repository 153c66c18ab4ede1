// vantrel-cli calc: the two-date calculator's figures for two dates.
#include "Command.h"
#include "DateArgs.h"
#include "Json.h"

#include "TwoDates.h"

using namespace vantrel;
using namespace vantrel::cli;

namespace {

// Shared by both dates, so "first" and "second" carry the same keys in the output.
Json jsonOf(const DateReading& r) {
    JsonObject o;
    o.add(QStringLiteral("moonDay"), r.moonDay);
    o.add(QStringLiteral("zodiac"), r.signs.zodiac);
    o.add(QStringLiteral("animal"), r.signs.animal);
    o.add(QStringLiteral("element"), r.signs.element);
    return o.toJson();
}

// Reads both dates, lets ReadTwoDates do the calculation and prints one object: the figures for
// the pair first, then a nested object for each date.
int runCalc(const QStringList& words) {
    const Arguments args(words, {.options = {QStringLiteral("first"), QStringLiteral("second")}});
    const Date first = dateOption(args, QStringLiteral("first"));
    const Date second = dateOption(args, QStringLiteral("second"));
    QString error;
    const std::optional<TwoDateReading> r = ReadTwoDates(first, second, &error);
    // An empty result means the calculator refused the dates, and its own error text becomes the
    // command's error. The fields below may be read just because this check has passed.
    if (!r)
        throw RefusedError(error.toStdString());
    JsonObject o;
    o.add(QStringLiteral("days"), int(r->days));
    // The years are passed on as the text the reading already holds, so no rounding or formatting
    // is done here.
    o.add(QStringLiteral("years"), Json::decimal(r->yearsText));
    o.add(QStringLiteral("physical"), r->physical);
    o.add(QStringLiteral("emotional"), r->emotional);
    o.add(QStringLiteral("intellectual"), r->intellectual);
    o.add(QStringLiteral("first"), jsonOf(r->first));
    o.add(QStringLiteral("second"), jsonOf(r->second));
    // Which dates were set back to the last one the calculator takes (empty when none).
    QList<Json> clamped;
    // The names go in by fixed order. If the second date alone was set back the list is
    // ["second"], and the key is written even when the list is empty, so a script can read it
    // without testing for it.
    if (r->first.clamped)
        clamped << Json::string(QStringLiteral("first"));
    if (r->second.clamped)
        clamped << Json::string(QStringLiteral("second"));
    o.add(QStringLiteral("clamped"), Json::array(clamped));
    printLine(o.text());
    return Success;
}

} // namespace

static CommandRegistration calcCommand(
    "calc",
    "calc --first YYYY-MM-DD --second YYYY-MM-DD  (dates of 2644 or later count as 2644-01-01)",
    runCalc);
