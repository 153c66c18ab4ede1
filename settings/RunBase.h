#pragma once
// A profile base opened for one run from anywhere on disk ("vantrel /path/Family.VTX").
// While it is set, its folder serves as the folder of the bases and its file name as the
// open base's name (sBaseName); a change of the base name during the run stays in memory,
// so the stored settings keep naming the user's own base for the next start. The file is
// read and saved in place: it is never copied into the program folder.

#include <QString>

namespace vantrel {

// Sets the base of this run from a path (made absolute here); an empty path clears it.
void SetRunBase(const QString& path);
bool HasRunBase();
// The run base's folder (ending in '/') and its current file name.
QString RunBaseFolder();
QString RunBaseName();
// A base of the same folder chosen during the run (Database Manager) replaces the name.
void SetRunBaseName(const QString& fileName);
// The folder of the bases for this run: the run base's folder, or the program folder's Data.
QString BasesFolder();

} // namespace vantrel
