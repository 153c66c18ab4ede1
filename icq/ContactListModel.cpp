/*
 * Presents contacts as table rows and keeps those rows in step with the store beneath them. Adding
 * or removing a contact goes to the store first and then to m_rows, inside Qt's begin and end
 * calls so that attached views follow. Status and address events change values in place and
 * announce them with dataChanged. Rows and store are matched by UIN, not by position, since sort()
 * reorders m_rows alone.
 */
#include "ContactListModel.h"

#include "Ucompatibility.h"

namespace vantrel::icq {

ContactListModel::ContactListModel(QObject* parent) : TextSortedTableModel(parent) {
    m_headers = {QStringLiteral("UIN"),    QStringLiteral("CMP"),      QStringLiteral("Nick"),
                 QStringLiteral("First"),  QStringLiteral("Last"),     QStringLiteral("Int IP"),
                 QStringLiteral("Ext IP"), QStringLiteral("Authorize")};
}

ContactListModel::Row ContactListModel::rowOf(const Contact& contact) {
    Row row;
    row.cells[UinColumn] = contact.uin;
    row.cells[CmpColumn] = ScoreText(contact.cmp);
    row.cells[NickColumn] = contact.nick;
    row.cells[FirstColumn] = contact.first;
    row.cells[LastColumn] = contact.last;
    // The words of the authorization column are fixed, like in the search list.
    row.cells[AuthorizeColumn] =
        contact.authReq ? QStringLiteral("Authorize") : QStringLiteral("Always");
    row.status = kStatusNotReceived;
    return row;
}

Result<QStringList> ContactListModel::load(const QString& path) {
    beginResetModel();
    m_rows.clear();
    const Status loaded = m_store.load(path);
    // The file may carry statuses written at an earlier add or delete. They are overwritten here
    // so that statusOf() agrees with the rows, which rowOf() starts at "not yet received".
    m_store.setAllStatuses(kStatusNotReceived);
    QStringList uins;
    for (const Contact& c : m_store.contacts()) {
        m_rows << rowOf(c);
        uins << c.uin;
    }
    // The reset is closed before the result is looked at, since Qt needs each beginResetModel()
    // matched. After a failed read the store is empty, so the view ends up with no rows.
    endResetModel();
    if (!loaded)
        return loaded;
    return uins;
}

bool ContactListModel::addServerRow(const QString& uin) {
    // Contact rows and bare rows both count here, so a UIN sent twice, or one already in the file,
    // gets no second row.
    for (const Row& r : m_rows)
        if (r.cells[UinColumn] == uin)
            return false;
    Row row;
    row.cells[UinColumn] = uin;
    row.bare = true;
    beginInsertRows({}, int(m_rows.size()), int(m_rows.size()));
    m_rows << row;
    endInsertRows();
    return true;
}

Result<bool> ContactListModel::addContact(const Contact& contact) {
    if (m_store.find(contact.uin))
        return false;
    const Result<bool> added = m_store.add(contact);
    // The store keeps the contact even when its file could not be written; so does the list.
    if (const Contact* stored = m_store.find(contact.uin)) {
        // A bare row of the server's list gives way to the whole one.
        for (int i = int(m_rows.size()) - 1; i >= 0; --i)
            if (m_rows[i].bare && m_rows[i].cells[UinColumn] == contact.uin) {
                // The loop runs from the last row down, so a removal shifts only rows already
                // visited.
                beginRemoveRows({}, i, i);
                m_rows.removeAt(i);
                endRemoveRows();
            }
        beginInsertRows({}, int(m_rows.size()), int(m_rows.size()));
        // The row is built from the stored copy, because add() cuts long texts and replaces
        // characters the file cannot hold.
        m_rows << rowOf(*stored);
        endInsertRows();
    }
    return added;
}

Result<bool> ContactListModel::removeRow(int row) {
    if (row < 0 || row >= m_rows.size())
        return false;
    const QString uin = m_rows[row].cells[UinColumn];
    // Stays false for a bare row, which has nothing in the file. A failed write is handed back as
    // a failure, yet the row still goes, as the contact has already left the store's memory.
    Result<bool> written = false;
    if (m_store.find(uin))
        written = m_store.remove(uin);
    beginRemoveRows({}, row, row);
    m_rows.removeAt(row);
    endRemoveRows();
    return written;
}

int ContactListModel::setStatus(const QString& uin, qint64 status) {
    // The store ignores a UIN it does not know, but the loop below covers bare rows too, so a user
    // from the server's list can show a status.
    m_store.setStatus(uin, status);
    int first = -1;
    for (int i = 0; i < m_rows.size(); ++i) {
        if (m_rows[i].cells[UinColumn] != uin)
            continue;
        m_rows[i].status = status;
        emit dataChanged(index(i, 0), index(i, 0));
        if (first < 0)
            first = i;
    }
    return first;
}

void ContactListModel::markAllNotReceived() {
    m_store.setAllStatuses(kStatusNotReceived);
    for (int i = 0; i < m_rows.size(); ++i) {
        // Rows without a stored contact keep their status here, whereas markAllOffline() changes
        // them as well.
        if (!m_store.find(m_rows[i].cells[UinColumn]))
            continue;
        m_rows[i].status = kStatusNotReceived;
        emit dataChanged(index(i, 0), index(i, 0));
    }
}

void ContactListModel::markAllOffline() {
    m_store.setAllStatuses(kStatusContactOffline);
    for (int i = 0; i < m_rows.size(); ++i) {
        m_rows[i].status = kStatusContactOffline;
        emit dataChanged(index(i, 0), index(i, 0));
    }
}

void ContactListModel::setOnlineInfo(const QString& uin, const QString& internalIp,
                                     const QString& externalIp) {
    for (int i = 0; i < m_rows.size(); ++i) {
        Row& r = m_rows[i];
        // A bare row stays UIN only. The addresses go to the cells and not to the store, so the
        // next load() clears them.
        if (r.bare || r.cells[UinColumn] != uin)
            continue;
        r.cells[IntIpColumn] = internalIp;
        r.cells[ExtIpColumn] = externalIp;
        emit dataChanged(index(i, IntIpColumn), index(i, ExtIpColumn));
    }
}

qint64 ContactListModel::statusOf(const QString& uin) const {
    const Contact* c = m_store.find(uin);
    return c && c->status ? *c->status : kStatusNotReceived;
}

QString ContactListModel::uinAt(int row) const {
    return textAt(row, UinColumn);
}

QString ContactListModel::textAt(int row, int column) const {
    if (row < 0 || row >= m_rows.size() || column < 0 || column >= ColumnCount)
        return {};
    return m_rows[row].cells[column];
}

qint64 ContactListModel::statusAt(int row) const {
    return row >= 0 && row < m_rows.size() ? m_rows[row].status : kStatusNotReceived;
}

void ContactListModel::setHeaderTexts(const QStringList& texts) {
    // A shorter list leaves the remaining captions as they were, and texts past the last column
    // are ignored.
    for (int i = 0; i < ColumnCount && i < texts.size(); ++i)
        m_headers[i] = texts[i];
    emit headerDataChanged(Qt::Horizontal, 0, ColumnCount - 1);
}

void ContactListModel::setStatusDecoration(std::function<QVariant(quint32)> decoration) {
    m_decoration = std::move(decoration);
}

int ContactListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_rows.size());
}

int ContactListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ContactListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const Row& r = m_rows[index.row()];
    switch (role) {
    case Qt::DisplayRole:
        return r.cells[index.column()];
    case StatusRole:
        return r.status;
    case Qt::DecorationRole:
        // Until the window sets its function the cell has no image. The cast keeps the low 32 bits
        // of the status, so 48 and 64 pass unchanged.
        if (index.column() == UinColumn && m_decoration)
            return m_decoration(quint32(r.status));
        return {};
    case Qt::TextAlignmentRole:
        if (index.column() == CmpColumn)
            return int(Qt::AlignCenter);
        return {};
    default:
        return {};
    }
}

QVariant ContactListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount)
        return {};
    if (role == Qt::DisplayRole)
        return m_headers[section];
    if (role == Qt::TextAlignmentRole && section == CmpColumn)
        return int(Qt::AlignCenter);
    return {};
}

void ContactListModel::sort(int column, Qt::SortOrder) {
    if (column < 0 || column >= ColumnCount)
        return;
    // Only m_rows is reordered; the store stays sorted by UIN. Rows added later go to the end
    // until sort() runs again.
    sortRowsByText(m_rows, [column](const Row& r) { return r.cells[column]; });
}

} // namespace vantrel::icq
