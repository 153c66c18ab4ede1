#pragma once
// The program's user guide: HTML pages in the program folder, one folder per language,
// "Help/<language>/index.html" beside "Help/guide.css". Help opens the guide of the language
// in force in the desktop's browser, or the English guide when that language has none.

#include <QString>

class QWidget;

namespace vantrel {

// The guide's first page for a language, or an empty text when no guide is installed.
QString UserGuidePage(const QString& programFolder, const QString& language);

// Opens the guide through the shell-open rule (files of the program folder only); says so in a
// message box when no guide is installed.
void OpenUserGuide(QWidget* parent);

} // namespace vantrel
