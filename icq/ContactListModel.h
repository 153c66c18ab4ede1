#pragma once
// The contact list as the ICQ window shows it: one row per contact of the own account's
// ".lst" file (UIN, score, nick, first and last name, internal and external IP, authorization)
// and, after the server's list was loaded, bare rows that carry only a UIN. Each row has the
// image of its contact's status. The rows live over a ContactStore, which keeps the file; a
// bare row is never written to it.
//
//   login   --load-->       rows of the file, every status "not yet received"
//   client status events --> setStatus / setOnlineInfo (memory only)
//   add / remove         --> the store writes the file, the row follows

#include "ContactStore.h"
#include "TextSortedTableModel.h"

#include <QStringList>

#include <functional>

namespace vantrel::icq {

class ContactListModel : public TextSortedTableModel {
    Q_OBJECT
public:
    enum Column {
        UinColumn,
        CmpColumn,
        NickColumn,
        FirstColumn,
        LastColumn,
        IntIpColumn,
        ExtIpColumn,
        AuthorizeColumn,
        ColumnCount
    };
    // The status value shown by a row (column 0); the decoration is the window's image of it.
    static constexpr int StatusRole = Qt::UserRole + 1;

    explicit ContactListModel(QObject* parent = nullptr);

    // At login: the rows and the store become the file's contacts (none when there is no
    // file), every status "not yet received". Gives the UINs to hand to the client.
    Result<QStringList> load(const QString& path);
    // A contact of the server's list: a bare row when the UIN has none yet.
    bool addServerRow(const QString& uin);
    // Adds the contact to the store (which writes the file) and its row. False when the UIN is
    // already a contact. A failed write keeps the contact and its row in memory.
    Result<bool> addContact(const Contact& contact);
    // Removes the row; a contact of the store is removed from the file as well. Gives whether
    // the file was written.
    Result<bool> removeRow(int row);

    // The status of a UIN: kept for a contact, shown on every row of the UIN. Gives the first
    // such row, or -1.
    int setStatus(const QString& uin, qint64 status);
    // Every contact's status becomes "not yet received" (a failed connection).
    void markAllNotReceived();
    // Signed off: every row shows the contact off line (status 48) until the next login.
    void markAllOffline();
    void setOnlineInfo(const QString& uin, const QString& internalIp, const QString& externalIp);

    const ContactStore& store() const { return m_store; }
    const Contact* contact(const QString& uin) const { return m_store.find(uin); }
    // The stored status of a contact, "not yet received" for any other UIN.
    qint64 statusOf(const QString& uin) const;
    QString uinAt(int row) const;
    QString textAt(int row, int column) const;
    qint64 statusAt(int row) const;

    void setHeaderTexts(const QStringList& texts);
    // What a row shows beside its UIN for a status (the window's status images).
    void setStatusDecoration(std::function<QVariant(quint32)> decoration);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    // By the column's text, letter case ignored, always ascending.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

private:
    struct Row {
        QString cells[ColumnCount];
        bool bare = false; // from the server's list: the UIN only
        qint64 status = kStatusNotReceived;
    };
    static Row rowOf(const Contact& contact);

    ContactStore m_store;
    QList<Row> m_rows;
    QStringList m_headers;
    std::function<QVariant(quint32)> m_decoration;
};

} // namespace vantrel::icq
