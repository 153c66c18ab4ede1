/*
 * Turns a left-button drag into a temporary change of the session's date. The press saves the date
 * and steps to the pointed day, moves step by the difference, and the release restores it. Moves
 * and releases without an accepted press are ignored.
 */
#include "DiagramDrag.h"

#include "BaseSession.h"
#include "ImageControl.h"
#include "NavigationBar.h"
#include "Ugraph.h"

#include <QCoreApplication>
#include <QMenu>
#include <QMouseEvent>

#include <algorithm>

namespace vantrel {

DiagramDrag::DiagramDrag(BaseSession& session, ImageControl* diagram, NavigationBar& navigation,
                         QMenu* bandMenu, QObject* owner)
    : QObject(owner), m_session(session), Image1(diagram), m_navigation(navigation),
      PopupCol1(bandMenu) {
    connect(Image1, &ImageControl::mousePressed, this, &DiagramDrag::Image1MouseDown);
    connect(Image1, &ImageControl::mouseMoved, this, &DiagramDrag::Image1MouseMove);
    connect(Image1, &ImageControl::mouseReleased, this, &DiagramDrag::Image1MouseUp);
}

int DiagramDrag::dayAt(QMouseEvent* event) const {
    // With 30 days over 600 pixels, x = 250 gives day 12. The clamp covers a pointer dragged past
    // either edge.
    return std::clamp(int(event->position().x()) * kDiagramDays / Image1->width(), 0,
                      kDiagramDays - 1);
}

void DiagramDrag::Image1MouseDown(QMouseEvent* event) {
    if (m_session.compareMode())
        return;
    if (event->button() == Qt::RightButton) {
        PopupCol1->popup(event->globalPosition().toPoint());
        return;
    }
    if (event->button() != Qt::LeftButton || m_navigation.dayToggleDown() ||
        m_session.profile().name.isEmpty())
        return;
    m_savedDate = m_session.currentDate();
    m_dragDay = dayAt(event);
    // Set before the step, so dragging() already holds when the date changes.
    m_dragging = true;
    m_navigation.StepDays(m_dragDay); // the day panel follows the date
}

void DiagramDrag::Image1MouseMove(QMouseEvent* event) {
    if (!m_dragging || !(event->buttons() & Qt::LeftButton))
        return;
    const int day = dayAt(event);
    if (day != m_dragDay) {
        // Steps are relative to the last day: from 12 to 9 is -3.
        const int by = day - m_dragDay;
        m_dragDay = day;
        m_navigation.StepDays(by); // the day panel follows the date
    }
    // Kept last, as it may deliver another move or release inside this one.
    QCoreApplication::processEvents();
}

void DiagramDrag::Image1MouseUp(QMouseEvent* event) {
    if (!m_dragging || event->button() != Qt::LeftButton)
        return;
    // Restored while m_dragging is still set, so this change also counts as the drag's.
    m_session.setCurrentDate(m_savedDate); // the day panel follows, the diagram never moved
    m_dragging = false;
}

} // namespace vantrel
