#pragma once
// The browser of the description viewer: a text browser that loads a page's images and style
// sheets only from files inside the Text folder, as the viewer follows links only there. A
// page that names a file elsewhere (../../Data/..., file:///home/...) shows no picture of it.

#include <QTextBrowser>

namespace vantrel {

class DescriptionBrowser : public QTextBrowser {
    Q_OBJECT
public:
    // Resources come from the program folder's Text folder in force when they are loaded.
    explicit DescriptionBrowser(QWidget* parent);

    QVariant loadResource(int type, const QUrl& name) override;
};

} // namespace vantrel
