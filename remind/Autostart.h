#pragma once
// Starting with the desktop session: a desktop-entry file in the user's XDG autostart folder
// ($XDG_CONFIG_HOME/autostart, ~/.config/autostart by default) that starts the program in the
// tray ("vantrel --tray"). Written and removed by the Preferences only; nothing is installed
// that starts by itself.

#include "Result.h"

#include <QByteArray>
#include <QString>

namespace vantrel {

QString autostartFilePath();
bool autostartEnabled(); // the file is there

// The entry that starts `program` (an absolute path) with --tray.
QByteArray autostartEntry(const QString& program);
// Writes the entry (replacing the file atomically) or removes the file.
Status setAutostart(bool on, const QString& program);

} // namespace vantrel
