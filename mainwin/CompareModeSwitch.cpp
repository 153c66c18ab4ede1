/*
 * Switches the listed widgets and actions between the two modes, saving the enabled state of the
 * actions on entry to restore it on leaving.
 */
#include "CompareMode.h"

#include <QAction>
#include <QWidget>

namespace vantrel {

void CompareModeSwitch::apply(bool on) {
    for (QWidget* w : m_controls.shown)
        w->setVisible(on);
    for (QWidget* w : m_controls.hidden)
        w->setVisible(!on);
    for (QWidget* w : m_controls.disabled)
        w->setEnabled(!on);
    if (on) {
        // Entering twice in a row would save the actions as disabled, so each on needs an off
        // before the next.
        m_actionsEnabled.clear();
        for (QAction* a : m_controls.actions) {
            m_actionsEnabled << a->isEnabled();
            a->setEnabled(false);
        }
    } else {
        // With nothing saved, the second bound skips the loop and the actions keep their state.
        for (qsizetype k = 0; k < m_controls.actions.size() && k < m_actionsEnabled.size(); ++k)
            m_controls.actions[k]->setEnabled(m_actionsEnabled[k]);
        m_actionsEnabled.clear();
    }
}

} // namespace vantrel
