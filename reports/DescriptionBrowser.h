#pragma once
// The browser of the description viewer: a text browser that loads a page's images and style
// sheets only from files inside the Text folder, as the viewer follows links only there. A
// page that names a file elsewhere (../../Data/..., file:///home/...) shows no picture of it.

#include <QTextBrowser>

#include <functional>

namespace vantrel {

class DescriptionBrowser : public QTextBrowser {
    Q_OBJECT
public:
    // textFolder gives the Text folder (ending in '/') at the time a resource is loaded.
    DescriptionBrowser(std::function<QString()> textFolder, QWidget* parent);

    QVariant loadResource(int type, const QUrl& name) override;

private:
    std::function<QString()> m_textFolder;
};

} // namespace vantrel
