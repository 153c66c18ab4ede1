/*
 * Keeps a list of rows in step with a table by replaying the table's change log. follow()
 * registers a listener that leads to tableChanged(), which replays the entries not yet seen or
 * refills through resetToTable() when they cannot be matched. m_ids and its inverse m_rowOfId must
 * be updated together, while m_positions stays empty until a row leaves the table's order. Each
 * change of the rows is finished, generation included, before the signal that ends it, so a view
 * that reads back at once sees the new state.
 */
#include "ProfileListModel.h"

#include "ProfileTable.h"

#include <algorithm>
#include <numeric>

namespace vantrel {

ProfileListModel::ProfileListModel(QObject* parent) : QAbstractListModel(parent) {}

ProfileListModel::~ProfileListModel() {
    // The table's listener holds a pointer to this model, so it is removed before the model goes.
    // The table must still exist here; call follow(nullptr) before destroying a followed table.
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
    // An empty list has no first or last index to report.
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

// Uses identities directly as indexes, with -1 in the gaps: the identities 3, 1, 4 give the array
// -1, 1, -1, 0, 2. An empty list leaves one entry, for identity 0, which stands for nobody.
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
    // Taking the lineage and change count along with the rows makes this fill the new starting
    // point, so changes it already contains are not replayed on top of it.
    m_lineage = m_table ? m_table->lineage() : 0;
    m_changesSeen = m_table ? m_table->changeCount() : 0;
    std::vector<int>().swap(m_positions);
    m_inTableOrder = true;
    m_ids.resize(size_t(count));
    for (int p = 0; p < count; ++p)
        m_ids[size_t(p)] = m_table->idAt(p).value;
    if (count == 0)
        m_ids.shrink_to_fit();
    indexRows();
    ++m_generation;
    endResetModel();
}

void ProfileListModel::tableChanged() {
    const ProfileTable& table = *m_table;
    const std::vector<ProfileTable::Change>& changes = table.changes();
    // The number of older changes the table no longer holds. With a count of 10 and 4 changes held
    // it is 6: a model that has seen 8 resumes at index 2, while one that has seen 5 has missed a
    // dropped change and must refill.
    const uint64_t kept = table.changeCount() - changes.size();
    // Another reading of the base (its identities are new), or more changes than the table
    // keeps: nothing can be matched, the list is filled again.
    if (table.lineage() != m_lineage || m_changesSeen < kept ||
        m_changesSeen > table.changeCount()) {
        resetToTable();
        return;
    }
    for (size_t i = size_t(m_changesSeen - kept); i < changes.size(); ++i)
        replay(changes[i]);
    m_changesSeen = table.changeCount();
}

// Expects m_ids to be changed already and m_rowOfId to be long enough for every identity in it.
// Rows before the given one keep their entries.
void ProfileListModel::reindexFrom(int row) {
    for (size_t r = size_t(row); r < m_ids.size(); ++r)
        m_rowOfId[size_t(m_ids[r])] = int(r);
}

// Writes out the positions 0, 1, 2 and so on that were implied until now. It has to run before the
// change is applied, while that order still holds; a second call returns early, so positions
// already adjusted are not overwritten.
void ProfileListModel::keepPositions() {
    if (!m_inTableOrder)
        return;
    m_positions.resize(m_ids.size());
    std::iota(m_positions.begin(), m_positions.end(), 0);
    m_inTableOrder = false;
}

void ProfileListModel::replay(const ProfileTable::Change& change) {
    using Change = ProfileTable::Change;
    // An insertion and a removal keep rows that show the table's order in it; an edit that
    // moves its record leaves its row where it was.
    if ((change.kind == Change::Moved && change.from != change.to) ||
        (change.kind == Change::Removed && rowOf(ProfileId{change.id}) != change.from))
        keepPositions();
    switch (change.kind) {
    case Change::Inserted: {
        if (m_inTableOrder) {
            const int row = std::clamp(change.to, 0, int(m_ids.size()));
            // A new identity can lie past the end of the array, which must grow before reindexFrom
            // writes to it.
            if (size_t(change.id) >= m_rowOfId.size())
                m_rowOfId.resize(size_t(change.id) + 1, -1);
            beginInsertRows({}, row, row);
            m_ids.insert(m_ids.begin() + row, change.id);
            reindexFrom(row);
            ++m_generation;
            endInsertRows();
            break;
        }
        // The records from its position on moved down one. As a sorted list box places a new
        // entry: before the first row whose record sorts after it. Rows keep the table's order
        // except where an edit left a row in place, so this is the record's own place as a
        // rule.
        int row = int(m_positions.size());
        // Example: an edit that moved position 1 to 3 left rows with positions 0, 3, 1, 2.
        // Inserting at position 2 raises the 3 to 4 and the 2 to 3; the first raised row is row 1,
        // so the new entry goes there and the rows hold 0, 2, 4, 1, 3. If nothing is raised, the
        // entry goes last.
        for (size_t r = 0; r < m_positions.size(); ++r) {
            int& p = m_positions[r];
            if (p >= change.to) {
                ++p;
                row = std::min(row, int(r));
            }
        }
        if (size_t(change.id) >= m_rowOfId.size())
            m_rowOfId.resize(size_t(change.id) + 1, -1);
        beginInsertRows({}, row, row);
        m_positions.insert(m_positions.begin() + row, change.to);
        m_ids.insert(m_ids.begin() + row, change.id);
        reindexFrom(row);
        ++m_generation;
        endInsertRows();
        break;
    }
    case Change::Moved: {
        // An edit: the row stays where it is and shows the record's new values.
        const int row = rowOf(ProfileId{change.id});
        // Only an edit with equal from and to gets here, as keepPositions() has already ended the
        // table order for a real move.
        if (m_inTableOrder) { // a record edited in place
            if (row >= 0) {
                ++m_generation;
                emit dataChanged(index(row), index(row));
            }
            break;
        }
        // The records between the two places shift by one to close the gap. A move from 2 to 5
        // turns positions 3, 4, 5 into 2, 3, 4; a move from 5 to 2 turns 2, 3, 4 into 3, 4, 5. The
        // moved record's own position is set afterwards.
        for (int& p : m_positions) {
            if (change.from < change.to && p > change.from && p <= change.to)
                --p;
            else if (change.to < change.from && p >= change.to && p < change.from)
                ++p;
        }
        if (row < 0)
            break;
        m_positions[size_t(row)] = change.to;
        ++m_generation;
        emit dataChanged(index(row), index(row));
        break;
    }
    case Change::Removed: {
        const int row = rowOf(ProfileId{change.id});
        // Does nothing while the rows are in table order, since m_positions is empty then.
        for (int& p : m_positions)
            if (p > change.from)
                --p;
        if (row < 0)
            break;
        beginRemoveRows({}, row, row);
        if (!m_inTableOrder)
            m_positions.erase(m_positions.begin() + row);
        m_ids.erase(m_ids.begin() + row);
        // reindexFrom visits only identities still in m_ids, so the removed one has to be cleared
        // here or rowOf would go on finding it.
        m_rowOfId[size_t(change.id)] = -1;
        reindexFrom(row);
        ++m_generation;
        endRemoveRows();
        break;
    }
    }
}

std::optional<ProfileListModel::NameStore> ProfileListModel::nameStoreInRowOrder() const {
    if (!m_table || !m_inTableOrder || !m_table->namesInTableOrder())
        return std::nullopt;
    return NameStore{m_table->nameStore(), m_table->nameLengthsInOrder()};
}

int ProfileListModel::rowAtStoreOffset(size_t offset) const {
    // The table answers with a position, which is a row only while the rows keep the table's
    // order; use it with offsets into a store that nameStoreInRowOrder() gave.
    return m_table ? m_table->positionAtStoreOffset(offset) : -1;
}

ProfileId ProfileListModel::idAt(int row) const {
    return row >= 0 && row < rowCount() ? ProfileId{m_ids[size_t(row)]} : ProfileId{};
}

int ProfileListModel::rowOf(ProfileId id) const {
    return id.isValid() && size_t(id.value) < m_rowOfId.size() ? m_rowOfId[size_t(id.value)] : -1;
}

QString ProfileListModel::nameAt(int row) const {
    return m_table ? m_table->nameAt(positionAt(row)) : QString();
}

const CodePage* ProfileListModel::codePage() const {
    return m_table ? &m_table->codePage() : nullptr;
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

// The matches come in table order, but an edited record may stand in a row elsewhere, so all of
// them are compared for the lowest row: matches at positions 1 and 3 shown in rows 2 and 1 give 1.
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
