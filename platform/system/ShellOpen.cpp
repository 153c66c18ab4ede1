/*
 * Decides whether a link or file may go to the desktop's open action, and passes on only what is
 * allowed. Each open function runs its check and gives the verdict to openChecked, which calls
 * QDesktopServices for Allowed alone and turns a failed start into NotOpened.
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
    // The added slash keeps a sibling out: without it /data/own would also match /data/own2/a.txt.
    if (folder.isEmpty() || !target.startsWith(folder + QLatin1Char('/')))
        return OpenCheck::NotInFolder;
    const QFileInfo resolved(target);
    // Rights and suffix are those of the resolved target, so a link named a.txt that leads to
    // run.sh is judged as "sh".
    if (resolved.isExecutable() || !documentSuffixes().contains(resolved.suffix().toLower()))
        return OpenCheck::NotADocument;
    return OpenCheck::Allowed;
}

OpenCheck checkMailLink(const QUrl& url) {
    // A query would carry a subject or body, as in "?subject=x". The enum has no verdict of its
    // own for mail, so a refusal is NotWebLink here too.
    if (!url.isValid() || url.scheme().toLower() != QLatin1String("mailto") || url.hasQuery() ||
        url.path().isEmpty())
        return OpenCheck::NotWebLink;
    return OpenCheck::Allowed;
}

static OpenCheck openChecked(OpenCheck check, const QUrl& url) {
    if (check == OpenCheck::Allowed && !QDesktopServices::openUrl(url))
        return OpenCheck::NotOpened;
    return check;
}

OpenCheck openWebLink(const QUrl& url) {
    return openChecked(checkWebLink(url), url);
}

OpenCheck openOwnFile(const QString& path, const QString& ownFolder) {
    // The URL is built before the verdict is looked at; for a missing file its path is empty, but
    // openChecked then does not use it.
    return openChecked(checkOwnFile(path, ownFolder),
                       QUrl::fromLocalFile(QFileInfo(path).canonicalFilePath()));
}

OpenCheck openMailLink(const QUrl& url) {
    return openChecked(checkMailLink(url), url);
}

} // namespace vantrel
