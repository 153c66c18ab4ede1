#pragma once
// The message history with one contact: own UIN + "_" + contact UIN + ".hst", in the binary
// dataset layout of the profile bases with the fields DateTime, UIN (20 characters), NickName
// (20) and Message (450). Records stay in the order they were added and the whole file is
// rewritten after each one. A message is stored through MessageScramble, after it was cut to
// the field's 450 characters, so a longer one reads back as its beginning.

#include "CodePage.h"
#include "Result.h"

#include <QDateTime>
#include <QList>
#include <QString>

namespace vantrel::icq {

constexpr int kHistoryMessageCharacters = 450;
constexpr int kHistoryTextCharacters = 20;

struct HistoryEntry {
    QDateTime when;  // local time
    QString uin;     // the sender
    QString nick;    // the sender's nick as shown
    QString message; // plain text
};

class HistoryLog {
public:
    explicit HistoryLog(CodePage codePage = CodePage::defaultCodePage())
        : m_codePage(std::move(codePage)) {}

    // Reads the file, or creates it empty when there is none. A file that cannot be read, or
    // whose records end before the file does, is never written over.
    Status open(const QString& path);
    // Reads the file when there is one and writes nothing (the history window).
    Status read(const QString& path);

    // Adds the entry (cut to the fields' widths; characters the code page cannot store become
    // "?", and are listed by replacedCharacters) and rewrites the file. The entry stays in
    // memory when the write fails.
    Status append(HistoryEntry entry);
    // The characters of the last appended entry that the code page could not store, once each.
    const QStringList& replacedCharacters() const { return m_replaced; }

    const CodePage& codePage() const { return m_codePage; }
    // The code page of the next read and write.
    void setCodePage(CodePage codePage) { m_codePage = std::move(codePage); }

    const QList<HistoryEntry>& entries() const { return m_entries; }
    const QString& path() const { return m_path; }

private:
    Status readFile();
    Status save() const;

    CodePage m_codePage;
    QString m_path;
    bool m_readFailed = false;
    QList<HistoryEntry> m_entries;
    QStringList m_replaced;
};

} // namespace vantrel::icq
