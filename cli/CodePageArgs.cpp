#include "CodePageArgs.h"

namespace vantrel::cli {

CodePage codePageOption(const Arguments& args) {
    const QString name = args.option(QStringLiteral("codepage"))
                             .value_or(QString::fromLatin1(CodePage::kDefaultName));
    const Result<CodePage> page = CodePage::find(name);
    if (!page)
        throw UsageError(QStringLiteral("--codepage: %1").arg(page.message()).toStdString());
    return *page;
}

} // namespace vantrel::cli
