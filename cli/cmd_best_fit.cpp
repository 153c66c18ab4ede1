// vantrel-cli best-fit: a base ranked by compatibility with one of its profiles, in the order
// the best-fit window lists it.
#include "Command.h"
#include "CompatArgs.h"
#include "Json.h"

#include "BestFit.h"
#include "Uzodiac.h"

using namespace vantrel;
using namespace vantrel::cli;

namespace {

// "a,b" into words; an empty text is an empty list (no box checked).
QStringList listOption(const Arguments& args, const QString& name, const QStringList& fallback) {
    const auto text = args.option(name);
    // A missing option means every allowed word: without --sex both sexes are accepted, and
    // without --scores all six scores are switched on.
    if (!text)
        return fallback;
    // SkipEmptyParts turns "male,,female" into two words and an empty text into none. That differs
    // from a missing option: --sex with an empty value switches both sexes off.
    QStringList words = text->split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (QString& w : words) {
        w = w.trimmed().toLower();
        // The fallback doubles as the list of allowed words, so a new word must be added there to
        // be accepted. After trimming and lowering, " Male" passes as "male", while a part made
        // only of blanks becomes empty and is refused.
        if (!fallback.contains(w))
            throw UsageError(QStringLiteral("--%1: unknown value '%2' (takes %3)")
                                 .arg(name, w, fallback.join(QLatin1Char(',')))
                                 .toStdString());
    }
    return words;
}

// "MIN:MAX" within the given limits.
void rangeOption(const Arguments& args, const QString& name, int lowest, int highest, int& min,
                 int& max) {
    const auto text = args.option(name);
    if (!text)
        return;
    // Empty parts are kept here, so "20:" still gives two parts and its second one fails to parse.
    const QStringList parts = text->split(QLatin1Char(':'));
    bool okMin = false, okMax = false;
    // The count is tested before indexing; with one or three parts both flags stay false and the
    // check below refuses the text.
    const int a = parts.size() == 2 ? parts[0].toInt(&okMin) : 0;
    const int b = parts.size() == 2 ? parts[1].toInt(&okMax) : 0;
    if (!okMin || !okMax || a < lowest || b > highest)
        throw UsageError(QStringLiteral("--%1 takes MIN:MAX, whole numbers from %2 to %3")
                             .arg(name)
                             .arg(lowest)
                             .arg(highest)
                             .toStdString());
    // Written only once both ends have parsed and passed. Without the option the caller's values
    // stay as they were.
    min = a;
    max = b;
}

int runBestFit(const QStringList& words) {
    const Arguments args(
        words, {.options = {QStringLiteral("base"), QStringLiteral("profile"),
                            QStringLiteral("date"), QStringLiteral("sex"), QStringLiteral("scores"),
                            QStringLiteral("age"), QStringLiteral("range"),
                            QStringLiteral("tables"), QStringLiteral("codepage")}});
    const QString file = args.required(QStringLiteral("base"));
    const QString name = args.required(QStringLiteral("profile"));
    BestFitOptions options;
    options.date = todayOption(args);
    const QStringList sexes =
        listOption(args, QStringLiteral("sex"), {QStringLiteral("male"), QStringLiteral("female")});
    options.acceptMale = sexes.contains(QLatin1String("male"));
    options.acceptFemale = sexes.contains(QLatin1String("female"));
    const QStringList scores = listOption(args, QStringLiteral("scores"),
                                          {QStringLiteral("physical"), QStringLiteral("emotional"),
                                           QStringLiteral("intellectual"), QStringLiteral("zodiac"),
                                           QStringLiteral("chinese"), QStringLiteral("element")});
    options.physical = scores.contains(QLatin1String("physical"));
    options.emotional = scores.contains(QLatin1String("emotional"));
    options.intellectual = scores.contains(QLatin1String("intellectual"));
    options.zodiac = scores.contains(QLatin1String("zodiac"));
    options.chinese = scores.contains(QLatin1String("chinese"));
    options.element = scores.contains(QLatin1String("element"));
    rangeOption(args, QStringLiteral("age"), kBestFitMinAgeLimit, kBestFitMaxAgeLimit,
                options.minAge, options.maxAge);
    rangeOption(args, QStringLiteral("range"), -kBestFitScoreLimit, kBestFitScoreLimit,
                options.minScore, options.maxScore);

    // Loaded after the options above are parsed, so a bad --sex or --age is reported without
    // reading the base or the tables.
    const ProfileTable table = loadBaseOption(args);
    const CorrelationTables tables = loadTablesOption(args);
    const int selfIndex = profileIndex(table, name, file);
    // Candidate numbers and table rows serve as one index below: selfIndex picks from both, and
    // the ranked and skipped numbers go back to nameAt. The candidates must therefore stay in
    // table order with no row left out.
    const std::vector<BestFitCandidate> candidates = BestFitCandidatesOf(table);
    const BestFitResult result =
        RankBestFit(candidates[size_t(selfIndex)], candidates, options, tables);
    // Only a failure of the chosen profile ends the command, since nothing can be ranked without
    // it. Other people who fail are listed in result.skipped.
    if (result.failedCandidate == BestFitResult::kSelfFailed)
        throw RefusedError(QStringLiteral("Profile \"%1\": %2 (%3)")
                               .arg(table.nameAt(selfIndex),
                                    SignYearsText(candidates[size_t(selfIndex)].birth),
                                    result.error)
                               .toStdString());
    QList<Json> items;
    items.reserve(qsizetype(result.ranked.size()));
    // Ranks count from 1 in the order RankBestFit returned, so equal scores still get different
    // ranks.
    int rank = 0;
    for (const BestFitEntry& e : result.ranked) {
        JsonObject o;
        o.add(QStringLiteral("rank"), ++rank);
        o.add(QStringLiteral("name"), table.nameAt(e.candidate));
        o.add(QStringLiteral("score"), int(e.score));
        items << o.toJson();
    }
    // The people who could not be ranked follow, without rank or score.
    for (const int32_t candidate : result.skipped) {
        JsonObject o;
        // The null values keep the same keys in each item; the extra "skipped" key tells these
        // people apart.
        o.add(QStringLiteral("rank"), Json::null());
        o.add(QStringLiteral("name"), table.nameAt(candidate));
        o.add(QStringLiteral("score"), Json::null());
        o.add(QStringLiteral("skipped"),
              Json::string(SignYearsText(candidates[size_t(candidate)].birth)));
        items << o.toJson();
    }
    printLine(Json::array(items).text());
    return Success;
}

} // namespace

// The constructor of this static object hands over the name, the usage text and the handler. No
// other file can refer to anything here by name, so a linker may drop the file if it is packed
// into a static library.
static CommandRegistration bestFitCommand(
    "best-fit",
    "best-fit --base FILE --profile NAME [--date YYYY-MM-DD] [--sex male,female]"
    " [--scores physical,emotional,intellectual,zodiac,chinese,element] [--age MIN:MAX]"
    " [--range MIN:MAX] [--tables DIR] [--codepage NAME]",
    runBestFit);
