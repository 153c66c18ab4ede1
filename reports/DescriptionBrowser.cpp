#include "DescriptionBrowser.h"

#include "DescriptionPages.h"

#include <QTextDocument>

namespace vantrel {

DescriptionBrowser::DescriptionBrowser(std::function<QString()> textFolder, QWidget* parent)
    : QTextBrowser(parent), m_textFolder(std::move(textFolder)) {}

QVariant DescriptionBrowser::loadResource(int type, const QUrl& name) {
    // The page itself was chosen by the viewer, which checks where it lies.
    if (type == QTextDocument::HtmlResource)
        return QTextBrowser::loadResource(type, name);
    const QString path = PageResourcePath(name, source(), m_textFolder());
    if (path.isEmpty())
        return {};
    return QTextBrowser::loadResource(type, QUrl::fromLocalFile(path));
}

} // namespace vantrel
