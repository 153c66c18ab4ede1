/*
 * Sorts a list's top-level rows by taking them out, ordering the pointers and putting them back,
 * then restores the current row and the selection.
 */
#include "ListColumnSort.h"

#include <QTreeWidget>

#include <algorithm>

namespace vantrel::icq {

void SortRowsByColumnText(QTreeWidget* list, int column) {
    if (column < 0 || column >= list->columnCount())
        return;
    // Taking the rows out clears the selection: it is put back afterwards.
    QTreeWidgetItem* current = list->currentItem();
    const QList<QTreeWidgetItem*> selected = list->selectedItems();
    QList<QTreeWidgetItem*> rows;
    // Taken rows belong to nobody until addTopLevelItems hands them back, so nothing between may
    // return early. Taking from the front keeps their order for the stable sort.
    while (list->topLevelItemCount() > 0)
        rows << list->takeTopLevelItem(0);
    std::stable_sort(rows.begin(), rows.end(),
                     [column](const QTreeWidgetItem* a, const QTreeWidgetItem* b) {
                         return a->text(column).compare(b->text(column), Qt::CaseInsensitive) < 0;
                     });
    list->addTopLevelItems(rows);
    if (current)
        list->setCurrentItem(current, 0, QItemSelectionModel::NoUpdate);
    for (QTreeWidgetItem* row : selected)
        row->setSelected(true);
}

} // namespace vantrel::icq
