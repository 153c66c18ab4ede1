#include "LatinSortKeys.h"

#include <unicode/ucol.h>
#include <unicode/ucoleitr.h>
#include <unicode/uset.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace vantrel {

namespace {

// The key layout of the collator's levels.
constexpr uint8_t kLevelSeparator = 0x01;
constexpr uint8_t kLeadDropsBelow = 0x03; // a compressed run of lead bytes ends, lower one next
constexpr uint8_t kLeadRisesAbove = 0xFF; // ... higher one next
constexpr uint16_t kCommonSecondary = 0x0500;
constexpr uint8_t kCommonRunLow = 0x05; // runs of common secondaries before a lower weight
constexpr uint8_t kCommonRunMiddle = 0x25;
constexpr uint8_t kCommonRunHigh = 0x45; // ... before a higher weight
constexpr int kCommonRunMax = 0x21;
// Room for the key of kMaxLength characters of up to three elements each: a primary of four
// bytes with a lead-byte terminator, a secondary of two bytes with a run byte, both separators.
constexpr size_t kKeyRoom = size_t(LatinSortKeys::kMaxLength) * 3 * 8 + 4;

std::vector<uint8_t> collatorKey(const UCollator* collator, const std::u16string& text) {
    const UChar* u = reinterpret_cast<const UChar*>(text.data());
    std::vector<uint8_t> key(
        size_t(ucol_getSortKey(collator, u, int32_t(text.size()), nullptr, 0)));
    ucol_getSortKey(collator, u, int32_t(text.size()), key.data(), int32_t(key.size()));
    return key;
}

bool isAsciiLetter(char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool isControl(char16_t c) {
    return c < 0x20 || (c >= 0x7F && c < 0xA0);
}

} // namespace

LatinSortKeys::LatinSortKeys(const UCollator* collator) {
    UErrorCode status = U_ZERO_ERROR;
    const bool plainLayout =
        ucol_getAttribute(collator, UCOL_STRENGTH, &status) == UCOL_SECONDARY &&
        ucol_getAttribute(collator, UCOL_FRENCH_COLLATION, &status) == UCOL_OFF &&
        ucol_getAttribute(collator, UCOL_ALTERNATE_HANDLING, &status) == UCOL_NON_IGNORABLE &&
        ucol_getAttribute(collator, UCOL_CASE_LEVEL, &status) == UCOL_OFF &&
        ucol_getAttribute(collator, UCOL_NUMERIC_COLLATION, &status) == UCOL_OFF;
    UErrorCode reorderStatus = U_ZERO_ERROR;
    const int32_t reorderCodes = ucol_getReorderCodes(collator, nullptr, 0, &reorderStatus);
    if (U_FAILURE(status) || !plainLayout || reorderCodes != 0)
        return;
    for (char16_t c = 0x20; c < kCharacters; ++c)
        m_chars[c].covered = !isControl(c) && takeElements(collator, c);
    leaveOutContractions(collator);
    findCompressibleLeadBytes(collator);
    proveAgainst(collator);
}

int LatinSortKeys::coveredCount() const {
    int n = 0;
    for (const Char& c : m_chars)
        n += c.covered ? 1 : 0;
    return n;
}

// The collation elements of the character alone. The iterator hands out each element as one
// or two 32-bit halves: the first with the upper 16 bits of the primary and the upper byte of
// the secondary, a continuation (low bits 0xC0) with the lower 16 bits and the lower byte.
bool LatinSortKeys::takeElements(const UCollator* collator, char16_t c) {
    UErrorCode status = U_ZERO_ERROR;
    const UChar text = c;
    UCollationElements* it = ucol_openElements(collator, &text, 1, &status);
    if (U_FAILURE(status))
        return false;
    Char& entry = m_chars[c];
    bool fits = true;
    for (int32_t half = ucol_next(it, &status); half != UCOL_NULLORDER && U_SUCCESS(status);
         half = ucol_next(it, &status)) {
        const uint32_t h = uint32_t(half);
        if ((h & 0xC0) == 0xC0) {
            if (entry.count == 0) {
                fits = false;
                break;
            }
            Element& e = entry.elements[entry.count - 1];
            e.primary |= h >> 16;
            e.secondary |= uint16_t((h >> 8) & 0xFF);
            continue;
        }
        if (entry.count == kMaxElements) {
            fits = false;
            break;
        }
        entry.elements[entry.count++] = {h & 0xFFFF0000u, uint16_t(h & 0xFF00)};
    }
    ucol_closeElements(it);
    return fits && U_SUCCESS(status);
}

// Characters of a contraction (or a prefix rule) of the collator get their weights together
// with their neighbours; a name that could hold one goes through the collator.
void LatinSortKeys::leaveOutContractions(const UCollator* collator) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<USet, decltype(&uset_close)> contractions(uset_openEmpty(), uset_close);
    ucol_getContractionsAndExpansions(collator, contractions.get(), nullptr, true, &status);
    if (U_FAILURE(status)) {
        for (Char& c : m_chars)
            c.covered = false;
        return;
    }
    const int32_t items = uset_getItemCount(contractions.get());
    for (int32_t i = 0; i < items; ++i) {
        UChar32 start = 0;
        UChar32 end = 0;
        UChar text[64];
        UErrorCode itemStatus = U_ZERO_ERROR;
        const int32_t length =
            uset_getItem(contractions.get(), i, &start, &end, text, 64, &itemStatus);
        if (length == 0) {
            // A range of single characters: leave them out too, to be safe.
            for (UChar32 c = start; c <= end && c < kCharacters; ++c)
                m_chars[c].covered = false;
            continue;
        }
        // A contraction can only occur in a covered name when all its characters are covered:
        // leaving one out is enough. That is the least common in names: its characters other
        // than ASCII letters (the middle dot of l·), else its last letter (the h of ch).
        if (!U_SUCCESS(itemStatus)) {
            for (Char& c : m_chars)
                c.covered = false;
            return;
        }
        bool allLatin = true;
        for (int32_t k = 0; allLatin && k < length; ++k)
            allLatin = text[k] < kCharacters;
        if (!allLatin)
            continue;
        bool leftOut = false;
        for (int32_t k = 0; k < length; ++k) {
            if (!isAsciiLetter(text[k])) {
                m_chars[text[k]].covered = false;
                leftOut = true;
            }
        }
        if (!leftOut)
            m_chars[text[length - 1]].covered = false;
    }
}

