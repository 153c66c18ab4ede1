#pragma once
// A colour panel of the Preferences: a flat box painted in its colour (0x00BBGGRR). A click, or
// Space or Enter while it has the focus, opens the colour dialog, full-open and preset with the
// panel's colour; a chosen colour becomes the panel's, closing the dialog without a choice
// leaves it. A screen reader reads it as a button (named by its caption) whose value is the
// colour.

#include <QFrame>

namespace vantrel {

class ColourPanel : public QFrame {
    Q_OBJECT
public:
    // A panel of just that size, which a layout places.
    ColourPanel(const char* name, QWidget* parent, QSize size);
    int colour() const { return m_colour; }
    void setColour(int bgr);
    // Opens the colour dialog, as a click does.
    void choose();

signals:
    // The user chose a colour in the dialog.
    void chosen(int bgr);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int m_colour = 0;
};

} // namespace vantrel
