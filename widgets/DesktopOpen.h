#pragma once
// What the windows hand to the desktop (the user guide, the report, web links, the support
// address), and the one message when the desktop cannot open it (no browser is installed):
// what could not be opened and, for a file, where it is, in the user's language.

#include "ShellOpen.h"

#include <QString>
#include <QUrl>

class QWidget;

namespace vantrel {

// As openWebLink, openOwnFile and openMailLink; when the desktop could not open it the user is
// told (sayNotOpened) and NotOpened returned.
OpenCheck openWebLinkFor(QWidget* parent, const QUrl& url);
OpenCheck openOwnFileFor(QWidget* parent, const QString& path, const QString& ownFolder);
OpenCheck openMailLinkFor(QWidget* parent, const QUrl& url);

// The message: Text.CannotOpenFile and the file's path, or Text.CannotOpenAddress and the
// address.
void sayNotOpened(QWidget* parent, const QUrl& what);

} // namespace vantrel
