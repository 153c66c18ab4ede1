/*
 * Shows the entries of a HistoryLog as a list with one formatted line per row. Opening and reading
 * replace the content within a model reset, while appending announces a single new row. The log
 * itself is the only store, so no second copy has to be kept in step.
 */
#include "HistoryModel.h"

#include <QLocale>

namespace vantrel::icq {

HistoryModel::HistoryModel(QObject* parent) : QAbstractListModel(parent) {}

Status HistoryModel::open(const QString& path) {
    beginResetModel();
    const Status status = m_log.open(path);
    endResetModel();
    return status;
}

Status HistoryModel::read(const QString& path) {
    beginResetModel();
    const Status status = m_log.read(path);
    endResetModel();
    return status;
}

Status HistoryModel::append(HistoryEntry entry) {
    // The new row's number is the size before the append. The insertion is ended whatever the
    // status says, because the log keeps the entry even when writing failed.
    const int row = int(m_log.entries().size());
    beginInsertRows({}, row, row);
    const Status status = m_log.append(std::move(entry));
    endInsertRows();
    return status;
}

QString HistoryModel::lineOf(const HistoryEntry& entry) {
    const QLocale locale = QLocale::system();
    return locale.toString(entry.when.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
           locale.toString(entry.when.time(), QLocale::LongFormat) + QLatin1Char(' ') + entry.nick +
           QStringLiteral(": ") + entry.message;
}

QStringList HistoryModel::lines() const {
    QStringList out;
    for (const HistoryEntry& e : m_log.entries())
        out << lineOf(e);
    return out;
}

int HistoryModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_log.entries().size());
}

QVariant HistoryModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_log.entries().size() || role != Qt::DisplayRole)
        return {};
    return lineOf(m_log.entries()[index.row()]);
}

} // namespace vantrel::icq
