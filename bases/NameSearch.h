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
// StoredNameSearch keeps nothing per name: it reads names where they are stored, as bytes of a
// code page, and upper-cases them as it passes with a table of each byte's upper case, so a
// base of a million profiles needs no second copy of its names for typing. Over names stored
// one after the other in row order, a flexible search is one pass over the store for the
// bytes the text can start with (sixteen at a time), and only the names holding such a start
// are compared whole.

#include "CodePage.h"

#include <QByteArrayView>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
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

class StoredNameSearch {
public:
    explicit StoredNameSearch(const CodePage& codePage, const QLocale& locale = QLocale());
    const CodePage& codePage() const { return m_codePage; }

    // The first of count names that matches the typed text, or -1; nameAt(i) gives the bytes
    // of name i in the code page.
    template <typename NameAt>
    int find(int count, NameAt&& nameAt, const QString& typed, bool flexible) const {
        if (typed.isEmpty())
            return flexible || count == 0 ? -1 : 0;
        const Needle needle = needleFor(typed, flexible);
        for (int i = 0; i < count; ++i)
            if (matches(nameAt(i), needle))
                return i;
        return -1;
    }

    // The same without flexible search over names stored one after the other in row order,
    // lengths giving each row's length in bytes: one pass from the first name to the last.
    int findStartInStore(QByteArrayView store, QByteArrayView lengths, const QString& typed) const {
        const int count = int(lengths.size());
        if (typed.isEmpty())
            return count == 0 ? -1 : 0;
        const Needle needle = needleFor(typed, false);
        size_t offset = 0;
        for (int row = 0; row < count; ++row) {
            const size_t length = uint8_t(lengths[row]);
            if (matches(QByteArrayView(store.data() + offset, qsizetype(length)), needle))
                return row;
            offset += length;
        }
        return -1;
    }

    // The first row that holds the typed text anywhere, or -1, over names stored one after the
    // other in row order without gaps: rowAt(offset) gives the row whose name holds the byte at
    // offset of the store, nameAt(row) the row's bytes (a view into the store).
    template <typename RowAt, typename NameAt>
    int findAnywhereInStore(QByteArrayView store, RowAt&& rowAt, NameAt&& nameAt,
                            const QString& typed) const {
        if (typed.isEmpty())
            return -1;
        const Needle needle = needleFor(typed, true);
        const StartBytes starts = startBytesOf(needle);
        for (size_t from = 0;;) {
            const size_t at = nextStart(store, from, needle, starts);
            if (at >= size_t(store.size()))
                return -1;
            const int row = rowAt(at);
            const QByteArrayView name = nameAt(row);
            if (matches(name, needle))
                return row;
            // The whole name was judged: on after it.
            from = std::max(at + 1, size_t(name.data() - store.data()) + size_t(name.size()));
        }
    }

private:
    struct Needle {
        std::string text; // upper-cased, UTF-8
        bool flexible = false;
        // For flexible search, by byte: its upper case holds the text's first or last byte,
        // or it has no upper case of its own in the table.
        enum Hint : uint8_t { First = 1, Last = 2, Unfolded = 4 };
        uint8_t hints[256];
    };
    static constexpr size_t kFoldedBytes = 256; // room for a stored name's upper case
    // The bytes a match can start at (their upper case holds the text's first byte, or they
    // have none in the table), as up to four ranges of byte values, or too many for that.
    struct StartBytes {
        uint8_t low[4];
        uint8_t span[4]; // high - low
        bool ranges = false;
    };
    Needle needleFor(const QString& typed, bool flexible) const;
    StartBytes startBytesOf(const Needle& needle) const;
    // The first offset from `from` on where the text may start: a start byte whose upper case
    // and those of the bytes after it spell the text (or hold a byte without an upper case of
    // its own); store.size() when there is none.
    size_t nextStart(QByteArrayView store, size_t from, const Needle& needle,
                     const StartBytes& starts) const;
    bool mayStartAt(QByteArrayView store, size_t at, const Needle& needle) const;
    bool matches(QByteArrayView name, const Needle& needle) const;
    bool matchesFolded(std::string_view folded, const Needle& needle) const;

    CodePage m_codePage;
    QLocale m_locale;
    // The upper case of each byte's character as UTF-8; length 0 where a character's upper case
    // may depend on its neighbours (Greek, combining marks), and a name holding such a byte is
    // upper-cased whole.
    struct Upper {
        char bytes[4];
        uint8_t length = 0;
    };
    Upper m_upper[256];
};

// The same search over a list of names, for a single use.
int findTypedName(const QStringList& entries, const QString& typed, bool flexible,
                  const QLocale& locale = QLocale());

// The row to show at the top of the list so that the row before the match stays visible.
inline int topRowFor(int match) {
    return match > 0 ? match - 1 : 0;
}

} // namespace vantrel
