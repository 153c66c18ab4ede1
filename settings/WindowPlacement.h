#pragma once
// Window positions, sizes and states kept in the settings key's Placement group, one value per
// window under the window's object name.

class QWidget;

namespace vantrel {

void SavePlacement(const QWidget& window);
// Restores what SavePlacement kept; false (and the window untouched) when nothing was kept.
bool RestorePlacement(QWidget& window);

} // namespace vantrel
