#include "ProfileListModel.h"

#include "ProfileTable.h"

#include <algorithm>
#include <numeric>

namespace vantrel {

ProfileListModel::ProfileListModel(QObject* parent) : QAbstractListModel(parent) {}

ProfileListModel::~ProfileListModel() {
    if (m_table)
        m_table->setChangeListener({});
}

int ProfileListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_ids.size());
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
    case IdRole:
        return idAt(row).value;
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

void ProfileListModel::follow(ProfileTable* table) {
    if (m_table)
        m_table->setChangeListener({});
    m_table = table;
    if (m_table)
        m_table->setChangeListener([this] { tableChanged(); });
    resetToTable();
}

void ProfileListModel::refill() {
    resetToTable();
}

void ProfileListModel::indexRows() {
    int32_t largest = 0;
    for (int32_t id : m_ids)
        largest = std::max(largest, id);
    m_rowOfId.assign(size_t(largest) + 1, -1);
    for (size_t row = 0; row < m_ids.size(); ++row)
        m_rowOfId[size_t(m_ids[row])] = int(row);
}

void ProfileListModel::resetToTable() {
    beginResetModel();
    const int count = m_table ? m_table->count() : 0;
    m_lineage = m_table ? m_table->lineage() : 0;
    m_editsSeen = m_table ? m_table->editedIds().size() : 0;
    m_positions.resize(size_t(count));
    std::iota(m_positions.begin(), m_positions.end(), 0);
    m_ids.resize(size_t(count));
    for (int p = 0; p < count; ++p)
        m_ids[size_t(p)] = m_table->idAt(p).value;
    if (count == 0) {
        m_positions.shrink_to_fit();
        m_ids.shrink_to_fit();
    }
    indexRows();
    ++m_generation;
    endResetModel();
}

void ProfileListModel::tableChanged() {
    const ProfileTable& table = *m_table;
    // Another reading of the base: its identities are new, so nothing can be matched.
    if (table.lineage() != m_lineage || table.editedIds().size() < m_editsSeen) {
        resetToTable();
        return;
    }
    const int count = table.count();
    int32_t largest = int32_t(m_rowOfId.size()) - 1;
    for (int p = 0; p < count; ++p)
        largest = std::max(largest, table.idAt(p).value);
    std::vector<int> positionOfId(size_t(largest) + 1, -1);
    for (int p = 0; p < count; ++p)
        positionOfId[size_t(table.idAt(p).value)] = p;
    // Every row shows its record where the record stands now (-1: it left), before any view
    // is told anything.
    for (size_t row = 0; row < m_ids.size(); ++row)
        m_positions[row] = positionOfId[size_t(m_ids[row])];

    // Rows whose records left the table, run by run from the end.
    for (int row = int(m_ids.size()) - 1; row >= 0; --row) {
        if (m_positions[size_t(row)] >= 0)
            continue;
        const int last = row;
        while (row > 0 && m_positions[size_t(row - 1)] < 0)
            --row;
        beginRemoveRows({}, row, last);
        m_ids.erase(m_ids.begin() + row, m_ids.begin() + last + 1);
        m_positions.erase(m_positions.begin() + row, m_positions.begin() + last + 1);
        indexRows();
        ++m_generation;
        endRemoveRows();
    }

    // Records without a row, in table order. As a sorted list box places a new entry: before
    // the first row whose record sorts after it. Rows keep the table's order except where an
    // edit left a row in place, so this is the record's own place as a rule.
    for (int p = 0; p < count; ++p) {
        const int32_t id = table.idAt(p).value;
        if (size_t(id) < m_rowOfId.size() && m_rowOfId[size_t(id)] >= 0)
            continue;
        const auto after = std::find_if(m_positions.begin(), m_positions.end(),
                                        [p](int position) { return position > p; });
        const int row = int(after - m_positions.begin());
        beginInsertRows({}, row, row);
        m_positions.insert(after, p);
        m_ids.insert(m_ids.begin() + row, id);
        indexRows();
        ++m_generation;
        endInsertRows();
    }

    // Records edited in place keep their rows and show their new values.
    const std::vector<int32_t>& edited = table.editedIds();
    for (size_t i = m_editsSeen; i < edited.size(); ++i) {
        const int row = rowOf(ProfileId{edited[i]});
        if (row >= 0) {
            ++m_generation;
            emit dataChanged(index(row), index(row));
        }
    }
    m_editsSeen = edited.size();
}

ProfileId ProfileListModel::idAt(int row) const {
    return row >= 0 && row < rowCount() ? ProfileId{m_ids[size_t(row)]} : ProfileId{};
}

int ProfileListModel::rowOf(ProfileId id) const {
    return id.isValid() && size_t(id.value) < m_rowOfId.size() ? m_rowOfId[size_t(id.value)] : -1;
}

int ProfileListModel::positionAt(int row) const {
    return row >= 0 && row < rowCount() ? m_positions[size_t(row)] : -1;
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
        const int row = rowOf(m_table->idAt(position));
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
