#pragma once
// Compare mode of the main window: the selected profile beside a partner from the same list.
// The session holds the mode and the partner; the window follows them:
//
//   BaseSession::setCompareMode --> enter: controls switched over, partner = selected profile
//                               --> leave: controls switched back, the single view rebuilt
//   partner, first profile, Signum, Options --> CompareRefresh: both profiles' panels, the
//       two-profile diagram (CompareModeDiagram), the compatibility box (CompareModeBox) and
//       the extended panel (CompareModePanel), all from one Comparison (compat/)
//
// The handlers themselves are the main window's (CompareMode.cpp); this header holds what
// switches the controls.

#include <QList>

class QAction;
class QWidget;

namespace vantrel {

// The controls compare mode changes, in four groups.
struct CompareModeControls {
    QList<QWidget*> shown;    // shown only in compare mode
    QList<QWidget*> hidden;   // hidden in compare mode, shown outside it
    QList<QWidget*> disabled; // disabled in compare mode, enabled outside it
    QList<QAction*> actions;  // disabled in compare mode, as they were outside it
};

// Switches the controls into compare mode (on) or out of it. The actions' states outside
// compare mode are kept from the switch in and given back at the switch out, so a command that
// is not available in either mode stays unavailable.
class CompareModeSwitch {
public:
    explicit CompareModeSwitch(CompareModeControls controls) : m_controls(std::move(controls)) {}
    void apply(bool on);

private:
    CompareModeControls m_controls;
    QList<bool> m_actionsEnabled;
};

} // namespace vantrel
