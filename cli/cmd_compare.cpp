// vantrel-cli compare: two profiles of a base as the compare view shows them.
#include "Command.h"
#include "CompatArgs.h"
#include "Json.h"

#include "Comparison.h"
#include "Uzodiac.h"

using namespace vantrel;
using namespace vantrel::cli;

namespace {

// Compares two profiles of one base and prints their distance in days and years, scores and rating
// as one JSON object. runCompare resolves both names to table rows, personAt copies each row into
// a ComparisonPerson, and CompareProfiles computes the values. The births are tested one at a time
// before the comparison, so that a refusal can name the person concerned. All refusals are thrown
// before printing, so a failed run leaves no partial object.
ComparisonPerson personAt(const ProfileTable& table, int index) {
    ComparisonPerson p;
    p.name = table.nameAt(index);
    table.birthAt(index, p.birth, p.male);
    return p;
}

int runCompare(const QStringList& words) {
    const Arguments args(words,
                         {.options = {QStringLiteral("base"), QStringLiteral("first"),
                                      QStringLiteral("second"), QStringLiteral("date"),
                                      QStringLiteral("tables"), QStringLiteral("codepage")}});
    const QString file = args.required(QStringLiteral("base"));
    const QString firstName = args.required(QStringLiteral("first"));
    const QString secondName = args.required(QStringLiteral("second"));
    const Date today = todayOption(args);
    const ProfileTable table = loadBaseOption(args);
    const CorrelationTables tables = loadTablesOption(args);
    const ComparisonPerson first = personAt(table, profileIndex(table, firstName, file));
    const ComparisonPerson second = personAt(table, profileIndex(table, secondName, file));
    // A birth the signs do not cover: the profile is named with what that means.
    for (const ComparisonPerson* p : {&first, &second}) {
        QString error;
        // The first person is tested before the second, so when both births fail it is the first
        // who is named.
        if (!SignsOf(p->birth, &error))
            throw RefusedError(QStringLiteral("Profile \"%1\": %2 (%3)")
                                   .arg(p->name, SignYearsText(p->birth), error));
    }
    QString error;
    const std::optional<Comparison> c = CompareProfiles(first, second, today, tables, &error);
    if (!c)
        throw RefusedError(error.toStdString());
    // The box values use the same key names as the scores below, so they go into an object of
    // their own.
    JsonObject box;
    box.add(QStringLiteral("physical"), int(c->boxPhysical));
    box.add(QStringLiteral("emotional"), int(c->boxEmotional));
    box.add(QStringLiteral("intellectual"), int(c->boxIntellectual));
    JsonObject o;
    o.add(QStringLiteral("days"), int(c->days));
    // yearsText is already formatted, so it is passed on as text and not converted through a
    // floating-point number here.
    o.add(QStringLiteral("years"), Json::decimal(c->yearsText));
    o.add(QStringLiteral("box"), box.toJson());
    o.add(QStringLiteral("physical"), int(c->scores.physical));
    o.add(QStringLiteral("emotional"), int(c->scores.emotional));
    o.add(QStringLiteral("intellectual"), int(c->scores.intellectual));
    o.add(QStringLiteral("zodiac"), int(c->scores.zodiac));
    o.add(QStringLiteral("chinese"), int(c->scores.chinese));
    o.add(QStringLiteral("element"), int(c->scores.element));
    o.add(QStringLiteral("summary"), int(c->summary));
    // The rating is optional. Without one both rating keys are still written, as null, so a script
    // finds the same keys each time.
    o.add(QStringLiteral("rating"),
          c->rating ? Json::number(static_cast<long long>(*c->rating)) : Json::null());
    o.add(QStringLiteral("ratingText"),
          c->rating ? Json::string(RatingText(*c->rating)) : Json::null());
    o.add(QStringLiteral("caption"),
          CompareCaption(QStringLiteral("Profile"), first.name, second.name));
    printLine(o.text());
    return Success;
}

} // namespace

static CommandRegistration compareCommand(
    "compare",
    "compare --base FILE --first NAME --second NAME [--date YYYY-MM-DD] [--tables DIR]"
    " [--codepage NAME]",
    runCompare);
