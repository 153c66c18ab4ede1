/*
 * Keeps the folder and file name of one base for this run in a single shared state, which the
 * setters replace and BasesFolder() consults before falling back to the Data folder.
 */
#include "RunBase.h"

#include "ProgramFolder.h"

#include <QFileInfo>

namespace vantrel {

namespace {

struct RunBaseState {
    QString folder;
    QString name;
};

RunBaseState& state() {
    static RunBaseState s;
    return s;
}

} // namespace

void SetRunBase(const QString& path) {
    if (path.isEmpty()) {
        state() = {};
        return;
    }
    const QFileInfo file(path);
    QString folder = file.absolutePath();
    // A root folder already ends in a slash, so "/" must not become "//".
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    state() = {folder, file.fileName()};
}

bool HasRunBase() {
    return !state().folder.isEmpty();
}

QString RunBaseFolder() {
    return state().folder;
}

QString RunBaseName() {
    return state().name;
}

void SetRunBaseName(const QString& fileName) {
    state().name = fileName;
}

QString BasesFolder() {
    return HasRunBase() ? RunBaseFolder() : ProgramFolder::dataFolder();
}

} // namespace vantrel
