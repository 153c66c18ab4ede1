#pragma once
// The ICQ directory's country names in German and Russian. The directory and the cache files
// keep the English names; windows show a country in the program's language.

#include "IcqTables.h"

#include <QLocale>
#include <QString>

namespace vantrel::icq {

// The country's name in the language (German or Russian); the English name in any other
// language; empty for 0 and for a code the table does not know.
QString countryNameIn(quint16 code, QLocale::Language language);

} // namespace vantrel::icq
