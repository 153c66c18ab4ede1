// vantrel-cli signs: the western sign, Chinese animal and element of a date, with their pages.
#include "Command.h"
#include "DateArgs.h"
#include "Json.h"
#include "Uzodiac.h"

using namespace vantrel;
using namespace vantrel::cli;

// All six fields come from one SignsOf result, so each page name belongs to the sign printed
// beside it. When there is no result, the command refuses with the text SignsOf put in error, and
// no JSON is printed.
static int runSigns(const QStringList& words) {
    const Arguments args(words, {.options = {QStringLiteral("date")}});
    const Date date = dateOption(args, QStringLiteral("date"));
    QString error;
    const auto signs = SignsOf(date, &error);
    if (!signs)
        throw RefusedError(error.toStdString());
    JsonObject o;
    o.add(QStringLiteral("zodiac"), signs->zodiac);
    o.add(QStringLiteral("animal"), signs->animal);
    o.add(QStringLiteral("element"), signs->element);
    o.add(QStringLiteral("zodiacPage"), ZodiacPageName(signs->zodiac));
    o.add(QStringLiteral("animalPage"), AnimalPageName(signs->animal));
    o.add(QStringLiteral("elementPage"), ElementPageName(signs->element));
    printLine(o.text());
    return Success;
}

static CommandRegistration signsCommand("signs", "signs --date YYYY-MM-DD", runSigns);
