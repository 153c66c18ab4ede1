#pragma once
// The ICQ window's status bar: panel 0 (32 wide) draws the own status image, panel 1 (at
// least 300 wide, the rest of the bar) shows the status texts, panel 2 (50 wide) stays empty. The
// window sets the image of the own status whenever it changes. The bar takes the focus by Tab:
// Enter, Space, the Menu key or Shift+F10 ask for the status menu there, as a right click does
// (customContextMenuRequested), and the bar is framed while it has the focus.

#include <QStatusBar>

class QLabel;

namespace vantrel::icq {

class IcqStatusBar : public QStatusBar {
    Q_OBJECT
public:
    explicit IcqStatusBar(QWidget* parent);

    void setStatusText(const QString& text); // panel 1, as plain text
    QString statusText() const;
    // The index of the status image panel 0 shows (see StatusImageIndex); 7 at first.
    void setStatusImage(int image);
    int shownImage() const { return m_statusImage; }
    // Makes the bar the last stop of its window's Tab round (controls made after it join the
    // round after it).
    void takeLastTabPlace();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    int m_statusImage = 7;
    QWidget* m_image = nullptr;
    QLabel* m_text = nullptr;
};

} // namespace vantrel::icq
