#include "HistoryLog.h"

#include "DatasetTable.h"
#include "IcqFiles.h"
#include "MessageScramble.h"
#include "MessageTexts.h"
#include "WholeFile.h"

#include <QFileInfo>

namespace vantrel::icq {

// The order of the fields is relied on twice: readFile takes row[0] to row[3] by position and save
// builds its rows in the same order.
static DatasetSchema historySchema() {
    return {{QStringLiteral("DateTime"), FieldKind::DateTime, 0},
            {QStringLiteral("UIN"), FieldKind::String, kHistoryTextCharacters},
            {QStringLiteral("NickName"), FieldKind::String, kHistoryTextCharacters},
            {QStringLiteral("Message"), FieldKind::String, kHistoryMessageCharacters}};
}

// The text as the code page can store it, unstorable characters as "?" (added to replaced),
// cut to width.
static QString storable(const QString& text, int width, const CodePage& codePage,
                        QStringList& replaced) {
    QString out = text.left(width);
    const QStringList bad = codePage.unstorableCharacters(out);
    for (const QString& c : bad) {
        out.replace(c, QStringLiteral("?"));
        if (!replaced.contains(c))
            replaced << c;
    }
    return out;
}

Status HistoryLog::open(const QString& path) {
    if (const Status status = read(path); !status)
        return status;
    if (!QFileInfo::exists(path))
        return save();
    return Status::success();
}

Status HistoryLog::read(const QString& path) {
    m_path = path;
    m_entries.clear();
    m_readFailed = false;
    if (!QFileInfo::exists(path))
        return Status::success();
    if (const Status status = readFile(); !status) {
        m_readFailed = true;
        return status;
    }
    return Status::success();
}

Status HistoryLog::readFile() {
    const Result<QByteArray> bytes = readWholeFile(m_path, kMaxDatasetFileBytes);
    if (!bytes)
        return bytes.status();
    DatasetTable table{historySchema(), {}};
    const DatasetReadResult result = readDatasetTable(*bytes, m_codePage, table);
    for (const QVariantList& row : table.rows)
        m_entries << HistoryEntry{row[0].toDateTime(), row[1].toString(), row[2].toString(),
                                  MessageScramble(row[3].toString())};
    if (!result.status)
        return Status::failure(
            Phrase::joined(QStringLiteral("%1: %2"), {m_path, result.status.phrase()}));
    if (result.damaged())
        return Status::failure(msg::HistoryDamaged, {m_path, QString::number(result.unreadBytes)});
    return Status::success();
}

Status HistoryLog::append(HistoryEntry entry) {
    m_replaced.clear();
    entry.uin = storable(entry.uin, kHistoryTextCharacters, m_codePage, m_replaced);
    entry.nick = storable(entry.nick, kHistoryTextCharacters, m_codePage, m_replaced);
    entry.message = storable(entry.message, kHistoryMessageCharacters, m_codePage, m_replaced);
    m_entries << entry;
    return save();
}

Status HistoryLog::save() const {
    if (m_path.isEmpty())
        return Status::failure(msg::NoHistoryFileOpen);
    if (m_readFailed)
        return Status::failure(msg::NotReadWholeNotWritten, {m_path});
    DatasetTable table{historySchema(), {}};
    for (const HistoryEntry& e : m_entries)
        table.rows << QVariantList{e.when, e.uin, e.nick, MessageScramble(e.message)};
    QByteArray bytes;
    if (const Status written = writeDatasetTable(table, m_codePage, bytes); !written)
        return written;
    return saveIcqFile(m_path, bytes);
}

} // namespace vantrel::icq
