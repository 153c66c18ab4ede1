/*
 * Sends web links, own files and mail links to their openers and passes each result through one
 * shared step, which shows a message box only when that result is NotOpened.
 */
#include "DesktopOpen.h"

#include "Uconstants.h"
#include "UserMessages.h"

#include <QDir>

namespace vantrel {

void sayNotOpened(QWidget* parent, const QUrl& what) {
    const QString text = what.isLocalFile() ? Txt(tx::CannotOpenFile) + QLatin1Char('\n') +
                                                  QDir::toNativeSeparators(what.toLocalFile())
                                            : Txt(tx::CannotOpenAddress) + QLatin1Char('\n') +
                                                  what.toDisplayString();
    askUser(parent, QMessageBox::Information, text, Txt(tx::Warning));
}

static OpenCheck told(QWidget* parent, OpenCheck check, const QUrl& what) {
    // Any other result goes back to the caller without a message.
    if (check == OpenCheck::NotOpened)
        sayNotOpened(parent, what);
    return check;
}

OpenCheck openWebLinkFor(QWidget* parent, const QUrl& url) {
    return told(parent, openWebLink(url), url);
}

OpenCheck openOwnFileFor(QWidget* parent, const QString& path, const QString& ownFolder) {
    // The path becomes a file URL for the message alone, so that sayNotOpened() sees a local file
    // and shows it with native separators.
    return told(parent, openOwnFile(path, ownFolder), QUrl::fromLocalFile(path));
}

OpenCheck openMailLinkFor(QWidget* parent, const QUrl& url) {
    return told(parent, openMailLink(url), url);
}

} // namespace vantrel
