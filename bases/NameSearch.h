#pragma once
// Finding a profile by typing: the incremental search of the Search window.
//
// An entry matches the typed text without flexible search when it starts with the text, with
// flexible search when it contains the text anywhere; both ignore letter case (the locale's
// upper-casing). An empty text matches the first entry without flexible search and nothing
// with it.
//
// TypedNameIndex keeps the names upper-cased once, as UTF-8 in one block with a zero byte
// before each name, so a keystroke is one pass of a byte search over the block (for a start:
// the zero byte and the text) instead of upper-casing every name again.

#include "CodePage.h"

#include <QLocale>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <string>
#include <vector>

namespace vantrel {

class TypedNameIndex {
public:
    explicit TypedNameIndex(const QLocale& locale = QLocale());

    void assign(const QStringList& names);
    void append(const QString& name);
    // The same for a name given as its bytes in a code page.
    void append(QByteArrayView name, const CodePage& codePage);
    void reserve(int names, size_t bytes);
    void insert(int row, const QString& name);
    void replace(int row, const QString& name);
    void remove(int row);
    void clear();
    int count() const { return int(m_starts.size()); }

    // The first row that matches the typed text, or -1.
    int find(const QString& typed, bool flexible) const;

private:
    void appendFolded(const QString& name, std::string& out) const;
    // The row whose name holds the byte at offset.
    int rowAt(size_t offset) const;
    size_t endOf(int row) const; // one past the name's last byte
    int findSlowly(const std::string& needle, bool flexible) const;

    QLocale m_locale;
    // The locale's upper case of each Latin-1 character as UTF-8: context plays no part in
    // upper-casing these, so names made of them are folded character by character.
    struct Upper {
        char bytes[4]; // UTF-8, 1 to 3 bytes; a longer one is never taken from here
        uint8_t length = 0;
    };
    Upper m_upper[256];
    std::string m_text;             // "\0NAME\0NAME..." upper-cased
    std::vector<uint32_t> m_starts; // offset of each name's first byte in m_text
};

// The same search over a list of names, for a single use.
int findTypedName(const QStringList& entries, const QString& typed, bool flexible,
                  const QLocale& locale = QLocale());

// The row to show at the top of the list so that the row before the match stays visible.
inline int topRowFor(int match) {
    return match > 0 ? match - 1 : 0;
}

} // namespace vantrel