// Whether a run of primaries with the same lead byte writes that byte once: seen in the key of
// a character twice.
void LatinSortKeys::findCompressibleLeadBytes(const UCollator* collator) {
    bool known[256] = {};
    for (char16_t c = 0; c < kCharacters; ++c) {
        const Char& entry = m_chars[c];
        if (!entry.covered || entry.count == 0 || entry.elements[0].primary == 0)
            continue;
        const uint8_t lead = uint8_t(entry.elements[0].primary >> 24);
        if (known[lead])
            continue;
        known[lead] = true;
        const std::u16string twice{c, c};
        const std::vector<uint8_t> expected = collatorKey(collator, twice);
        m_compressible[lead] = true;
        uint8_t out[kKeyRoom];
        const uint32_t n = write(twice.data(), 2, out);
        m_compressible[lead] = n == expected.size() && std::memcmp(out, expected.data(), n) == 0;
    }
}

// Every covered character must give the collator's key alone, beside characters of other
// kinds (letters of both cases, blank, punctuation, digit, accented letters) on either side,
// and in runs longer than a compressed run of common weights.
void LatinSortKeys::proveAgainst(const UCollator* collator) {
    auto matches = [&](const std::u16string& text) {
        const std::vector<uint8_t> expected = collatorKey(collator, text);
        uint8_t out[kKeyRoom];
        const uint32_t n = write(text.data(), int32_t(text.size()), out);
        return n == expected.size() && std::memcmp(out, expected.data(), n) == 0;
    };
    auto coveredText = [this](const std::u16string& text) {
        for (char16_t c : text)
            if (!covers(c))
                return false;
        return true;
    };
    const std::u16string probes = u"aZ -'.0\u00E9\u00DF\u00C5";
    for (char16_t c = 0; c < kCharacters; ++c) {
        if (!covers(c))
            continue;
        std::vector<std::u16string> texts{std::u16string(1, c), std::u16string(35, c),
                                          std::u16string(34, u'a') + c,
                                          c + std::u16string(34, u'\u00E9')};
        for (char16_t p : probes)
            texts.insert(texts.end(), {std::u16string{p, c}, std::u16string{c, p}});
        for (const std::u16string& text : texts) {
            if (!coveredText(text) || matches(text))
                continue;
            for (char16_t t : text)
                m_chars[t].covered = false;
        }
    }
}

