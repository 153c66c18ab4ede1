#pragma once
// Sort keys of names written in Latin-1 characters, built from a table instead of by the
// collator. At a million names the collator's general machinery is most of a base's load; a
// name of letters, blanks and common punctuation only needs each character's weights and the
// key layout's two compressions (lead bytes of primary weights, runs of common secondary
// weights).
//
// The table is taken from the collator itself (each character's collation elements) and every
// character is proved against the collator's own keys: alone, beside other characters on
// either side and in long runs. A character that takes part in a contraction, or whose keys do
// not come out byte for byte as the collator's, is left out, and a name holding it goes
// through the collator. Settings that change the key layout (backward accents, ignored
// punctuation, a case level, numeric order, reordered scripts) leave the table empty.

#include <array>
#include <cstdint>
#include <vector>

struct UCollator;

namespace vantrel {

class LatinSortKeys {
public:
    // collator: open, with secondary strength; only read while the table is built.
    explicit LatinSortKeys(const UCollator* collator);

    // The characters whose keys the table writes exactly as the collator.
    bool covers(char16_t c) const { return c < kCharacters && m_chars[c].covered; }
    int coveredCount() const;

    // Appends the sort key of text (its closing zero byte included) and returns its length, as
    // the collator would; returns 0 and appends nothing when a character is not covered or the
    // text is longer than kMaxLength.
    uint32_t append(const char16_t* text, int32_t length, std::vector<uint8_t>& keys) const;
    // The key's first twelve bytes only, as numbers of its bytes 0 to 7 and 8 to 11 (the
    // bytes past the end of a shorter key taken as zero); false as append returns 0. Stops
    // working out the key there.
    bool start(const char16_t* text, int32_t length, uint64_t& first, uint32_t& next) const;

    static constexpr int32_t kMaxLength = 64;

    // The key starts of names stored as bytes of one code page, worked out from the bytes
    // themselves: what start() gives, for the names whose characters each have at most one
    // primary weight; others are left to start().
    class ByteStarts {
    public:
        ByteStarts(const LatinSortKeys& keys, const std::array<char16_t, 256>& toUnicode);
        // False when the name is not one of those.
        bool start(const unsigned char* name, int32_t length, uint64_t& first,
                   uint32_t& next) const;

    private:
        struct Weight {
            bool simple = false; // at most one primary weight
            uint8_t lead = 0;    // 0: no primary weight
            uint8_t restLength = 0;
            uint8_t rest[3] = {};
            uint8_t secondaryCount = 0;
            uint16_t secondaries[3] = {}; // as many as a character has elements
        };
        Weight m_weights[256];
        bool m_compressible[256] = {};
    };

private:
    static constexpr char16_t kCharacters = 256;
    static constexpr int kMaxElements = 3;

    struct Element {
        uint32_t primary = 0;   // 0: ignorable on the primary level
        uint16_t secondary = 0; // 0: ignorable on the secondary level
    };
    struct Char {
        bool covered = false;
        uint8_t count = 0;
        Element elements[kMaxElements];
    };

    // Writes the key into out (room for kMaxLength characters) and returns its length; with a
    // limit, it stops once that many bytes are written (bytes once written never change).
    uint32_t write(const char16_t* text, int32_t length, uint8_t* out,
                   uint32_t limit = UINT32_MAX) const;
    bool takeElements(const UCollator* collator, char16_t c);
    void findCompressibleLeadBytes(const UCollator* collator);
    void leaveOutContractions(const UCollator* collator);
    void proveAgainst(const UCollator* collator);

    Char m_chars[kCharacters];
    bool m_compressible[256] = {};
};

} // namespace vantrel
