#pragma once
// A colour panel of the Preferences: a flat box painted in its colour (0x00BBGGRR). A click
// opens the colour dialog, full-open and preset with the panel's colour; a chosen colour
// becomes the panel's, closing the dialog without a choice leaves it.

#include <QFrame>

namespace vantrel {

class ColourPanel : public QFrame {
    Q_OBJECT
public:
    ColourPanel(const char* name, QWidget* parent, const QRect& geometry);
    int colour() const { return m_colour; }
    void setColour(int bgr);

signals:
    // The user chose a colour in the dialog.
    void chosen(int bgr);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int m_colour = 0;
};

} // namespace vantrel
