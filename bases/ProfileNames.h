#pragma once
// The rule every profile name passes where it enters (the profile dialogs, the command line,
// CSV import, favourites): no control characters. A line feed in a name would split the
// favourites file's line and show a name that is not in the base; a backspace, NUL or escape
// would garble every list and message that shows it.

#include "Phrase.h"

#include <QString>
#include <QStringView>

namespace vantrel {

// Why name cannot be a profile name, or an empty string: refused are the C0 controls (NUL,
// backspace, tab, line feed, carriage return, escape ...), DEL and the C1 controls.
Phrase profileNameProblem(QStringView name);

// Text for a message, in double quotes on one line, with each control character written as
// an escape (\n, \r, \t, \0 or \xHH / \uHHHH) so the message shows what was typed.
QString quotedForMessage(QStringView text);

bool isControlCharacter(char16_t c);

} // namespace vantrel
