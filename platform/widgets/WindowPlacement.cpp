#include "WindowPlacement.h"

#include "RegistryKey.h"

#include <QEvent>
#include <QWidget>

namespace vantrel {

void SavePlacement(const QWidget& window) {
    if (!window.objectName().isEmpty())
        // A position that cannot be kept is not worth a message of its own: the settings that
        // matter report the store's failure.
        (void)registry::setPlacement(window.objectName(), window.saveGeometry());
}

bool RestorePlacement(QWidget& window) {
    if (window.objectName().isEmpty())
        return false;
    const QByteArray state = registry::placement(window.objectName());
    return !state.isEmpty() && window.restoreGeometry(state);
}

namespace {

class PlacementKeeper : public QObject {
public:
    // The window is the QObject parent, so it deletes the filter and KeepPlacement need not hold
    // the pointer.
    explicit PlacementKeeper(QWidget& window) : QObject(&window), m_window(window) {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &m_window)
            return false;
        switch (event->type()) {
        case QEvent::Show:
            // Sent before the window reaches the screen: the kept placement goes first.
            if (!event->spontaneous()) {
                RestorePlacement(m_window);
                m_state = m_window.saveGeometry();
            }
            break;
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::WindowStateChange:
            if (m_window.isVisible())
                m_state = m_window.saveGeometry();
            break;
        case QEvent::Hide:
            if (!event->spontaneous() && !m_state.isEmpty() && !m_window.objectName().isEmpty())
                (void)registry::setPlacement(m_window.objectName(), m_state); // as above
            break;
        default:
            break;
        }
        return false;
    }

private:
    QWidget& m_window;
    QByteArray m_state; // the placement while the window was last on screen
};

} // namespace

void KeepPlacement(QWidget& window) {
    new PlacementKeeper(window);
}

} // namespace vantrel
