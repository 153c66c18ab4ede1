#include "ProfileListModel.h"

#include "NameCollator.h"
#include "ProfileTable.h"

namespace vantrel {

ProfileListModel::ProfileListModel(QObject* parent) : QAbstractListModel(parent) {}

int ProfileListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_names.size());
}

QVariant ProfileListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_names.size())
        return {};
    const int row = index.row();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return m_names[row];
    case MaleRole:
        return m_male[row];
    case Qt::DecorationRole:
        return m_decoration ? m_decoration(m_male[row]) : QVariant();
    default:
        return {};
    }
}

void ProfileListModel::setDecoration(Decoration decoration) {
    m_decoration = std::move(decoration);
    if (!m_names.isEmpty())
        emit dataChanged(index(0), index(int(m_names.size()) - 1), {Qt::DecorationRole});
}

void ProfileListModel::fill(const ProfileTable& table) {
    beginResetModel();
    m_names.clear();
    m_male.clear();
    m_names.reserve(table.count());
    m_male.reserve(table.count());
    for (int i = 0; i < table.count(); ++i) {
        const ProfileRecord record = table.at(i);
        m_names << record.firstLast;
        m_male << record.male.value_or(false);
    }
    ++m_generation;
    endResetModel();
}

void ProfileListModel::clear() {
    beginResetModel();
    m_names.clear();
    m_male.clear();
    ++m_generation;
    endResetModel();
}

int ProfileListModel::insertSorted(const QString& name, bool male) {
    // As a sorted list box does: after every entry that sorts before or equal to the name.
    const auto collator = NameCollator::forUserLocale();
    const QByteArray key = collator->sortKey(name);
    int at = 0;
    while (at < m_names.size() && collator->sortKey(m_names[at]) <= key)
        ++at;
    beginInsertRows({}, at, at);
    m_names.insert(at, name);
    m_male.insert(at, male);
    ++m_generation;
    endInsertRows();
    return at;
}

void ProfileListModel::setEntry(int row, const QString& name, bool male) {
    if (row < 0 || row >= m_names.size())
        return;
    m_names[row] = name;
    m_male[row] = male;
    ++m_generation;
    emit dataChanged(index(row), index(row));
}

void ProfileListModel::removeEntry(int row) {
    if (row < 0 || row >= m_names.size())
        return;
    beginRemoveRows({}, row, row);
    m_names.removeAt(row);
    m_male.removeAt(row);
    ++m_generation;
    endRemoveRows();
}

QString ProfileListModel::nameAt(int row) const {
    return m_names.value(row);
}

int ProfileListModel::find(const QString& name, Qt::CaseSensitivity cs) const {
    for (int row = 0; row < m_names.size(); ++row)
        if (m_names[row].compare(name, cs) == 0)
            return row;
    return -1;
}

} // namespace vantrel
