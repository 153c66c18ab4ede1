#pragma once
// Base names. A profile base is the file "Data/" + name + ".VTX" and its favourites file
// "Data/" + name + ".fav", so a name the user types becomes part of a path. Only names that are
// a plain file name on every system the program runs on are let through: nothing can reach
// outside the data folder, and a base made here can be copied to Windows.

#include <QString>

namespace vantrel {

inline constexpr const char* kBaseExtension = ".VTX";
inline constexpr int kMaxBaseNameLength = 120;

// Why the typed name (without extension, surrounding blanks ignored) cannot name a base, or an
// empty string when it can. Refused: an empty name, path separators, "..", control
// characters, the characters < > : " | ? *, a trailing dot, the device names Windows reserves
// (CON, NUL, COM1 ...) and names longer than kMaxBaseNameLength characters.
QString baseNameProblem(const QString& name);

// The same check for a base file name such as "Family.VTX": its name without the ".VTX"
// extension (any letter case) is checked.
QString baseFileNameProblem(const QString& fileName);

// "Family" -> "Family.VTX" (surrounding blanks removed).
QString baseFileNameOf(const QString& name);

} // namespace vantrel
