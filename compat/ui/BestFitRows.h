#pragma once
// The rows of the best-fit grid: rank, percentage and name of each person found, with the
// person's identity (IdRole) so that a click names the person and not a position. The rows
// belong to one search of one base: clear() empties them whenever that base, the person
// searched for or the day changes, so they never pair one search's scores with another
// base's names. Names are read from the base only for the rows drawn, so a million results
// cost no more than their scores and identities.

#include "BestFit.h"
#include "ProfileId.h"

#include <QAbstractTableModel>

#include <functional>
#include <vector>

namespace vantrel {

class BestFitRows : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int IdRole = Qt::UserRole + 1;
    // The name of a candidate (a position of the base the search ran over).
    using NameOf = std::function<QString(int candidate)>;
    // The fill colour of the data cells of even rows.
    using Highlight = std::function<QVariant()>;

    BestFitRows(NameOf nameOf, Highlight highlight, QObject* parent = nullptr);

    // The result of a search and the identity of each of its candidates.
    void show(const BestFitResult& result, std::vector<ProfileId> ids);
    void clear();
    bool isEmpty() const { return m_result.ranked.empty(); }
    const BestFitResult& result() const { return m_result; }
    // The person of a row, invalid for a row without a result.
    ProfileId idAt(int row) const;
    // Column names change with the language.
    void retranslate();
    // The name column's heading: the Name label's text without its colon.
    static QString nameHeading();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation o, int role) const override;

private:
    NameOf m_nameOf;
    Highlight m_highlight;
    BestFitResult m_result;
    std::vector<ProfileId> m_ids; // of every candidate, by position
};

} // namespace vantrel
