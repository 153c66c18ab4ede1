/*
 * Finds the selectable languages, loads their texts and switches the program from one to another.
 * A language's name doubles as a file name: it gives the flag picture, the folder of lang.ini and
 * the section read from it. ChooseLanguage() runs the whole switch and ends with a signal to the
 * windows.
 */
#include "Languages.h"

#include "LanguageLocale.h"

#include "CurrentSettings.h"
#include "ProgramFolder.h"
#include "Uregistry.h"

#include <QDir>

namespace vantrel {

QStringList AvailableLanguages(const QString& textFolder) {
    QStringList languages;
    const QFileInfoList flags =
        QDir(textFolder).entryInfoList({QStringLiteral("*.bmp")}, QDir::Files, QDir::Name);
    for (const QFileInfo& flag : flags) {
        const QString name = flag.fileName().chopped(4);
        if (IsLanguageName(name))
            languages << name;
    }
    return languages;
}

QStringList AvailableLanguages() {
    return AvailableLanguages(ProgramFolder::textFolder());
}

QString LanguageFlagFile(const QString& language) {
    return ProgramFolder::textFolder() + language + QStringLiteral(".BMP");
}

QString LanguageFile(const QString& language) {
    return ProgramFolder::textFolder() + language + QStringLiteral("/lang.ini");
}

// Keeps the paths built from a name directly under the text folder; ".." would otherwise lead to
// the lang.ini of the folder above.
bool IsLanguageName(const QString& language) {
    return !language.isEmpty() && language != QLatin1String(".") &&
           language != QLatin1String("..") && !language.contains(QLatin1Char('/')) &&
           !language.contains(QLatin1Char('\\')) && !language.contains(QChar(0));
}

TextTable::LoadResult LoadLanguage(const QString& language, TextTable& table) {
    if (!IsLanguageName(language)) {
        table.resetToDefaults();
        return {};
    }
    const QByteArray codePage = ReadStringSetting(setting::sCodePage).toLatin1();
    return table.load(LanguageFile(language), language, codePage);
}

Status ChooseLanguage(const QString& language) {
    // The order matters: locale, texts and LanguageName are all in place before the signal, so a
    // receiver that asks for any of them gets the new language. The returned status covers only
    // the storing of the name, not the loading of texts.
    UseLanguageLocale(language);
    LoadLanguage(language);
    const Status stored = WriteStringSetting(setting::sLanguage, language);
    currentSettings().LanguageName = language;
    emit languageEvents().languageChanged(language);
    return stored;
}

QStringList SignHintNames(const TextTable& table) {
    // The animals, elements and signs stand next to one another in the table.
    const qsizetype first = TextTable::indexOf(tx::Rat.toString());
    QStringList names;
    for (qsizetype i = 0; i < 29; ++i)
        names << table.textAt(first + i);
    return names;
}

LanguageEvents& languageEvents() {
    static LanguageEvents events;
    return events;
}

} // namespace vantrel
