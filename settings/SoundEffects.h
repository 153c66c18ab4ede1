#pragma once
// Sound effects: a WAV file of the program folder's "Sound/" folder, played without waiting
// when sound effects are switched on (bSoundEffects in the settings in force).

#include <QString>

namespace vantrel {

// Starts the sound and returns true, or does nothing and returns false: sound effects off, no
// such file, or a name that is not a plain file name. A missing audio device is not an error.
bool PlaySoundEffect(const QString& fileName);

} // namespace vantrel
