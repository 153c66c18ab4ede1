#pragma once
// Orders profile names as the user's locale does, without regard to letter case.
//
// Sorting compares sort keys (byte strings whose plain byte order is the collation order), so
// the collator runs once per name, never once per comparison. Names of Latin-1 characters take
// their keys from a table proved against the collator (LatinSortKeys), byte for byte the same.

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

struct UCollator;

namespace vantrel {

class LatinSortKeys;

class NameCollator {
public:
    // locale: an ICU locale name such as "de_DE"; empty for the user's locale.
    explicit NameCollator(const QString& locale = {});
    ~NameCollator();
    NameCollator(const NameCollator&) = delete;
    NameCollator& operator=(const NameCollator&) = delete;

    // Appends the sort key of the text to keys and returns its length in bytes.
    uint32_t appendSortKey(const char16_t* text, int32_t length, std::vector<uint8_t>& keys) const;
    QByteArray sortKey(QStringView text) const;
    // The sort key's first twelve bytes, as numbers of its bytes 0 to 7 (see sortKeyPrefixOf)
    // and 8 to 11, bytes past the end of a shorter key taken as zero. Where the table writes
    // the key, the rest of it is not worked out.
    void sortKeyStart(const char16_t* text, int32_t length, uint64_t& first, uint32_t& next) const;
    // The same for names stored as bytes of a code page (toUnicode: its characters), mostly
    // worked out from the bytes themselves with a table made for the code page once.
    struct CodePageStarts;
    std::shared_ptr<const CodePageStarts>
    startsFor(const std::array<char16_t, 256>& toUnicode) const;
    void sortKeyStart(const CodePageStarts& starts, const char* name, int32_t length,
                      uint64_t& first, uint32_t& next) const;
    // The key as the collator itself writes it, never from the table; and whether the table
    // writes the key of text (for the checks that both agree).
    QByteArray collatorSortKey(QStringView text) const;
    bool hasTableKey(QStringView text) const;

    // An independent copy for use on another thread.
    std::unique_ptr<NameCollator> clone() const;

    // The shared collator of the user's locale.
    static std::shared_ptr<const NameCollator> forUserLocale();

private:
    NameCollator(UCollator* collator, std::shared_ptr<const LatinSortKeys> table);
    uint32_t appendCollatorKey(const char16_t* text, int32_t length,
                               std::vector<uint8_t>& keys) const;

    UCollator* m_collator = nullptr;
    std::shared_ptr<const LatinSortKeys> m_table; // shared by the clones
};

// The first eight bytes of a sort key as one number, a shorter key padded with zero bytes
// (which no key holds before its end): numbers that differ order their keys as the keys do,
// equal numbers leave it to the whole keys.
inline uint64_t sortKeyPrefixOf(const uint8_t* key, size_t length) {
    uint64_t prefix = 0;
    for (size_t i = 0; i < 8; ++i)
        prefix = prefix << 8 | (i < length ? key[i] : 0);
    return prefix;
}

// Byte order of two sort keys.
inline int compareSortKeys(const uint8_t* a, uint32_t aLength, const uint8_t* b, uint32_t bLength) {
    const uint32_t n = aLength < bLength ? aLength : bLength;
    for (uint32_t i = 0; i < n; ++i)
        if (a[i] != b[i])
            return a[i] < b[i] ? -1 : 1;
    return aLength < bLength ? -1 : (aLength > bLength ? 1 : 0);
}

} // namespace vantrel
