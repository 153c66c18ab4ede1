/*
 * Keeps the scores in memory and rewrites the whole file after each change. open() has to come
 * first, because it sets the path that save() writes to. It turns text records into scores, and
 * save() turns them back; both go by the column order of fields().
 */
#include "CompatibilityStore.h"

#include "DatasetTextFile.h"
#include "MessageTexts.h"

#include <QFileInfo>

#include <algorithm>

namespace vantrel::icq {

static const TextFieldList& fields() {
    static const TextFieldList list = {
        {QStringLiteral("Profile"), TextFieldType::Text, 0, 0},
        {QStringLiteral("UIN"), TextFieldType::Text, 0, 0},
        {QStringLiteral("Cmp"), TextFieldType::Integer, -32768, 32767}};
    return list;
}

static void sortByUin(QList<CompatibilityScore>& scores) {
    std::stable_sort(scores.begin(), scores.end(),
                     [](const auto& a, const auto& b) { return a.uin < b.uin; });
}

Status CompatibilityStore::open(const QString& path) {
    // Path, list and flag are all set before the existence check, because save() reads all three:
    // with no file yet it then writes just the header line.
    m_path = path;
    m_scores.clear();
    m_readFailed = false;
    if (!QFileInfo::exists(path))
        return save();
    const auto records = loadDatasetTextFile(path, fields(), m_codePage);
    if (!records) {
        m_readFailed = true;
        return records.status();
    }
    for (const TextRecord& r : *records)
        m_scores << CompatibilityScore{r[0].toString(), r[1].toString(), int(r[2].toLongLong())};
    sortByUin(m_scores);
    return Status::success();
}

std::optional<int> CompatibilityStore::score(const QString& profile, const QString& uin) const {
    for (const CompatibilityScore& s : m_scores)
        if (s.profile.compare(profile, Qt::CaseInsensitive) == 0 &&
            s.uin.compare(uin, Qt::CaseInsensitive) == 0)
            return s.cmp;
    return std::nullopt;
}

Status CompatibilityStore::setScore(const QString& profile, const QString& uin, int cmp) {
    auto found = std::find_if(m_scores.begin(), m_scores.end(), [&](const auto& s) {
        return s.profile.compare(profile, Qt::CaseInsensitive) == 0 &&
               s.uin.compare(uin, Qt::CaseInsensitive) == 0;
    });
    if (found != m_scores.end()) {
        // The entry keeps its stored spelling and its UIN, so the order by UIN still holds without
        // another sort.
        found->cmp = cmp;
    } else {
        m_scores << CompatibilityScore{profile, uin, cmp};
        sortByUin(m_scores);
    }
    return save();
}

Status CompatibilityStore::save() const {
    if (m_path.isEmpty())
        return Status::failure(msg::ScoreNotSavedSignedOff);
    // The list was emptied before the failed read, so writing it now would replace the file's
    // scores with the newly set ones alone.
    if (m_readFailed)
        return Status::failure(msg::NotReadNotWritten, {m_path});
    QList<TextRecord> records;
    for (const CompatibilityScore& s : m_scores)
        records << TextRecord{s.profile, s.uin, qint64(s.cmp)};
    return saveDatasetTextFile(m_path, fields(), records, m_codePage);
}

} // namespace vantrel::icq
