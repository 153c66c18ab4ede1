#pragma once
// The profile list as the user sees it: the names of the open base with their sex. It follows
// its table by itself: every change of the records (an add, an edit, a deletion, the table
// cleared, read again or replaced by a saved copy) reaches the rows without any caller's help.
// An added profile takes its sorted place, an edited one keeps its row (also when its new name
// sorts elsewhere), a deleted one leaves; a table read anew (new identities) fills the list
// again in the table's order. The profile lists of the main window and the Search window all
// show this one model.
//
//   follow(table) --> row r shows table position r
//   table changes --change listener--> the table's changes replayed: rows inserted at their
//   sorted place, edited rows kept in place, removed rows gone (identities tell which row)
//   every change raises generation(), so a window that keeps state per list knows it is stale
//
// Rows are matched to records by identity (ProfileId): get (idAt), indexOf (rowOf) and find
// share it. Held per profile: its identity and the row of each identity (8 bytes), and its
// table position once an edit left a row out of the table's order (row r shows position r
// until then); names and sexes are read from the table when a view asks for a row, so a base
// of a million profiles costs a few megabytes here and views that ask only for the rows they
// show stay fast.

#include "ProfileId.h"
#include "ProfileTable.h"

#include <QAbstractListModel>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace vantrel {

class ProfileListModel : public QAbstractListModel {
    Q_OBJECT
public:
    // The sex of the entry: true for a man, false for a woman or an unknown sex.
    static constexpr int MaleRole = Qt::UserRole + 1;
    // The entry's identity (ProfileId::value).
    static constexpr int IdRole = Qt::UserRole + 2;
    // What a view shows beside each name (a sex picture); the model itself stays free of the
    // interface's pictures.
    using Decoration = std::function<QVariant(bool male)>;

    explicit ProfileListModel(QObject* parent = nullptr);
    ~ProfileListModel() override;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    void setDecoration(Decoration decoration);

    // Shows every profile of the table in its order and follows its changes from then on
    // (one table at a time); nullptr follows nothing and empties the list.
    void follow(ProfileTable* table);
    // Fills the list again in the table's order, as a fresh reading of the base does.
    void refill();

    QString nameAt(int row) const;
    // The stored bytes of a row's name in the table's code page (empty for a null name), for
    // passes over the whole list that need no string per name; valid until the table changes.
    QByteArrayView nameBytesAt(int row) const {
        return m_table ? m_table->nameBytesAt(positionAt(row)) : QByteArrayView();
    }
    // Asks for a row's record to be fetched early, for passes over all rows (see
    // ProfileTable::prefetchAt).
    void prefetchRow(int row) const {
        if (m_table)
            m_table->prefetchAt(m_inTableOrder ? row : positionAt(row));
    }
    const CodePage* codePage() const;
    // The table's store of all names, and each row's name length, when the rows show them in
    // the order they are stored in (as after a load), for one pass over all names; nothing
    // otherwise. rowAtStoreOffset gives the row whose name holds a byte of the store.
    struct NameStore {
        QByteArrayView names;
        QByteArrayView lengths; // one byte a row
    };
    std::optional<NameStore> nameStoreInRowOrder() const;
    int rowAtStoreOffset(size_t offset) const;
    bool isMaleAt(int row) const;
    // The identity a row shows and the row of an identity (-1 when no row holds it).
    ProfileId idAt(int row) const;
    int rowOf(ProfileId id) const;
    bool contains(ProfileId id) const { return rowOf(id) >= 0; }
    // The table position of a row (-1 outside the list), and of an identity.
    int positionAt(int row) const {
        if (row < 0 || size_t(row) >= m_ids.size())
            return -1;
        return m_inTableOrder ? row : m_positions[size_t(row)];
    }
    int positionOf(ProfileId id) const { return positionAt(rowOf(id)); }
    // The first row holding the name, or -1; and that row's identity.
    int find(const QString& name, Qt::CaseSensitivity cs = Qt::CaseSensitive) const;
    ProfileId findId(const QString& name, Qt::CaseSensitivity cs = Qt::CaseSensitive) const {
        return idAt(find(name, cs));
    }
    // Whether a row holds exactly this name.
    bool contains(const QString& name) const { return find(name) >= 0; }
    // Every name, row by row: a copy, for small lists.
    QStringList names() const;
    // Raised by every change of the rows.
    int generation() const { return m_generation; }

private:
    void tableChanged();
    void replay(const ProfileTable::Change& change);
    void resetToTable();
    void indexRows();          // m_rowOfId from m_ids
    void reindexFrom(int row); // after rows from row on moved
    void keepPositions();      // before rows leave the table's order

    ProfileTable* m_table = nullptr;
    uint64_t m_lineage = 0;
    uint64_t m_changesSeen = 0;   // of the table's changeCount()
    std::vector<int32_t> m_ids;   // identity of each row
    std::vector<int> m_positions; // table position of each row, unless m_inTableOrder
    bool m_inTableOrder = true;   // row r shows table position r
    std::vector<int> m_rowOfId;   // row of each identity, -1 for none
    Decoration m_decoration;
    int m_generation = 0;
};

} // namespace vantrel
