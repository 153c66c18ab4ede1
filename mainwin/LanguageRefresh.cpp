#include "LanguageRefresh.h"

#include "ProductTitle.h"
#include "Uconstants.h"

namespace vantrel {

QString mainWindowCaption(const QString& profileName) {
    return QLatin1String(kProductTitle) + QStringLiteral(" - ") +
           Txt(QStringLiteral("Text.Profile")) + QStringLiteral(": ") + profileName;
}

} // namespace vantrel
