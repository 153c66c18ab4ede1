/*
 * Plays a file of the sound folder by its bare name, refusing empty names, path separators of
 * either style and a leading dot, so that "../x.wav" never becomes a path.
 */
#include "SoundEffects.h"

#include "CurrentSettings.h"
#include "ProgramFolder.h"
#include "SoundPlayer.h"

#include <QFileInfo>

namespace vantrel {

bool PlaySoundEffect(const QString& fileName) {
    if (!currentSettings().bSoundEffects || fileName.isEmpty() ||
        fileName.contains(QLatin1Char('/')) || fileName.contains(QLatin1Char('\\')) ||
        fileName.startsWith(QLatin1Char('.')))
        return false;
    const QString path = ProgramFolder::soundFolder() + fileName;
    if (!QFileInfo(path).isFile())
        return false;
    SoundPlayer::instance().play(path);
    return true;
}

} // namespace vantrel
