#include "CodePageArgs.h"

namespace vantrel::cli {

CodePage codePageOption(const Arguments& args) {
    const QString name = args.option(QStringLiteral("codepage"))
                             .value_or(QString::fromLatin1(CodePage::kDefaultName));
    QString error;
    const std::optional<CodePage> page = CodePage::find(name, &error);
    if (!page)
        throw UsageError(QStringLiteral("--codepage: %1").arg(error).toStdString());
    return *page;
}

} // namespace vantrel::cli
