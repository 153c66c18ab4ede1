#pragma once
// Base names. A profile base is the file "Data/" + name + ".VTX" and its favourites file
// "Data/" + name + ".fav", so a name the user types becomes part of a path. Only names that are
// a plain file name on every system the program runs on are let through: nothing can reach
// outside the data folder, and a base made here can be copied to Windows.

#include "Phrase.h"

#include <QString>

namespace vantrel {

inline constexpr const char* kBaseExtension = ".VTX";
inline constexpr int kMaxBaseNameLength = 120;

// The rule a name breaks, for the window to word in the user's language; subject is the
// character (as typed) or the reserved name the rule is about.
enum class BaseNameRule {
    Fits,
    Empty,
    TooLong,   // more than kMaxBaseNameLength characters
    Character, // one of / \ < > : " | ? * (in subject)
    ControlCharacter,
    DotDot,
    TrailingDot,
    Reserved,    // a device name Windows reserves (subject: the name)
    BlankAtEnds, // a file name with blanks around its name
};

struct BaseNameCheck {
    BaseNameRule rule = BaseNameRule::Fits;
    QString subject;
    bool fits() const { return rule == BaseNameRule::Fits; }
};

BaseNameCheck checkBaseName(const QString& name);
BaseNameCheck checkBaseFileName(const QString& fileName);

// The broken rule, for a window to say in the user's language; empty when the name fits.
Phrase baseNameProblemPhrase(const BaseNameCheck& check);
// Its English wording (the command line's and the logs').
QString baseNameProblemText(const BaseNameCheck& check);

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
