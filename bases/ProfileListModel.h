#pragma once
// The profile list as the user sees it: the names of the open base with their sex, in the
// table's sorted order when the list is filled. Between fillings it follows the changes the
// profile actions make: an added profile takes its sorted place, an edited one keeps its row
// (also when its new name sorts elsewhere), a deleted one leaves. The profile lists of the main
// window and the Search window all show this one model.
//
//   fill(table) --> row r shows table position r
//   table change at position p --recordInserted / recordMoved / recordRemoved--> rows follow
//   every change raises generation(), so a window that keeps state per list knows it is stale
//
// Nothing is held per profile but the table position of each row (4 bytes): names and sexes
// are read from the table when a view asks for a row, so a base of a million profiles costs a
// few megabytes here and views that ask only for the rows they show stay fast.

#include <QAbstractListModel>
#include <QStringList>

#include <functional>
#include <vector>

namespace vantrel {

class ProfileTable;

class ProfileListModel : public QAbstractListModel {
    Q_OBJECT
public:
    // The sex of the entry: true for a man, false for a woman or an unknown sex.
    static constexpr int MaleRole = Qt::UserRole + 1;
    // What a view shows beside each name (a sex picture); the model itself stays free of the
    // interface's pictures.
    using Decoration = std::function<QVariant(bool male)>;

    explicit ProfileListModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    void setDecoration(Decoration decoration);

    // Every profile of the table, in its order. The model reads the table from then on: it
    // must outlive the model or be followed by fill() or clear().
    void fill(const ProfileTable& table);
    void clear();

    // The table gained a record at position (all later records moved down one): its row goes
    // where a sorted list puts a new entry, after every row whose record sorts before it.
    // Returns that row.
    int recordInserted(int position);
    // The record at position from now stands at to (an edit that changed its name): its row
    // stays where it is and shows the new values. Returns that row, or -1.
    int recordMoved(int from, int to);
    // The record at position left the table: so does its row. Returns that row, or -1.
    int recordRemoved(int position);

    QString nameAt(int row) const;
    bool isMaleAt(int row) const;
    // The table position a row shows, or -1; and the row that shows a table position, or -1.
    int positionAt(int row) const;
    int rowOf(int position) const;
    // The first row holding the name, or -1.
    int find(const QString& name, Qt::CaseSensitivity cs = Qt::CaseSensitive) const;
    // Whether a row holds exactly this name.
    bool contains(const QString& name) const { return find(name) >= 0; }
    // Every name, row by row: a copy, for small lists.
    QStringList names() const;
    // Raised by every change of the rows.
    int generation() const { return m_generation; }

private:
    const ProfileTable* m_table = nullptr;
    std::vector<int> m_positions; // table position of each row
    Decoration m_decoration;
    int m_generation = 0;
};

} // namespace vantrel
