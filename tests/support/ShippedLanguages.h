#pragma once
// The three languages the program ships, copied from the source tree into a test's program
// folder, so that window tests can run in each of them.

#include "ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QString>

namespace vantrel::testing {

inline const char* const kShippedLanguages[] = {"English", "Deutsch", "Русский"};

// Copies the language's folder text and flag picture into the current program folder.
inline void installLanguage(const QString& language) {
    const QString source = QStringLiteral(VANTREL_SOURCE_DIR "/data/Text/");
    QDir(ProgramFolder::current()).mkpath(QStringLiteral("Text/") + language);
    QFile::copy(source + language + QStringLiteral(".BMP"),
                ProgramFolder::textFolder() + language + QStringLiteral(".BMP"));
    QFile::copy(source + language + QStringLiteral("/lang.ini"),
                ProgramFolder::textFolder() + language + QStringLiteral("/lang.ini"));
}

} // namespace vantrel::testing
