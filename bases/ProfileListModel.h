#pragma once
// The profile list as the user sees it: the names of the open base with their sex, in the
// table's sorted order when the list is filled. Between fillings it follows the changes the
// profile actions make: an added name takes its sorted place, a renamed entry keeps its place,
// a deleted one leaves. The profile lists of the main window and the Search window show it.
//
//   fill(table) --> rows in table order --insertSorted / setEntry / removeEntry--> rows
//   every change raises generation(), so a window that copies the list knows it is stale

#include <QAbstractListModel>
#include <QStringList>

#include <functional>
#include <optional>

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

    // Every name of the table, in its order.
    void fill(const ProfileTable& table);
    void clear();
    // The name at its place in the list's sorted order (after the entries that sort equal);
    // returns its row.
    int insertSorted(const QString& name, bool male);
    void setEntry(int row, const QString& name, bool male);
    void removeEntry(int row);

    QString nameAt(int row) const;
    QStringList names() const { return m_names; }
    // The first row holding the name, or -1.
    int find(const QString& name, Qt::CaseSensitivity cs = Qt::CaseSensitive) const;
    // Raised by every change of the rows.
    int generation() const { return m_generation; }

private:
    QStringList m_names;
    QList<bool> m_male;
    Decoration m_decoration;
    int m_generation = 0;
};

} // namespace vantrel
