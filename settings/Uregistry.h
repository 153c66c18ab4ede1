#pragma once
// The settings store: named values under the program's settings key (see RegistryKey.h).
// Every operation opens the key afresh; nothing is cached. A read of a value that does not
// exist stores and returns the value's missing-value default (0, true, "", or the string
// default the catalogue names). A value stored with a content that does not fit its kind reads
// as that default and is left as it is.

#include "Result.h"
#include "SecretText.h"
#include "SettingNames.h"

#include <QString>

namespace vantrel {

int ReadIntSetting(const QString& name);
bool ReadBoolSetting(const QString& name);
QString ReadStringSetting(const QString& name);
// Each write reports a failure with the system's reason (see RegistryKey.h); a failed write
// leaves the file as it was.
Status WriteIntSetting(const QString& name, int value);
Status WriteBoolSetting(const QString& name, bool value); // stored as 1 or 0
Status WriteStringSetting(const QString& name, const QString& value);

// Protected secrets: only sealed bytes are stored. A missing value, or one that cannot be
// opened with this user's key, reads as "" (and is not an error). WriteSecretSetting fails,
// and stores nothing, when no key could be had.
QString ReadSecretSetting(const QString& name);
// The same, opened straight into guarded memory (SecretText.h).
SecretText ReadSecretText(const QString& name);
Status WriteSecretSetting(const QString& name, const QString& text);

// The open base's file name (sBaseName) and its favourites file name: the base name without
// its four-character extension, plus ".fav" ("Family.VTX" -> "Family.fav"; a name of four
// characters or fewer gives ".fav"). While a base opened for the run is set (RunBase.h), that
// base's name is the open base's name and writing sBaseName changes it in memory only.
QString CurrentBaseName();
// sBaseName when it passes the rule of the names typed in the dialogs (BaseNames.h): a plain
// file name that cannot reach outside the data folder. Every path to the open base and its
// favourites is built from this; the failure names the stored text and its problem.
Result<QString> CheckedBaseName();
// The favourites file name of CheckedBaseName(); empty when the stored name is refused.
// With a folder, the name an older version gave the file ("Fa.fav" for "Family") where only
// that one exists in the folder.
QString FavouritesFileName(const QString& folder = {});
QString FavouritesFileNameOf(const QString& baseName, const QString& folder = {});

// The messages of the windows, in the user's language, followed by the failure's own text
// (which names the file and the system's reason).
QString SettingsNotSavedText(const Status& failure);
QString SettingsDamagedText(const Status& damage);

} // namespace vantrel
