// A source that reads a setting by a name written as text (and misspelt): the check must name
// that line and not the one that takes the generated name.
#include "Uregistry.h"

namespace vantrel {

int storedListRow() {
    const int typed = ReadIntSetting(QStringLiteral("nCombbo"));
    return typed + ReadIntSetting(setting::nCombo);
}

} // namespace vantrel
