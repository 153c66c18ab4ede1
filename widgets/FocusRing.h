#pragma once
// A ring in the highlight colour around whichever of the given controls has the keyboard focus,
// for dialogs whose buttons and lists show their focus too faintly in the style. The ring lies
// over the window, lets the mouse through and follows the focus.

#include <QList>
#include <QPointer>
#include <QWidget>

namespace vantrel {

class FocusRing : public QWidget {
public:
    // The ring is a child of window; controls are children of window.
    FocusRing(QWidget* window, const QList<QWidget*>& controls);

    // The control the ring is around, or null while none of them has the focus.
    QWidget* target() const { return m_target; }

    static constexpr int kWidth = 2;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void follow(QWidget* focused);

    QList<QWidget*> m_controls;
    QPointer<QWidget> m_target;
};

} // namespace vantrel
