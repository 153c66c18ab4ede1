#pragma once
// A table model whose rows sort by a text of theirs, letter case ignored, always ascending and
// stable (equal texts keep their order, so a second sort by the same column changes nothing).
// The views' selections and current rows stay with their rows through a sort.

#include <QAbstractTableModel>
#include <QList>
#include <QString>

#include <algorithm>
#include <numeric>

namespace vantrel::icq {

class TextSortedTableModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

protected:
    // Puts rows in the order of keyOf(row) and tells the views, keeping their persistent indexes.
    template <class Row, class KeyOf> void sortRowsByText(QList<Row>& rows, KeyOf keyOf) {
        emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
        QList<QString> keys;
        keys.reserve(rows.size());
        for (const Row& row : std::as_const(rows))
            keys << keyOf(row);
        QList<int> order(rows.size());
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(), [&keys](int a, int b) {
            return keys[a].compare(keys[b], Qt::CaseInsensitive) < 0;
        });
        QList<int> newRowOf(rows.size());
        QList<Row> sorted;
        sorted.reserve(rows.size());
        for (int i = 0; i < order.size(); ++i) {
            sorted << rows[order[i]];
            newRowOf[order[i]] = i;
        }
        rows = std::move(sorted);
        const QModelIndexList before = persistentIndexList();
        QModelIndexList after;
        for (const QModelIndex& i : before)
            after << index(newRowOf[i.row()], i.column());
        changePersistentIndexList(before, after);
        emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
    }
};

} // namespace vantrel::icq
