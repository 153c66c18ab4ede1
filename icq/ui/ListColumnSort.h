#pragma once
// Sorting of the ICQ window's lists by a clicked column: rows ordered by the column's text
// without regard to letter case, always ascending, so a second click on the same column
// leaves the order as it is. Scores and ages are compared as text, as they are shown.

class QTreeWidget;

namespace vantrel::icq {

// Sorts the list's rows by the text of the column; rows with equal texts keep their order.
void SortRowsByColumnText(QTreeWidget* list, int column);

} // namespace vantrel::icq
