#pragma once
// Where the description pages of the readings lie, and which links inside a page the viewer
// follows. Pages are static HTML kept per language in Text/<language>/; a page the language
// lacks is taken from the English folder.
//
//   link in a page --> Navigate (another page or file inside the Text folder, or an anchor)
//                  --> OpenInBrowser (http and https addresses with a host)
//                  --> Refuse (anything else: other schemes, files outside the Text folder)
//   image or style sheet in a page --> loaded only from a file inside the Text folder

#include <QString>
#include <QUrl>

namespace vantrel {

// The file of the page `page` for `language` below textFolder (ending in '/'), or the English
// one; empty when neither exists or the name is not a plain file name.
QString DescriptionPagePath(const QString& textFolder, const QString& language,
                            const QString& page);

enum class PageLinkAction { Navigate, OpenInBrowser, Refuse };

struct PageLink {
    PageLinkAction action = PageLinkAction::Refuse;
    QUrl target; // the address resolved against the current page
};

// What the viewer does with a link clicked in the page shown from currentPage.
PageLink ClassifyPageLink(const QUrl& link, const QUrl& currentPage, const QString& textFolder);

// The file a page's image or style sheet `name` refers to, resolved against currentPage; empty
// unless it is a file inside the Text folder (once links are resolved), as the links are.
QString PageResourcePath(const QUrl& name, const QUrl& currentPage, const QString& textFolder);

} // namespace vantrel
