#pragma once
// Hands documents to the desktop's "open" action. Only two kinds are let through: web links
// with the http or https scheme, and document files the program wrote itself inside its own
// folder. Anything else (other schemes, programs, files elsewhere) is refused, so a text read
// from a file or the network cannot start a program.

#include <QString>
#include <QUrl>

namespace vantrel {

enum class OpenCheck {
    Allowed,
    NotWebLink,   // not an http(s) address with a host
    NotInFolder,  // outside the allowed folder (after resolving links)
    Missing,      // no such regular file
    NotADocument, // executable, or a kind of file the program never writes
    NotOpened,    // allowed, but the desktop found no program to open it (no browser)
};

// Pure checks, usable without a desktop.
OpenCheck checkWebLink(const QUrl& url);
OpenCheck checkOwnFile(const QString& path, const QString& ownFolder);
// A plain mailto: address (no header or body).
OpenCheck checkMailLink(const QUrl& url);

// Opens when the check allows it; returns the check's verdict, or NotOpened when the desktop
// could not open it. The windows go through DesktopOpen, which tells the user then.
OpenCheck openWebLink(const QUrl& url);
OpenCheck openOwnFile(const QString& path, const QString& ownFolder);
OpenCheck openMailLink(const QUrl& url);

} // namespace vantrel
