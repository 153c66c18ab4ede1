#include "ProfileListModel.h"

#include "ProfileTable.h"

#include <algorithm>
#include <numeric>

namespace vantrel {

ProfileListModel::ProfileListModel(QObject* parent) : QAbstractListModel(parent) {}

int ProfileListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_positions.size());
}

QVariant ProfileListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const int row = index.row();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return nameAt(row);
    case MaleRole:
        return isMaleAt(row);
    case Qt::DecorationRole:
        return m_decoration ? m_decoration(isMaleAt(row)) : QVariant();
    default:
        return {};
    }
}

void ProfileListModel::setDecoration(Decoration decoration) {
    m_decoration = std::move(decoration);
    if (rowCount() > 0)
        emit dataChanged(index(0), index(rowCount() - 1), {Qt::DecorationRole});
}

void ProfileListModel::fill(const ProfileTable& table) {
    beginResetModel();
    m_table = &table;
    m_positions.resize(size_t(table.count()));
    std::iota(m_positions.begin(), m_positions.end(), 0);
    ++m_generation;
    endResetModel();
}

void ProfileListModel::clear() {
    beginResetModel();
    m_table = nullptr;
    m_positions.clear();
    m_positions.shrink_to_fit();
    ++m_generation;
    endResetModel();
}

int ProfileListModel::recordInserted(int position) {
    // The records from position on moved down one. As a sorted list box places a new entry:
    // before the first row whose record sorts after the new one. Rows keep the table's order
    // except where an edit left a row in place, so this is the record's own place as a rule.
    int row = int(m_positions.size());
    for (size_t r = 0; r < m_positions.size(); ++r) {
        int& p = m_positions[r];
        if (p >= position) {
            ++p;
            row = std::min(row, int(r));
        }
    }
    beginInsertRows({}, row, row);
    m_positions.insert(m_positions.begin() + row, position);
    ++m_generation;
    endInsertRows();
    return row;
}

int ProfileListModel::recordMoved(int from, int to) {
    int row = -1;
    for (size_t r = 0; r < m_positions.size(); ++r) {
        int& p = m_positions[r];
        if (p == from)
            row = int(r);
        else if (from < to && p > from && p <= to)
            --p;
        else if (to < from && p >= to && p < from)
            ++p;
    }
    if (row < 0)
        return -1;
    m_positions[size_t(row)] = to;
    ++m_generation;
    emit dataChanged(index(row), index(row));
    return row;
}

int ProfileListModel::recordRemoved(int position) {
    const int row = rowOf(position);
    if (row < 0)
        return -1;
    beginRemoveRows({}, row, row);
    m_positions.erase(m_positions.begin() + row);
    for (int& p : m_positions)
        if (p > position)
            --p;
    ++m_generation;
    endRemoveRows();
    return row;
}

int ProfileListModel::positionAt(int row) const {
    return row >= 0 && row < rowCount() ? m_positions[size_t(row)] : -1;
}

int ProfileListModel::rowOf(int position) const {
    if (position < 0)
        return -1;
    // Rows and positions agree unless an edit left a row in place.
    if (position < rowCount() && m_positions[size_t(position)] == position)
        return position;
    const auto it = std::find(m_positions.begin(), m_positions.end(), position);
    return it == m_positions.end() ? -1 : int(it - m_positions.begin());
}

QString ProfileListModel::nameAt(int row) const {
    return m_table ? m_table->nameAt(positionAt(row)) : QString();
}

bool ProfileListModel::isMaleAt(int row) const {
    const int position = positionAt(row);
    if (!m_table || position < 0)
        return false;
    Date birth;
    bool male = false;
    m_table->birthAt(position, birth, male);
    return male;
}

int ProfileListModel::find(const QString& name, Qt::CaseSensitivity cs) const {
    if (!m_table)
        return -1;
    // The table finds the records of a name without regard to case at once; their rows follow.
    int first = -1;
    for (int position : m_table->indexesOf(name)) {
        if (cs == Qt::CaseSensitive && m_table->nameAt(position) != name)
            continue;
        const int row = rowOf(position);
        if (row >= 0 && (first < 0 || row < first))
            first = row;
    }
    return first;
}

QStringList ProfileListModel::names() const {
    QStringList all;
    all.reserve(rowCount());
    for (int row = 0; row < rowCount(); ++row)
        all << nameAt(row);
    return all;
}

} // namespace vantrel
