// vantrel-cli chinese-years: the built-in table of Chinese New Year dates, one line a year.
#include "ChineseYearTable.h"
#include "Command.h"
#include "Json.h"

using namespace vantrel;
using namespace vantrel::cli;

static int runChineseYears(const QStringList& words) {
    const Arguments args(words, {});
    QList<Json> lines;
    lines.reserve(kChineseYearCount);
    for (const char* line : kChineseYearLines)
        lines << Json::string(QString::fromLatin1(line));
    printLine(Json::array(lines).text());
    return Success;
}

static CommandRegistration
    chineseYearsCommand("chinese-years",
                        "chinese-years  (the 1000 lines YYYY.MM.DD.AA.E of the new-year table)",
                        runChineseYears);
