// A source with a key the text table lacks ("Exitt" for "Exit") beside one it has: the check of
// the written keys must name the first and only it.
#include "Uconstants.h"

namespace vantrel {

QString exitCaption() {
    return Txt(QStringLiteral("Text.Exitt")) + Txt(QStringLiteral("Text.Exit"));
}

} // namespace vantrel
