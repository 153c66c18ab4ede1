#include "FoundUsersModel.h"

#include "IcqUserTexts.h"
#include "Ucompatibility.h"

namespace vantrel::icq {

FoundUsersModel::FoundUsersModel(QObject* parent) : TextSortedTableModel(parent) {
    m_headers = {QStringLiteral("CMP"),   QStringLiteral("UIN"),      QStringLiteral("Nick"),
                 QStringLiteral("First"), QStringLiteral("Last"),     QStringLiteral("E-mail"),
                 QStringLiteral("Age"),   QStringLiteral("Authorize")};
}

void FoundUsersModel::clear() {
    beginResetModel();
    m_hits.clear();
    endResetModel();
}

int FoundUsersModel::addHit(const IcqFoundUser& user, std::optional<int> score) {
    if (const int row = rowOf(user.UIN); row >= 0) {
        m_hits[row] = {user, score};
        emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
        return row;
    }
    const int row = int(m_hits.size());
    beginInsertRows({}, row, row);
    m_hits.append({user, score});
    endInsertRows();
    return row;
}

bool FoundUsersModel::setScore(quint32 uin, int score) {
    const int row = rowOf(uin);
    if (row < 0)
        return false;
    m_hits[row].score = score;
    emit dataChanged(index(row, CmpColumn), index(row, CmpColumn));
    return true;
}

int FoundUsersModel::rowOf(quint32 uin) const {
    for (int row = 0; row < m_hits.size(); ++row)
        if (m_hits[row].user.UIN == uin)
            return row;
    return -1;
}

quint32 FoundUsersModel::uinAt(int row) const {
    return row >= 0 && row < m_hits.size() ? m_hits[row].user.UIN : 0;
}

const IcqFoundUser* FoundUsersModel::hit(quint32 uin) const {
    const int row = rowOf(uin);
    return row < 0 ? nullptr : &m_hits[row].user;
}

QString FoundUsersModel::textAt(int row, int column) const {
    if (row < 0 || row >= m_hits.size() || column < 0 || column >= ColumnCount)
        return {};
    return cellText(m_hits[row], column);
}

// Every text from the network is shown as it came: the views show plain text only.
QString FoundUsersModel::cellText(const Hit& hit, int column) const {
    const IcqFoundUser& u = hit.user;
    switch (column) {
    case CmpColumn:
        return hit.score ? ScoreText(*hit.score) : QString();
    case UinColumn:
        return QString::number(u.UIN);
    case NickColumn:
        return u.Nick;
    case FirstColumn:
        return u.FirstName;
    case LastColumn:
        return u.LastName;
    case EmailColumn:
        return u.Email;
    case AgeColumn:
        return foundUserAgeText(u.Gender, u.Age, m_female, m_male);
    case AuthorizeColumn:
        // Fixed words in every language, as in the contact list.
        return u.Authorize ? QStringLiteral("Authorize") : QStringLiteral("Always");
    default:
        return {};
    }
}

void FoundUsersModel::setHeaderTexts(const QStringList& texts) {
    for (int i = 0; i < ColumnCount && i < texts.size(); ++i)
        m_headers[i] = texts[i];
    emit headerDataChanged(Qt::Horizontal, 0, ColumnCount - 1);
}

void FoundUsersModel::setGenderWords(const QString& female, const QString& male) {
    m_female = female;
    m_male = male;
    if (!m_hits.isEmpty())
        emit dataChanged(index(0, AgeColumn), index(int(m_hits.size()) - 1, AgeColumn));
}

void FoundUsersModel::setStatusDecoration(std::function<QVariant(int)> decoration) {
    m_decoration = std::move(decoration);
}

int FoundUsersModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_hits.size());
}

int FoundUsersModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant FoundUsersModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_hits.size() || index.column() >= ColumnCount)
        return {};
    const Hit& h = m_hits[index.row()];
    const int image = h.user.Status == 1 ? 0 : 7;
    switch (role) {
    case Qt::DisplayRole:
    case SortKeyRole:
        return cellText(h, index.column());
    case UinRole:
        return h.user.UIN;
    case AuthorizeRole:
        return h.user.Authorize;
    case StatusImageRole:
        return index.column() == CmpColumn ? QVariant(image) : QVariant();
    case Qt::DecorationRole:
        if (index.column() == CmpColumn && m_decoration)
            return m_decoration(image);
        return {};
    default:
        return {};
    }
}

QVariant FoundUsersModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount ||
        role != Qt::DisplayRole)
        return {};
    return m_headers[section];
}

void FoundUsersModel::sort(int column, Qt::SortOrder) {
    if (column < 0 || column >= ColumnCount)
        return;
    sortRowsByText(m_hits, [this, column](const Hit& h) { return cellText(h, column); });
}

} // namespace vantrel::icq
