#pragma once
// The three languages the program ships, copied from the source tree into a test's program
// folder, so that window tests can run in each of them.

#include "ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTest>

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

// One row a shipped language and window, named "language/window", for a test with the columns
// language and window.
inline void addLanguageWindowRows(const QStringList& windows) {
    for (const char* language : kShippedLanguages)
        for (const QString& window : windows)
            QTest::newRow(qPrintable(QString::fromUtf8(language) + QLatin1Char('/') + window))
                << QString::fromUtf8(language) << window;
}

} // namespace vantrel::testing
