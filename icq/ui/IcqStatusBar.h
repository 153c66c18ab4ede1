#pragma once
// The ICQ window's status bar: panel 0 (32 wide) draws the own status image, panel 1 (300
// wide) shows the status texts, panel 2 (50 wide) stays empty. The image is asked for at each
// painting, so repainting the bar is all it takes to follow a status change.

#include <QStatusBar>

#include <functional>

class QLabel;

namespace vantrel::icq {

class IcqStatusBar : public QStatusBar {
    Q_OBJECT
public:
    // statusImage gives the index of the status image to draw (see StatusImageIndex).
    IcqStatusBar(std::function<int()> statusImage, QWidget* parent);

    void setStatusText(const QString& text); // panel 1, as plain text
    QString statusText() const;
    // Draws the status image again.
    void refresh();
    // The index panel 0 shows now.
    int shownImage() const { return m_statusImage(); }

private:
    std::function<int()> m_statusImage;
    QWidget* m_image = nullptr;
    QLabel* m_text = nullptr;
};

} // namespace vantrel::icq
