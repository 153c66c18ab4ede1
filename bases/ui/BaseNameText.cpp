#include "BaseNameText.h"

#include "Uconstants.h"

namespace vantrel {

QString baseNameRuleText(const BaseNameCheck& check) {
    switch (check.rule) {
    case BaseNameRule::Fits:
        return {};
    case BaseNameRule::Empty:
        return Txt(tx::BaseNameEmpty);
    case BaseNameRule::TooLong:
        return Txt(tx::BaseNameTooLong).arg(kMaxBaseNameLength);
    case BaseNameRule::Character:
        return Txt(tx::BaseNameCannotContain).arg(check.subject);
    case BaseNameRule::ControlCharacter:
        return Txt(tx::BaseNameControlCharacters);
    case BaseNameRule::DotDot:
        return Txt(tx::BaseNameCannotContain).arg(QStringLiteral(".."));
    case BaseNameRule::TrailingDot:
        return Txt(tx::BaseNameTrailingDot);
    case BaseNameRule::Reserved:
        return Txt(tx::BaseNameReserved).arg(check.subject);
    case BaseNameRule::BlankAtEnds:
        return Txt(tx::BaseNameBlankAtEnds);
    }
    return {};
}

} // namespace vantrel
