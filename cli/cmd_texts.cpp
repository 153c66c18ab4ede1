// vantrel-cli texts: the interface texts in force, key to text in table order, for the stored
// language or the one asked for.
#include "Command.h"
#include "Json.h"
#include "ProgramFolderArgs.h"

#include "Languages.h"
#include "ProgramFolder.h"
#include "Uregistry.h"

#include <QFileInfo>

using namespace vantrel;
using namespace vantrel::cli;

static int runTexts(const QStringList& words) {
    const Arguments args(
        words, {.options = {QStringLiteral("language"), QStringLiteral("program-folder")}});
    // The folder is settled first, because the language check below looks inside
    // ProgramFolder::textFolder().
    const ProgramFolder::Choice folder = ProgramFolder::resolve(programFolderOf(args));
    if (!folder.ok())
        throw RefusedError(folder.error.toStdString());

    QString language;
    if (const auto asked = args.option(QStringLiteral("language"))) {
        language = *asked;
        // The name is tested before it is joined to a path, and && stops there if it fails. After
        // that either a text folder or a flag file is enough for the language to count as known.
        const bool known = IsLanguageName(language) &&
                           (QFileInfo(ProgramFolder::textFolder() + language).isDir() ||
                            QFileInfo::exists(LanguageFlagFile(language)));
        if (!known)
            throw RefusedError(QStringLiteral("No language %1 in %2")
                                   .arg(quoted(language), quoted(ProgramFolder::textFolder())));
    } else {
        // With no --language the stored setting decides, and the check above does not apply to it.
        language = ReadStringSetting(setting::sLanguage);
    }

    TextTable table;
    LoadLanguage(language, table);
    JsonObject out;
    // Key and text are read with the same index, which keeps each pair together.
    for (qsizetype i = 0; i < TextTable::kSize; ++i)
        out.add(TextTable::keyAt(i), table.textAt(i));
    printLine(out.text());
    return Success;
}

static CommandRegistration textsCommand("texts", "texts [--language NAME] [--program-folder DIR]",
                                        runTexts);
