#pragma once
// The legacy code page that goes with a locale's language, as the older files of users of that
// language were written: windows-1251 for Russian, windows-1250 for Central European
// languages, windows-1252 for Western European ones, and so on. It seeds sCodePage on the
// first start; the profile bases are then read and written in sCodePage.

#include <QLocale>
#include <QString>

namespace vantrel {

// "windows-1251", "windows-1252", ...; windows-1252 for a language without a legacy code page.
QString codePageNameForLocale(const QLocale& locale);

} // namespace vantrel
