#include "IcqCodePage.h"

#include "Uregistry.h"

namespace vantrel::icq {

CodePage icqCodePage() {
    const QString name = ReadStringSetting(setting::sCodePage);
    for (const QString& supported : CodePage::windowsCodePages())
        if (name.compare(supported, Qt::CaseInsensitive) == 0)
            if (Result<CodePage> page = CodePage::find(supported))
                return *page;
    return CodePage::defaultCodePage();
}

} // namespace vantrel::icq
