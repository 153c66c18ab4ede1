#pragma once
// A dialog with a background picture (the gradient the main window paints for it) stretched
// over its whole area; without one it shows the style's plain background.

#include <QDialog>
#include <QImage>

namespace vantrel {

class BackgroundDialog : public QDialog {
public:
    using QDialog::QDialog;
    void setBackground(const QImage& picture) {
        m_background = picture;
        update();
    }
    const QImage& background() const { return m_background; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_background;
};

} // namespace vantrel
