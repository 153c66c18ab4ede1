/*
 * Holds one account's contacts in memory and writes the whole list back after an add or a remove.
 * load() comes first, since it sets the path and the flag that save() checks. add() and remove()
 * change memory before they save, so a failure from them means the change was made but not
 * written, while false means the list did not change. load() and save() both depend on the column
 * order in fields().
 */
#include "ContactStore.h"

#include "DatasetTextFile.h"
#include "MessageTexts.h"

#include <QFileInfo>

#include <algorithm>

namespace vantrel::icq {

static const TextFieldList& fields() {
    auto text = [](const char* name) {
        return TextField{QLatin1String(name), TextFieldType::Text, 0, 0};
    };
    static const TextFieldList list = {
        text("UIN"),
        text("Nick"),
        text("First"),
        text("Last"),
        text("Email"),
        {QStringLiteral("Cmp"), TextFieldType::Integer, -32768, 32767},
        {QStringLiteral("AuthReq"), TextFieldType::Boolean, 0, 0},
        {QStringLiteral("Status"), TextFieldType::Integer, std::numeric_limits<qint64>::min(),
         std::numeric_limits<qint64>::max()},
        text("IntIP"),
        text("ExtIP")};
    return list;
}

// UINs are compared as text, so "1000" comes before "200".
static void sortByUin(QList<Contact>& contacts) {
    std::stable_sort(contacts.begin(), contacts.end(),
                     [](const auto& a, const auto& b) { return a.uin < b.uin; });
}

Status ContactStore::load(const QString& path) {
    m_path = path;
    m_contacts.clear();
    m_readFailed = false;
    // No file is created here; the first add() writes one to the path kept above.
    if (!QFileInfo::exists(path))
        return Status::success();
    const auto records = loadDatasetTextFile(path, fields(), m_codePage);
    if (!records) {
        m_readFailed = true;
        return records.status();
    }
    for (const TextRecord& r : *records) {
        Contact c;
        c.uin = r[0].toString();
        c.nick = r[1].toString();
        c.first = r[2].toString();
        c.last = r[3].toString();
        c.email = r[4].toString();
        c.cmp = int(r[5].toLongLong());
        c.authReq = r[6].toBool();
        // An empty cell comes back as an invalid value and leaves the status unset, whereas an
        // empty Cmp or AuthReq cell becomes 0 or false.
        if (r[7].isValid())
            c.status = r[7].toLongLong();
        c.intIp = r[8].toString();
        c.extIp = r[9].toString();
        m_contacts << c;
    }
    sortByUin(m_contacts);
    return Status::success();
}

// The pointer aims into m_contacts, so use it only until the next load, add or remove. The
// comparison is exact, letter case included.
const Contact* ContactStore::find(const QString& uin) const {
    for (const Contact& c : m_contacts)
        if (c.uin == uin)
            return &c;
    return nullptr;
}

Result<bool> ContactStore::add(Contact contact) {
    m_replacedFields.clear();
    if (find(contact.uin))
        return false;
    // Texts from the network may hold what a line of the file cannot: stored changed, and
    // the changed fields named, rather than the contact refused.
    const QPair<const char*, QString*> texts[] = {
        {"Nick", &contact.nick},   {"First", &contact.first}, {"Last", &contact.last},
        {"Email", &contact.email}, {"IntIP", &contact.intIp}, {"ExtIP", &contact.extIp}};
    for (const auto& [name, text] : texts) {
        // The cut comes first, and the check below compares against the cut text, so length alone
        // is not reported: a 25-character nick with nothing to replace is stored as its first 20
        // characters and does not appear in m_replacedFields.
        QString kept = text->left(kContactTextWidth);
        for (QChar& c : kept)
            if (c == QLatin1Char('\t') || c == QLatin1Char('\r') || c == QLatin1Char('\n'))
                c = QLatin1Char(' ');
        for (const QString& bad : m_codePage.unstorableCharacters(kept))
            kept.replace(bad, QStringLiteral("?"));
        if (kept != text->left(kContactTextWidth))
            m_replacedFields << QLatin1String(name);
        *text = kept;
    }
    m_contacts << contact;
    sortByUin(m_contacts);
    if (const Status status = save(); !status)
        return status;
    return true;
}

Result<bool> ContactStore::remove(const QString& uin) {
    // load() does not drop duplicates, so each entry with this UIN goes.
    const auto removed = m_contacts.removeIf([&](const Contact& c) { return c.uin == uin; });
    if (removed == 0)
        return false;
    if (const Status status = save(); !status)
        return status;
    return true;
}

void ContactStore::setStatus(const QString& uin, qint64 status) {
    for (Contact& c : m_contacts)
        if (c.uin == uin)
            c.status = status;
}

void ContactStore::setAllStatuses(qint64 status) {
    for (Contact& c : m_contacts)
        c.status = status;
}

Status ContactStore::save() const {
    if (m_path.isEmpty())
        return Status::failure(msg::ContactsNotSavedSignedOff);
    // The list was emptied before the failed read, so saving now would wipe the contacts still in
    // the file.
    if (m_readFailed)
        return Status::failure(msg::NotReadNotWritten, {m_path});
    QList<TextRecord> records;
    for (const Contact& c : m_contacts)
        records << TextRecord{
            c.uin,   c.nick,        c.first,   c.last,
            c.email, qint64(c.cmp), c.authReq, c.status ? QVariant(*c.status) : QVariant(),
            c.intIp, c.extIp};
    return saveDatasetTextFile(m_path, fields(), records, m_codePage);
}

} // namespace vantrel::icq
