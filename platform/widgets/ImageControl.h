#pragma once
// A picture control: shows one image at its logical size, scaled smoothly only when the image's
// pixel ratio differs from the screen's. Painting only copies the image; whoever owns the
// picture draws it beforehand. Mouse presses, moves and releases are passed on as signals.

#include <QImage>
#include <QMouseEvent>
#include <QWidget>

namespace vantrel {

class ImageControl : public QWidget {
    Q_OBJECT
public:
    explicit ImageControl(const QString& name, QWidget* parent, const QRect& geometry);
    void setImage(const QImage& image);
    // Shows a buffer owned elsewhere, which its owner redraws in place and then calls update();
    // nothing is copied or allocated per refresh.
    void showBuffer(const QImage* buffer);
    // The picture shown now (the buffer's when one is shown).
    const QImage& image() const { return m_buffer ? *m_buffer : m_image; }
    void clear();
    // A picture that opens something on a click takes the focus by Tab as well, shows it by a
    // focus frame, and takes Enter and Space as a click.
    void setClickableByKeyboard(bool on);

signals:
    void mousePressed(QMouseEvent* event);
    void mouseMoved(QMouseEvent* event);
    void mouseReleased(QMouseEvent* event);
    void clicked();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool m_keyClicks = false;
    QImage m_image;
    const QImage* m_buffer = nullptr;
};

// Splits a hint at its first "|": the part before is the tooltip (none when empty), the part
// after is the status line text; a hint without "|" is both.
void SetHint(QWidget* widget, const QString& hint);
QString HintTooltip(const QString& hint);
QString HintStatus(const QString& hint);

} // namespace vantrel
