#pragma once
// Window positions, sizes and states kept in the settings key's Placement group, one value per
// window under the window's object name.

class QWidget;

namespace vantrel {

void SavePlacement(const QWidget& window);
// Restores what SavePlacement kept; false (and the window untouched) when nothing was kept.
bool RestorePlacement(QWidget& window);

// Keeps a window where the user left it: each showing restores the kept placement, and the
// placement the window had while it was shown is kept when it hides. The placement is taken
// while the window is on screen, where the window system knows its frame; a hidden window's
// frame is not known any more, and reading it then moves the window at each opening.
void KeepPlacement(QWidget& window);

} // namespace vantrel
