#pragma once
// The messages exchanged with one contact, oldest first, over the contact's HistoryLog (the
// ".hst" file): each row is one line "date time nick: message" with the system's short date
// and long time. The message pages append to it; the history window reads it whole.

#include "HistoryLog.h"

#include <QAbstractListModel>

namespace vantrel::icq {

class HistoryModel : public QAbstractListModel {
    Q_OBJECT
public:
    explicit HistoryModel(QObject* parent = nullptr);

    // Reads the file, or creates it empty when there is none (a message page).
    Status open(const QString& path);
    // Reads the file when there is one, writes nothing (the history window).
    Status read(const QString& path);
    // Adds the message and rewrites the file; it stays in memory when the write fails.
    Status append(HistoryEntry entry);

    const HistoryLog& log() const { return m_log; }
    void setCodePage(CodePage codePage) { m_log.setCodePage(std::move(codePage)); }
    QStringList lines() const;
    static QString lineOf(const HistoryEntry& entry);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    HistoryLog m_log;
};

} // namespace vantrel::icq
