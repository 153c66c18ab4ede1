#include "DescriptionBrowser.h"

#include "DescriptionPages.h"
#include "ProgramFolder.h"

#include <QTextDocument>

namespace vantrel {

DescriptionBrowser::DescriptionBrowser(QWidget* parent) : QTextBrowser(parent) {}

QVariant DescriptionBrowser::loadResource(int type, const QUrl& name) {
    // The page itself was chosen by the viewer, which checks where it lies.
    if (type == QTextDocument::HtmlResource)
        return QTextBrowser::loadResource(type, name);
    const QString path = PageResourcePath(name, source(), ProgramFolder::textFolder());
    if (path.isEmpty())
        return {};
    return QTextBrowser::loadResource(type, QUrl::fromLocalFile(path));
}

} // namespace vantrel
