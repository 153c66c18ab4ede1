#pragma once
// The users a white-pages or UIN search found, as the ICQ window's search list shows them:
// one row per UIN (score, UIN, nick, first and last name, e-mail, age, authorization), in the
// order the replies came until a column is sorted. The UIN is the row's identity: a repeated
// reply for a UIN replaces its row, a score stored for a UIN reaches that UIN's row, and
// sorting moves the views' selections with their users.
//
//   search started --clear--> no rows (no selection left to point at another user)
//   OnUserFound    --addHit--> a row (the stored score of the current profile beside it)
//   score stored   --setScore(uin)--> that row's score cell

#include "IcqTypes.h"
#include "TextSortedTableModel.h"

#include <QStringList>

#include <functional>
#include <optional>

namespace vantrel::icq {

class FoundUsersModel : public TextSortedTableModel {
    Q_OBJECT
public:
    enum Column {
        CmpColumn,
        UinColumn,
        NickColumn,
        FirstColumn,
        LastColumn,
        EmailColumn,
        AgeColumn,
        AuthorizeColumn,
        ColumnCount
    };
    // Every cell: the UIN of its row (quint32), whatever the columns show.
    static constexpr int UinRole = Qt::UserRole + 1;
    // Every cell: whether the row's user asks for authorization (bool).
    static constexpr int AuthorizeRole = Qt::UserRole + 2;
    // Every cell: what a sort by its column compares (the text shown, letter case ignored).
    static constexpr int SortKeyRole = Qt::UserRole + 3;
    // Column 0: the index of the status image (0 on line, 7 otherwise).
    static constexpr int StatusImageRole = Qt::UserRole + 4;

    explicit FoundUsersModel(QObject* parent = nullptr);

    // A new search: no rows.
    void clear();
    // The user's row, with the score of the current profile when one is stored; a UIN that
    // has a row already gets it replaced in place. Gives the row.
    int addHit(const IcqFoundUser& user, std::optional<int> score);
    // The row of the UIN shows the score; false when no row has the UIN.
    bool setScore(quint32 uin, int score);

    // One identity for every look-up: the row of a UIN, the UIN of a row, the hit of a UIN.
    int rowOf(quint32 uin) const;
    quint32 uinAt(int row) const; // 0 outside the rows
    const IcqFoundUser* hit(quint32 uin) const;
    QString textAt(int row, int column) const;

    // The captions of the columns, in the language in force.
    void setHeaderTexts(const QStringList& texts);
    // The first letters of the age column ("F-31", "M-40") in the language in force.
    void setGenderWords(const QString& female, const QString& male);
    // What column 0 shows beside the score for a status image index (the window's images).
    void setStatusDecoration(std::function<QVariant(int)> decoration);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    // By the column's text, letter case ignored, always ascending; equal texts keep their
    // order, so a second sort by the same column changes nothing.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

private:
    struct Hit {
        IcqFoundUser user;
        std::optional<int> score;
    };
    QString cellText(const Hit& hit, int column) const;

    QList<Hit> m_hits;
    QStringList m_headers;
    QString m_female = QStringLiteral("Female");
    QString m_male = QStringLiteral("Male");
    std::function<QVariant(int)> m_decoration;
};

} // namespace vantrel::icq
