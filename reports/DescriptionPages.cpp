/*
 * Finds description pages on disk and decides what a page may link to or load. The functions share
 * one test: a file must exist and, with symbolic links resolved, lie below the Text folder. Links
 * and resources are first resolved against the current page, so relative addresses work.
 */
#include "DescriptionPages.h"

#include <QDir>
#include <QFileInfo>

namespace vantrel {

namespace {

bool isPlainName(const QString& name) {
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) &&
           !name.contains(QLatin1Char('\\')) && name != QLatin1String(".") &&
           name != QLatin1String("..");
}

// Whether path (a file) lies inside folder once links are resolved.
bool isInside(const QString& path, const QString& folder) {
    const QString file = QFileInfo(path).canonicalFilePath();
    QString root = QFileInfo(folder).canonicalFilePath();
    // A path that does not exist has an empty canonical form and counts as outside.
    if (file.isEmpty() || root.isEmpty())
        return false;
    // Without the closing slash, a file in /a/TextOld would pass as lying inside /a/Text.
    if (!root.endsWith(QLatin1Char('/')))
        root += QLatin1Char('/');
    return file.startsWith(root);
}

} // namespace

QString DescriptionPagePath(const QString& textFolder, const QString& language,
                            const QString& page) {
    if (!isPlainName(page))
        return {};
    // The requested language is tried first; if its name is not plain it is skipped and English
    // still gets its turn.
    for (const QString& folder : {language, QStringLiteral("English")}) {
        if (!isPlainName(folder))
            continue;
        const QString path = textFolder + folder + QLatin1Char('/') + page;
        if (QFileInfo(path).isFile() && isInside(path, textFolder))
            return path;
    }
    return {};
}

PageLink ClassifyPageLink(const QUrl& link, const QUrl& currentPage, const QString& textFolder) {
    const QUrl target = currentPage.resolved(link);
    const QString scheme = target.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        return {target.host().isEmpty() ? PageLinkAction::Refuse : PageLinkAction::OpenInBrowser,
                target};
    if (!target.isLocalFile())
        return {PageLinkAction::Refuse, target};
    // The local path leaves out the fragment, so an anchor is judged by its page's file and stays
    // in the target.
    const QString path = target.toLocalFile();
    if (QFileInfo(path).isFile() && isInside(path, textFolder))
        return {PageLinkAction::Navigate, target};
    return {PageLinkAction::Refuse, target};
}

QString PageResourcePath(const QUrl& name, const QUrl& currentPage, const QString& textFolder) {
    const QUrl target = currentPage.resolved(name);
    // Web addresses end here, so a page's pictures are not fetched from the network.
    if (!target.isLocalFile())
        return {};
    const QString path = target.toLocalFile();
    return QFileInfo(path).isFile() && isInside(path, textFolder) ? path : QString();
}

} // namespace vantrel
