// vantrel-cli compat: the compatibility scores of two people from birth dates and sexes.
#include "Command.h"
#include "CorrelationTables.h"
#include "InputLines.h"
#include "Json.h"
#include "TablesFolder.h"
#include "Ucompatibility.h"

using namespace vantrel;
using namespace vantrel::cli;

namespace {

// One side of a pair, as parsed from the command line or from a line of a batch.
struct Person {
    Date birth;
    bool male = false;
};

// "YYYY-MM-DD:M" or "YYYY-MM-DD:F" (either letter case).
bool parsePerson(const QString& text, Person& person) {
    // The last colon separates the date from the sex: "1990-05-17:m" gives "1990-05-17" and, after
    // upper-casing, "M". A text without a colon is refused at once.
    const qsizetype colon = text.lastIndexOf(QLatin1Char(':'));
    if (colon < 0)
        return false;
    const QString sex = text.mid(colon + 1).toUpper();
    if (sex != QLatin1String("M") && sex != QLatin1String("F"))
        return false;
    // The person is filled in before the date is checked, so after a false return its contents
    // must not be used. Both callers drop it in that case.
    person.birth = Date::fromIso(text.left(colon));
    person.male = sex == QLatin1String("M");
    return person.birth.isValid();
}

// The strict form of parsePerson for the command line: a badly formed value is a usage error that
// names the option.
Person personOption(const Arguments& args, const QString& name) {
    Person p;
    if (!parsePerson(args.required(name), p))
        throw UsageError(
            QStringLiteral("--%1 expects YYYY-MM-DD:M or YYYY-MM-DD:F").arg(name).toStdString());
    return p;
}

// The scores of one pair, or the error text.
std::optional<JsonObject> scoreObject(const Person& a, const Person& b,
                                      const CorrelationTables& tables, QString& error) {
    // Shared by the single and the batch mode, so both give the same keys. On failure the text is
    // in error and the caller decides whether to throw it or hand it on.
    const auto s = ScoreBirths(a.birth, a.male, b.birth, b.male, tables, &error);
    if (!s)
        return std::nullopt;
    // The summary is derived from the scores and the rating from the summary. A summary without a
    // rating gives null for both rating keys.
    const int32_t summary = SummaryScore(*s);
    const std::optional<int> rating = RatingOf(summary);
    JsonObject o;
    o.add(QStringLiteral("physical"), int(s->physical));
    o.add(QStringLiteral("emotional"), int(s->emotional));
    o.add(QStringLiteral("intellectual"), int(s->intellectual));
    o.add(QStringLiteral("zodiac"), int(s->zodiac));
    o.add(QStringLiteral("chinese"), int(s->chinese));
    o.add(QStringLiteral("element"), int(s->element));
    o.add(QStringLiteral("summary"), int(summary));
    o.add(QStringLiteral("rating"),
          rating ? Json::number(static_cast<long long>(*rating)) : Json::null());
    o.add(QStringLiteral("ratingText"), rating ? Json::string(RatingText(*rating)) : Json::null());
    return o;
}

// Scores one pair of people per input line. The callback returns an empty string once the line's
// object is printed, or otherwise the reason the line failed. The tables are captured by reference
// and are already loaded, so they are not read again for each line.
int runBatch(const CorrelationTables& tables) {
    return forEachInputLine([&tables](const QStringList& parts, const QString& line) {
        Person a, b;
        // The size is tested first, since parts[0] and parts[1] exist only when there are two
        // words.
        if (parts.size() != 2 || !parsePerson(parts[0], a) || !parsePerson(parts[1], b))
            return QStringLiteral("expected \"YYYY-MM-DD:M|F YYYY-MM-DD:M|F\", got %1")
                .arg(quoted(line));
        QString error;
        const auto o = scoreObject(a, b, tables, error);
        if (!o)
            return error;
        printLine(o->text());
        return QString();
    });
}

} // namespace

// Checks the options for the chosen mode, loads the correlation tables once, then either scores
// the lines from stdin or the one pair given.
static int runCompat(const QStringList& words) {
    const Arguments args(words, {.options = {QStringLiteral("first"), QStringLiteral("second"),
                                             QStringLiteral("tables")},
                                 .flags = {QStringLiteral("batch")}});
    const bool batch = args.flag(QStringLiteral("batch"));
    Person first, second;
    // Naming people together with --batch is refused instead of one source being silently ignored.
    if (batch && (args.option(QStringLiteral("first")) || args.option(QStringLiteral("second"))))
        throw UsageError("--batch reads the people from stdin, not from --first and --second");
    // The people are parsed before the tables are loaded, so a bad date is reported without
    // reading the folder. In batch mode first and second stay at their defaults and are not used.
    if (!batch) {
        first = personOption(args, QStringLiteral("first"));
        second = personOption(args, QStringLiteral("second"));
    }
    CorrelationTables tables;
    const Status status =
        LoadCorrelationTables(tablesFolder(args, QStringLiteral("tables")), tables);
    if (!status.ok())
        throw RefusedError(status.message().toStdString());
    if (batch)
        return runBatch(tables);
    QString error;
    const auto o = scoreObject(first, second, tables, error);
    if (!o)
        throw RefusedError(error.toStdString());
    printLine(o->text());
    return Success;
}

static CommandRegistration compatCommand(
    "compat",
    "compat --first YYYY-MM-DD:M|F --second YYYY-MM-DD:M|F [--tables DIR] | compat --batch "
    "[--tables DIR]  (lines \"YYYY-MM-DD:S YYYY-MM-DD:S\" on stdin)",
    runCompat);
