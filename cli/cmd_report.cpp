// vantrel-cli report: the HTML report of a base's favourites, byte for byte the page the
// report dialog writes with the same values.
#include "CodePageArgs.h"
#include "Command.h"
#include "CompatArgs.h"
#include "DateArgs.h"
#include "Json.h"

#include "Favourites.h"
#include "HtmlReport.h"
#include "LanguageLocale.h"
#include "Languages.h"
#include "ProgramFolderArgs.h"
#include "Uconstants.h"
#include "Uregistry.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>

using namespace vantrel;
using namespace vantrel::cli;

namespace {

// Without --cycles all three flags are on; once it is given, only the cycles it names are. The
// flags stand in the fixed order physical, emotional, intellectual, whatever order the user writes
// them in.
std::array<bool, 3> cyclesOption(const Arguments& args) {
    const auto text = args.option(QStringLiteral("cycles"));
    if (!text)
        return {true, true, true};
    std::array<bool, 3> cycles{false, false, false};
    static const char* names[3] = {"physical", "emotional", "intellectual"};
    // Each word is trimmed and compared without regard to case, and empty parts are skipped:
    // "emotional, Physical," sets flags 1 and 0 and gives {true, true, false}. Naming a cycle
    // twice changes nothing.
    for (const QString& word : text->split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool known = false;
        for (int c = 0; c < 3; ++c)
            if (word.trimmed().compare(QLatin1String(names[c]), Qt::CaseInsensitive) == 0)
                cycles[c] = known = true;
        // One unknown word fails the whole option. As a UsageError it makes main print this
        // command's usage line too, while a RefusedError prints its message alone.
        if (!known)
            throw UsageError(
                QStringLiteral("--cycles takes physical, emotional and intellectual, not %1")
                    .arg(quoted(word)));
    }
    return cycles;
}

// The options are checked first, then the language and the files are loaded, then the page is
// built and written. Each failure throws, so the JSON line is printed only after a written report.
int runReport(const QStringList& words) {
    const Arguments args(
        words,
        {.options = {QStringLiteral("base"), QStringLiteral("favourites"), QStringLiteral("start"),
                     QStringLiteral("days"), QStringLiteral("cycles"), QStringLiteral("every"),
                     QStringLiteral("header"), QStringLiteral("footer"), QStringLiteral("charset"),
                     QStringLiteral("out"), QStringLiteral("codepage")}});
    const QString base = args.required(QStringLiteral("base"));
    const QString out = args.required(QStringLiteral("out"));
    HtmlReportOptions options;
    options.start = dateOption(args, QStringLiteral("start"));
    // The field's own value is passed as the default, so an option left out keeps what
    // HtmlReportOptions starts with. The same holds for every, header, footer and charset.
    options.days = args.intOption(QStringLiteral("days"), options.days);
    options.every = args.intOption(QStringLiteral("every"), options.every);
    options.cycles = cyclesOption(args);
    options.header = args.option(QStringLiteral("header")).value_or(options.header);
    options.footer = args.option(QStringLiteral("footer")).value_or(options.footer);
    options.charset = args.option(QStringLiteral("charset")).value_or(options.charset);
    // Both bounds are themselves allowed. The check comes before any base or favourites file is
    // read.
    if (options.days < kReportMinDays || options.days > kReportMaxDays)
        throw RefusedError(QStringLiteral("--days takes %1 to %2, not %3")
                               .arg(kReportMinDays)
                               .arg(kReportMaxDays)
                               .arg(options.days));
    if (options.every < 1 || options.every > 1000)
        throw RefusedError(QStringLiteral("--every takes 1 to 1000, not %1").arg(options.every));

    // The cycle names of the language in force, as the window's report writes them.
    programFolder();
    TextTable texts;
    // This fills texts, so it has to run before the cycle names are taken from the table below.
    LoadLanguage(ReadStringSetting(setting::sLanguage), texts);
    // And its month names, as the window's report takes them from the language's locale.
    QLocale::setDefault(LocaleOfLanguage(ReadStringSetting(setting::sLanguage)));
    // The order must match the flags of cyclesOption, where index 0 is physical, 1 emotional and 2
    // intellectual.
    options.cycleNames = {texts.text(tx::Physical), texts.text(tx::Emotional),
                          texts.text(tx::Intellectual)};

    const ProfileTable table = loadBaseOption(args);
    const QFileInfo baseFile(base);
    // Without --favourites the file is looked for beside the base, not in the current folder: for
    // --base data/x the derived name is resolved against data.
    const QString favouritesFile = args.option(QStringLiteral("favourites"))
                                       .value_or(baseFile.dir().filePath(FavouritesFileNameOf(
                                           baseFile.fileName(), baseFile.path())));
    Favourites favourites(codePageOption(args));
    if (const Status loaded = favourites.load(favouritesFile); !loaded)
        throw RefusedError(loaded.message());
    // The favourites file gives only names; the profiles come from the base's table. If none
    // result, the command refuses here and leaves the output file alone.
    const QList<ReportProfile> profiles = ReportProfiles(table, favourites.names());
    if (profiles.isEmpty())
        throw RefusedError(
            QStringLiteral("Favorite list is empty: %1").arg(quoted(favouritesFile)));

    // The whole page is built in memory first, so a failure at this step happens before anything
    // is written to out.
    const Result<QByteArray> page = HtmlReportBytes(profiles, options);
    if (!page)
        throw RefusedError(page.status().message());
    if (const Status written = WriteHtmlReport(out, *page); !written)
        throw RefusedError(written.message());
    JsonObject o;
    o.add(QStringLiteral("file"), out);
    o.add(QStringLiteral("profiles"), int(profiles.size()));
    o.add(QStringLiteral("days"), options.days);
    // The size of the encoded page in bytes, which can differ from its number of characters.
    o.add(QStringLiteral("bytes"), Json::number(static_cast<long long>(page->size())));
    printLine(o.text());
    return Success;
}

} // namespace

// Constructing this static object registers the command, so main finds it by name without a list
// to maintain.
static CommandRegistration reportCommand(
    "report",
    "report --base FILE [--favourites FILE] --start YYYY-MM-DD [--days N]"
    " [--cycles physical,emotional,intellectual] [--every K] [--header TEXT] [--footer TEXT]"
    " [--charset NAME] [--codepage NAME] --out FILE",
    runReport);
