#include "CodePageArgs.h"

namespace vantrel::cli {

CodePage codePageOption(const Arguments& args) {
    const std::optional<QString> given = args.option(QStringLiteral("codepage"));
    if (!given)
        return CodePage::defaultCodePage();
    // Exactly the Windows code pages the program offers, in any letter case: no other
    // converter, alias, padding or path-like name.
    const QStringList supported = CodePage::windowsCodePages();
    for (const QString& name : supported) {
        if (given->compare(name, Qt::CaseInsensitive) != 0)
            continue;
        const Result<CodePage> page = CodePage::find(name);
        if (page)
            return *page;
        throw RefusedError(QStringLiteral("--codepage %1: %2").arg(quoted(name), page.message()));
    }
    throw UsageError(QStringLiteral("--codepage takes one of %1, not %2")
                         .arg(supported.join(QStringLiteral(", ")), quoted(*given)));
}

} // namespace vantrel::cli
