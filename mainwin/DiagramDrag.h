#pragma once
// Dragging over the diagram (Image1) with the left button shows the pointed day: the session's
// date follows the pointer, so the day panel shows that day, while the diagram keeps the 30
// days from the date of the press; the release restores that date. Only outside compare mode
// and while no automatic day stepping runs. The right button opens the band menu.

#include "Date.h"

#include <QObject>

class QMenu;
class QMouseEvent;

namespace vantrel {

class BaseSession;
class ImageControl;
class NavigationBar;

class DiagramDrag : public QObject {
    Q_OBJECT
public:
    DiagramDrag(BaseSession& session, ImageControl* diagram, NavigationBar& navigation,
                QMenu* bandMenu, QObject* owner);

    // A drag is under way: a date change is the pointed day, not a new diagram.
    bool dragging() const { return m_dragging; }

    void Image1MouseDown(QMouseEvent* event);
    void Image1MouseMove(QMouseEvent* event);
    void Image1MouseUp(QMouseEvent* event);

private:
    int dayAt(QMouseEvent* event) const;

    BaseSession& m_session;
    ImageControl* Image1;
    NavigationBar& m_navigation;
    QMenu* PopupCol1;
    Date m_savedDate;
    int m_dragDay = 0;
    bool m_dragging = false;
};

} // namespace vantrel