uint32_t LatinSortKeys::write(const char16_t* text, int32_t length, uint8_t* out,
                              uint32_t limit) const {
    uint8_t* o = out;
    // Primary level: a lead byte shared by consecutive compressible primaries is written once;
    // the run ends with a byte telling whether the next lead byte is lower or higher.
    uint8_t runLead = 0; // lead byte of the current compressed run, 0 for none
    for (int32_t i = 0; i < length; ++i) {
        const Char& entry = m_chars[text[i]];
        for (int k = 0; k < entry.count; ++k) {
            const uint32_t p = entry.elements[k].primary;
            if (p == 0)
                continue;
            const uint8_t lead = uint8_t(p >> 24);
            if (!m_compressible[lead] || lead != runLead) {
                if (runLead != 0)
                    *o++ = lead < runLead ? kLeadDropsBelow : kLeadRisesAbove;
                *o++ = lead;
                runLead = m_compressible[lead] ? lead : 0;
            }
            if (const uint8_t b2 = uint8_t(p >> 16); b2 != 0) {
                *o++ = b2;
                if (const uint8_t b3 = uint8_t(p >> 8); b3 != 0) {
                    *o++ = b3;
                    if (const uint8_t b4 = uint8_t(p); b4 != 0)
                        *o++ = b4;
                }
            }
        }
        if (uint32_t(o - out) >= limit)
            return uint32_t(o - out);
    }
    *o++ = kLevelSeparator;
    // Secondary level: runs of the common weight are counted and written as one byte (or a
    // few, for long runs) whose value also orders them against the weight that follows.
    int common = 0;
    auto endRun = [&](bool lowerNext) {
        if (common == 0)
            return;
        --common;
        while (common >= kCommonRunMax) {
            *o++ = kCommonRunMiddle;
            common -= kCommonRunMax;
        }
        *o++ = uint8_t(lowerNext ? kCommonRunLow + common : kCommonRunHigh - common);
        common = 0;
    };
    for (int32_t i = 0; i < length; ++i) {
        const Char& entry = m_chars[text[i]];
        for (int k = 0; k < entry.count; ++k) {
            const uint16_t s = entry.elements[k].secondary;
            if (s == 0)
                continue;
            if (s == kCommonSecondary) {
                ++common;
                continue;
            }
            endRun(s < kCommonSecondary);
            *o++ = uint8_t(s >> 8);
            if (uint8_t(s) != 0)
                *o++ = uint8_t(s);
        }
        if (uint32_t(o - out) >= limit)
            return uint32_t(o - out);
    }
    endRun(true); // the end of the level sorts below every weight
    *o++ = 0;
    return uint32_t(o - out);
}

uint32_t LatinSortKeys::append(const char16_t* text, int32_t length,
                               std::vector<uint8_t>& keys) const {
    if (length > kMaxLength)
        return 0;
    for (int32_t i = 0; i < length; ++i)
        if (!covers(text[i]))
            return 0;
    uint8_t out[kKeyRoom];
    const uint32_t n = write(text, length, out);
    keys.insert(keys.end(), out, out + n);
    return n;
}

