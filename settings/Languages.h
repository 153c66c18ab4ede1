#pragma once
// Languages: a folder in "Text/" named after the language, holding its lang.ini (one section
// of the same name), with the flag picture "<language>.BMP" beside the folder. The flag makes
// a language selectable.

#include "Result.h"
#include "Uconstants.h"

#include <QObject>
#include <QString>
#include <QStringList>

namespace vantrel {

// The selectable languages: one per flag picture in the text folder, by name.
QStringList AvailableLanguages(const QString& textFolder);
QStringList AvailableLanguages(); // in the program folder
QString LanguageFlagFile(const QString& language);
QString LanguageFile(const QString& language); // its lang.ini

// A language name is a plain folder name; anything else (separators, "..") names no language.
bool IsLanguageName(const QString& language);

// Loads the texts of the language into the table (all defaults for "" or an unknown
// language), reading files without a UTF-8 mark in the code page of sCodePage.
TextTable::LoadResult LoadLanguage(const QString& language,
                                   TextTable& table = TextTable::instance());

// The user picked a language: load it, remember it in sLanguage and LanguageName, and tell
// the windows (languageEvents().languageChanged) so they push the new texts. The language is in
// force for the run even when it could not be stored; the failure is returned.
Status ChooseLanguage(const QString& language);

// The 29 sign names the main window's sign pictures take their hints from: the 12 Chinese
// animals (Rat first), the 5 elements (Metal first) and the 12 zodiac signs (Capricorn first).
// A zodiac sign t (1..12) is entry 16 + t, an animal t entry t - 1, an element t entry 11 + t.
QStringList SignHintNames(const TextTable& table = TextTable::instance());

class LanguageEvents : public QObject {
    Q_OBJECT
signals:
    void languageChanged(const QString& language);
};
LanguageEvents& languageEvents();

} // namespace vantrel
