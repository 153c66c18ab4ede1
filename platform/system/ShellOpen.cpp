/*
 * Decides whether a link or a file may go to the desktop, and hands it over only on the verdict
 * Allowed. Each open function runs its check first and returns that verdict, not the desktop's
 * result.
 */
#include "ShellOpen.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace vantrel {

// The kinds of file the program writes and may show: reports, saved pictures, the help file.
static const QStringList& documentSuffixes() {
    static const QStringList suffixes{
        QStringLiteral("html"), QStringLiteral("htm"),  QStringLiteral("css"),
        QStringLiteral("txt"),  QStringLiteral("chm"),  QStringLiteral("pdf"),
        QStringLiteral("jpg"),  QStringLiteral("jpeg"), QStringLiteral("gif"),
        QStringLiteral("bmp"),  QStringLiteral("png")};
    return suffixes;
}

OpenCheck checkWebLink(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")) ||
        url.host().isEmpty())
        return OpenCheck::NotWebLink;
    return OpenCheck::Allowed;
}

OpenCheck checkOwnFile(const QString& path, const QString& ownFolder) {
    const QFileInfo file(path);
    if (!file.exists() || !file.isFile())
        return OpenCheck::Missing;
    // Canonical paths have links and ".." resolved, and are empty when the path does not exist.
    const QString folder = QFileInfo(ownFolder).canonicalFilePath();
    const QString target = file.canonicalFilePath();
    // The added slash keeps out neighbours with the same beginning: "/a/out2/x.txt" is not inside
    // "/a/out".
    if (folder.isEmpty() || !target.startsWith(folder + QLatin1Char('/')))
        return OpenCheck::NotInFolder;
    const QFileInfo resolved(target);
    // Judged on the resolved target, so a link named "x.txt" cannot disguise another kind of file.
    if (resolved.isExecutable() || !documentSuffixes().contains(resolved.suffix().toLower()))
        return OpenCheck::NotADocument;
    return OpenCheck::Allowed;
}

OpenCheck openWebLink(const QUrl& url) {
    const OpenCheck check = checkWebLink(url);
    if (check == OpenCheck::Allowed)
        QDesktopServices::openUrl(url);
    return check;
}

OpenCheck openOwnFile(const QString& path, const QString& ownFolder) {
    const OpenCheck check = checkOwnFile(path, ownFolder);
    if (check == OpenCheck::Allowed)
        QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).canonicalFilePath()));
    return check;
}

} // namespace vantrel
