#pragma once
// The names a screen reader reads for the controls of a window, in the user's language, found by
// the patterns the windows share: a field takes the text of its label (the label whose buddy it
// is, or else the caption beside or above it in its layout, which then becomes its buddy); a
// button that shows no word of its own (a letter, an arrow, a picture) takes its hint; a list
// alone on a tab page takes the tab's text, alone in a group box the group's title; the month
// arrows and the day grid of a calendar and the calendar button of a date field take their own
// texts. A name a view sets itself (setAccessibleName) is left as it is.
//
// FollowWindowsForNames() names every window when it is shown and again after a change of
// language, when the windows have put up their new texts.

#include <QString>

class QWidget;

namespace vantrel {

// Names the controls of the window that have no name a view set.
void NameControls(QWidget* window);

// From now on, every window is named as it is shown and after every change of language.
void FollowWindowsForNames();

// "Physical, minus 13 percent": a cycle's name with its value read out.
QString CycleValueDescription(const QString& cycle, int percent);

} // namespace vantrel
