// A source that writes text keys as text: one the text table lacks ("Exitt" for "Exit") and
// one it has. The check must name both, and not this comment's key of the table, "Text.Close".
#include "Uconstants.h"

namespace vantrel {

QString exitCaption() {
    return Txt(QStringLiteral("Text.Exitt")) + Txt(QStringLiteral("Text.Exit"));
}

} // namespace vantrel
