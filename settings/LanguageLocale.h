#pragma once
// The locale of the program's language: month and weekday names, date formats and Qt's own
// texts (standard buttons, file and colour dialogs, shortcut names such as "Strg") follow the
// language the user chose, not the system's.

#include <QLocale>
#include <QString>

namespace vantrel {

// The locale of a language folder's name, by the language's own name ("Deutsch", "Русский")
// or its English name: the system's locale where it is of that language (de_AT stays de_AT),
// else the language's main country. No name is English; a name of no language known to Qt is
// the system's locale.
QLocale LocaleOfLanguage(const QString& language, const QLocale& system = QLocale::system());

// Makes the language's locale the default and installs Qt's translations for it from Qt's
// translations folder in place of the previous ones (none for English). Returns whether
// translations for a non-English language were found.
bool UseLanguageLocale(const QString& language);

// A date picture (d, dd, MMM, MMMM, yy, yyyy, ...) as a reader of the locale's language writes
// the date: German puts a point after the day before a month name ("14. Dezember 2026"), and
// neither German nor Russian puts a comma between a month name and the year. Other languages
// take the picture as it is.
QString DatePictureForLocale(QString picture, const QLocale& locale = QLocale());

} // namespace vantrel
