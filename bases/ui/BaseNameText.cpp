/*
 * Turns a base-name check's result into display text through an intermediate phrase.
 */
#include "BaseNameText.h"

#include "Uconstants.h"

namespace vantrel {

QString baseNameRuleText(const BaseNameCheck& check) {
    return userText(baseNameProblemPhrase(check));
}

} // namespace vantrel