LatinSortKeys::ByteStarts::ByteStarts(const LatinSortKeys& keys,
                                      const std::array<char16_t, 256>& toUnicode) {
    std::copy(std::begin(keys.m_compressible), std::end(keys.m_compressible), m_compressible);
    for (int b = 0; b < 256; ++b) {
        const char16_t c = toUnicode[size_t(b)];
        if (!keys.covers(c))
            continue;
        // The primary level takes the elements of nonzero primary weight only: one of them
        // (an accent is another element, of zero primary weight), or none; the secondary level
        // the nonzero secondary weights, in order.
        const Char& entry = keys.m_chars[c];
        Weight w;
        int primaries = 0;
        for (int k = 0; k < entry.count; ++k) {
            const Element& e = entry.elements[k];
            if (e.primary != 0) {
                ++primaries;
                w.lead = uint8_t(e.primary >> 24);
                // As write() puts them: the bytes after the lead up to the first zero one.
                for (int shift = 16; shift >= 0 && uint8_t(e.primary >> shift) != 0; shift -= 8)
                    w.rest[w.restLength++] = uint8_t(e.primary >> shift);
            }
            if (e.secondary != 0)
                w.secondaries[w.secondaryCount++] = e.secondary;
        }
        if (primaries > 1)
            continue;
        w.simple = true;
        m_weights[b] = w;
    }
}

bool LatinSortKeys::ByteStarts::start(const unsigned char* name, int32_t length, uint64_t& first,
                                      uint32_t& next) const {
    if (length > kMaxLength)
        return false;
    for (int32_t i = 0; i < length; ++i)
        if (!m_weights[name[i]].simple)
            return false;
    // As write() writes the key, stopping after twelve bytes.
    uint8_t out[12 + 16];
    uint32_t o = 0;
    auto done = [&] {
        for (uint32_t j = o; j < 12; ++j)
            out[j] = 0;
        first = 0;
        next = 0;
        for (uint32_t j = 0; j < 8; ++j)
            first = first << 8 | out[j];
        for (uint32_t j = 8; j < 12; ++j)
            next = next << 8 | out[j];
        return true;
    };
    uint8_t runLead = 0;
    for (int32_t i = 0; i < length; ++i) {
        const Weight& w = m_weights[name[i]];
        if (w.lead == 0)
            continue; // no primary weight
        if (!m_compressible[w.lead] || w.lead != runLead) {
            if (runLead != 0)
                out[o++] = w.lead < runLead ? kLeadDropsBelow : kLeadRisesAbove;
            out[o++] = w.lead;
            runLead = m_compressible[w.lead] ? w.lead : 0;
        }
        for (uint8_t k = 0; k < w.restLength; ++k)
            out[o++] = w.rest[k];
        if (o >= 12)
            return done();
    }
    out[o++] = kLevelSeparator;
    int common = 0;
    auto endRun = [&](bool lowerNext) {
        if (common == 0)
            return;
        --common;
        while (common >= kCommonRunMax && o < 12) {
            out[o++] = kCommonRunMiddle;
            common -= kCommonRunMax;
        }
        if (o < 12)
            out[o++] = uint8_t(lowerNext ? kCommonRunLow + common : kCommonRunHigh - common);
        common = 0;
    };
    for (int32_t i = 0; i < length && o < 12; ++i) {
        const Weight& w = m_weights[name[i]];
        for (uint8_t k = 0; k < w.secondaryCount && o < 12; ++k) {
            const uint16_t s = w.secondaries[k];
            if (s == kCommonSecondary) {
                ++common;
                continue;
            }
            endRun(s < kCommonSecondary);
            if (o < 12)
                out[o++] = uint8_t(s >> 8);
            if (uint8_t(s) != 0 && o < 12)
                out[o++] = uint8_t(s);
        }
    }
    if (o < 12) {
        endRun(true); // the end of the level sorts below every weight
        if (o < 12)
            out[o++] = 0;
    }
    return done();
}

bool LatinSortKeys::start(const char16_t* text, int32_t length, uint64_t& first,
                          uint32_t& next) const {
    if (length > kMaxLength)
        return false;
    for (int32_t i = 0; i < length; ++i)
        if (!covers(text[i]))
            return false;
    uint8_t key[kKeyRoom];
    const uint32_t n = write(text, length, key, 12);
    first = 0;
    next = 0;
    for (uint32_t i = 0; i < 8; ++i)
        first = first << 8 | (i < n ? key[i] : 0);
    for (uint32_t i = 8; i < 12; ++i)
        next = next << 8 | (i < n ? key[i] : 0);
    return true;
}

} // namespace vantrel
