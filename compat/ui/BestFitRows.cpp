/*
 * Presents one ranked search result as a three-column table. show() and clear() replace the result
 * and the identities together inside a model reset, so attached views never draw a half-changed
 * pair. Each row is a place in the ranking; its entry holds a candidate position, through which
 * data() and idAt() reach the name and the identity.
 */
#include "BestFitRows.h"

#include "Uconstants.h"

#include <algorithm>

namespace vantrel {

BestFitRows::BestFitRows(NameOf nameOf, Highlight highlight, QObject* parent)
    : QAbstractTableModel(parent), m_nameOf(std::move(nameOf)), m_highlight(std::move(highlight)) {}

void BestFitRows::show(const BestFitResult& result, std::vector<ProfileId> ids) {
    beginResetModel();
    m_result = result;
    m_ids = std::move(ids);
    endResetModel();
}

void BestFitRows::clear() {
    beginResetModel();
    m_result = {};
    m_ids.clear();
    endResetModel();
}

// Goes from row to candidate position to identity: if the first ranked entry has candidate 7, row
// 0 yields m_ids[7]. A row outside the ranking, or a candidate beyond the identities, gives a
// default ProfileId.
ProfileId BestFitRows::idAt(int row) const {
    if (row < 0 || row >= int(m_result.ranked.size()))
        return {};
    const size_t candidate = size_t(m_result.ranked[size_t(row)].candidate);
    return candidate < m_ids.size() ? m_ids[candidate] : ProfileId{};
}

void BestFitRows::retranslate() {
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

int BestFitRows::rowCount(const QModelIndex& parent) const {
    // One empty row when nothing was found.
    return parent.isValid() ? 0 : std::max<int>(1, int(m_result.ranked.size()));
}

int BestFitRows::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 3;
}

QVariant BestFitRows::data(const QModelIndex& index, int role) const {
    const int row = index.row();
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    // Data cells of even rows (counting the heading as row 0) take the highlight colour.
    if (role == Qt::BackgroundRole && index.column() > 0 && (row + 1) % 2 == 0)
        return m_highlight ? m_highlight() : QVariant();
    // The placeholder row of an empty result stops here, before ranked is indexed.
    if (row >= int(m_result.ranked.size()))
        return {};
    if (role == IdRole)
        return idAt(row).value;
    if (role != Qt::DisplayRole)
        return {};
    const BestFitEntry& e = m_result.ranked[size_t(row)];
    switch (index.column()) {
    case 0:
        return row + 1;
    case 1:
        return e.score;
    default:
        return m_nameOf(e.candidate);
    }
}

QVariant BestFitRows::headerData(int section, Qt::Orientation o, int role) const {
    if (o != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    return section == 0 ? Txt(tx::RowNumber) : section == 1 ? QStringLiteral("%") : nameHeading();
}

QString BestFitRows::nameHeading() {
    QString name = Txt(tx::Name).trimmed();
    // The trim after the loop handles a space before the colon: "Name :" becomes "Name " and then
    // "Name".
    while (name.endsWith(QLatin1Char(':')))
        name.chop(1);
    return name.trimmed();
}

} // namespace vantrel
