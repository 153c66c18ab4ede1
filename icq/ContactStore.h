#pragma once
// The contact list of one own account: own UIN + ".lst", a DatasetTextFile with the columns
// UIN, Nick, First, Last, Email, Cmp, AuthReq, Status, IntIP, ExtIP, sorted by UIN. Each
// contact keeps what was known when it was added and its compatibility score; statuses change
// in memory only and reach the file with the next add or delete.

#include "CodePage.h"
#include "Result.h"

#include <QList>
#include <QString>

#include <optional>

namespace vantrel::icq {

// The status of a contact whose status has not arrived yet.
constexpr qint64 kStatusNotReceived = 64;
// The program's own mark of a contact gone off line (shown with the offline image).
constexpr qint64 kStatusContactOffline = 48;

struct Contact {
    QString uin;
    QString nick, first, last, email; // cut to kContactTextWidth when added
    int cmp = 0;
    bool authReq = false;
    std::optional<qint64> status;
    QString intIp, extIp;
};

constexpr int kContactTextWidth = 20;

class ContactStore {
public:
    explicit ContactStore(CodePage codePage = CodePage::defaultCodePage())
        : m_codePage(std::move(codePage)) {}

    // At login: empties the list and reads the file when there is one (no file: an empty
    // list). After a failed read the list stays empty and never writes over the file.
    Status load(const QString& path);

    const QList<Contact>& contacts() const { return m_contacts; }
    const Contact* find(const QString& uin) const;

    // Adds the contact (its texts cut to the field width) and writes the file. A UIN that is
    // already listed adds nothing, writes nothing and gives false. The contact stays in memory
    // when the write fails.
    Result<bool> add(Contact contact);
    // The fields of the last added contact whose text had to be changed to be stored: a TAB,
    // CR or LF became a blank, a character the code page cannot hold "?".
    const QStringList& replacedFields() const { return m_replacedFields; }
    // Removes the contact and writes the file; a UIN not listed writes nothing and gives false.
    Result<bool> remove(const QString& uin);
    // In memory only.
    void setStatus(const QString& uin, qint64 status);
    void setAllStatuses(qint64 status);

    const QString& path() const { return m_path; }

private:
    Status save() const;

    CodePage m_codePage;
    QStringList m_replacedFields;
    QString m_path;
    bool m_readFailed = false;
    QList<Contact> m_contacts;
};

} // namespace vantrel::icq
