#pragma once
// The base-name rules worded in the program's language, for the base windows (the storage layer
// says which rule a name breaks; the command line keeps its English wording).

#include "BaseNames.h"

#include <QString>

namespace vantrel {

// Empty when the name fits.
QString baseNameRuleText(const BaseNameCheck& check);

} // namespace vantrel
