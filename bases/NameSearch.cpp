#include "NameSearch.h"

#include <algorithm>
#include <cstring>
#include <functional>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vantrel {

TypedNameIndex::TypedNameIndex(const QLocale& locale) : m_locale(locale) {
    for (char16_t c = 0; c < 256; ++c) {
        const std::string upper = m_locale.toUpper(QString(QChar(c))).toStdString();
        // A form too long for its entry is not stored; appendFolded takes a length of zero to mean
        // that the table cannot serve this character.
        if (upper.size() < sizeof m_upper[c].bytes) {
            std::memcpy(m_upper[c].bytes, upper.data(), upper.size());
            m_upper[c].length = uint8_t(upper.size());
        }
    }
}

void TypedNameIndex::appendFolded(const QString& name, std::string& out) const {
    const char16_t* u = reinterpret_cast<const char16_t*>(name.utf16());
    const qsizetype n = name.size();
    // One character outside the table sends the whole name through the locale's own conversion,
    // which is slower.
    const bool byTable =
        std::all_of(u, u + n, [this](char16_t c) { return c < 256 && m_upper[c].length > 0; });
    if (!byTable) {
        out += m_locale.toUpper(name).toStdString();
        return;
    }
    for (qsizetype i = 0; i < n; ++i)
        out.append(m_upper[u[i]].bytes, m_upper[u[i]].length);
}

void TypedNameIndex::assign(const QStringList& names) {
    m_text.clear();
    m_starts.clear();
    // Room for 16 bytes a name is only a guess to save reallocations; longer names still fit.
    m_text.reserve(size_t(names.size()) * 16);
    m_starts.reserve(size_t(names.size()));
    for (const QString& name : names)
        append(name);
}

void TypedNameIndex::reserve(int names, size_t bytes) {
    m_starts.reserve(size_t(names));
    m_text.reserve(bytes);
}

void TypedNameIndex::append(const QString& name) {
    // The separator comes first, so the start recorded next is the name's own first byte.
    m_text += '\0';
    m_starts.push_back(uint32_t(m_text.size()));
    appendFolded(name, m_text);
}

void TypedNameIndex::append(QByteArrayView name, const CodePage& codePage) {
    // Folded into a buffer first and appended once; each character takes at most its
    // table entry's bytes.
    char folded[256];
    char* out = folded;
    bool byTable = size_t(name.size()) * sizeof m_upper[0].bytes <= sizeof folded;
    for (qsizetype i = 0; byTable && i < name.size(); ++i) {
        const char16_t c = codePage.toUnicode(static_cast<unsigned char>(name[i]));
        byTable = c < 256 && m_upper[c].length > 0;
        if (byTable) {
            std::memcpy(out, m_upper[c].bytes, sizeof m_upper[c].bytes);
            out += m_upper[c].length;
        }
    }
    m_text += '\0';
    m_starts.push_back(uint32_t(m_text.size()));
    if (byTable)
        m_text.append(folded, size_t(out - folded));
    else // a character the table does not fold: the whole name the long way
        appendFolded(codePage.decode(name.data(), name.size()), m_text);
}

void TypedNameIndex::insert(int row, const QString& name) {
    row = std::clamp(row, 0, count());
    std::string piece(1, '\0');
    appendFolded(name, piece);
    // A new name goes in before the separator of the row it displaces. Inserting "Al" at row 1 of
    // "\0ANN\0BOB" puts three bytes at offset 4: its start is 5, and Bob's moves from 5 to 8.
    const size_t at = row < count() ? m_starts[size_t(row)] - 1 : m_text.size();
    m_text.insert(at, piece);
    m_starts.insert(m_starts.begin() + row, uint32_t(at + 1));
    for (size_t i = size_t(row) + 1; i < m_starts.size(); ++i)
        m_starts[i] += uint32_t(piece.size());
}

void TypedNameIndex::replace(int row, const QString& name) {
    if (row < 0 || row >= count())
        return;
    // When the last row is removed, row equals the new count, and insert then appends at the same
    // place.
    remove(row);
    insert(row, name);
}

void TypedNameIndex::remove(int row) {
    if (row < 0 || row >= count())
        return;
    // The separator goes with its name. Removing row 0 of "\0ANN\0BOB" erases 4 bytes from offset
    // 0, and Bob's start drops from 5 to 1.
    const size_t start = m_starts[size_t(row)] - 1;
    const size_t length = endOf(row) - start;
    m_text.erase(start, length);
    m_starts.erase(m_starts.begin() + row);
    for (size_t i = size_t(row); i < m_starts.size(); ++i)
        m_starts[i] -= uint32_t(length);
}

void TypedNameIndex::clear() {
    m_text.clear();
    m_starts.clear();
}

int TypedNameIndex::rowAt(size_t offset) const {
    // Looks for the first start beyond the offset; the row before it holds the offset. With starts
    // 1 and 5, offset 3 gives row 0 and offset 6 gives row 1.
    const auto it = std::upper_bound(m_starts.begin(), m_starts.end(), uint32_t(offset));
    return int(it - m_starts.begin()) - 1;
}

size_t TypedNameIndex::endOf(int row) const {
    // A name ends at the separator of the next one, or at the end of the text for the last row.
    return size_t(row) + 1 < m_starts.size() ? m_starts[size_t(row) + 1] - 1 : m_text.size();
}

int TypedNameIndex::find(const QString& typed, bool flexible) const {
    // Empty text is a start of each name, so the first row matches; the flexible search reports no
    // match instead.
    if (typed.isEmpty())
        return flexible || m_starts.empty() ? -1 : 0;
    std::string needle;
    appendFolded(typed, needle);
    // A zero byte in the text would match the separators; such text is searched name by name.
    if (needle.find('\0') != std::string::npos)
        return findSlowly(needle, flexible);
    // With the separator in front, only the beginning of a name can match: "bo" becomes "\0BO" and
    // hits offset 4 in "\0ANN\0BOB". Adding 1 gives 5, which is row 1.
    if (!flexible)
        needle.insert(needle.begin(), '\0'); // a start of a name
    const char* text = m_text.data();
    const void* hit = memmem(text, m_text.size(), needle.data(), needle.size());
    if (!hit)
        return -1;
    const size_t offset = size_t(static_cast<const char*>(hit) - text);
    // Without a zero byte the match lies inside one name; a start's match begins at the
    // separator before the name.
    return rowAt(flexible ? offset : offset + 1);
}

int TypedNameIndex::findSlowly(const std::string& needle, bool flexible) const {
    for (int row = 0; row < count(); ++row) {
        // The view is limited to one name, so a zero byte in the needle cannot match a separator.
        const std::string_view name(m_text.data() + m_starts[size_t(row)],
                                    endOf(row) - m_starts[size_t(row)]);
        if (flexible ? name.find(needle) != std::string_view::npos : name.starts_with(needle))
            return row;
    }
    return -1;
}

namespace {

// Characters whose upper case may depend on the characters around them (Greek accents and
// diaeresis, combining marks), or that are not characters of their own.
bool foldsInContext(char16_t c) {
    return (c >= 0x0300 && c <= 0x03FF) || (c >= 0x1F00 && c <= 0x1FFF) ||
           (c >= 0xD800 && c <= 0xDFFF);
}

} // namespace

StoredNameSearch::StoredNameSearch(const CodePage& codePage, const QLocale& locale)
    : m_codePage(codePage), m_locale(locale) {
    for (int b = 0; b < 256; ++b) {
        const char16_t c = m_codePage.toUnicode(static_cast<unsigned char>(b));
        if (foldsInContext(c))
            continue;
        const std::string upper = m_locale.toUpper(QString(QChar(c))).toStdString();
        if (upper.size() < sizeof m_upper[b].bytes) {
            std::memcpy(m_upper[b].bytes, upper.data(), upper.size());
            m_upper[b].length = uint8_t(upper.size());
        }
    }
}

StoredNameSearch::Needle StoredNameSearch::needleFor(const QString& typed, bool flexible) const {
    Needle needle;
    needle.text = m_locale.toUpper(typed).toStdString();
    needle.flexible = flexible;
    // A name can only hold the text where it holds bytes whose upper cases hold the text's
    // first and last bytes (a match may begin inside an upper case of several letters, as SS
    // of ß).
    const char first = needle.text.empty() ? '\0' : needle.text.front();
    const char last = needle.text.empty() ? '\0' : needle.text.back();
    for (int b = 0; b < 256; ++b) {
        const Upper& u = m_upper[b];
        needle.hints[b] =
            u.length == 0 ? Needle::Unfolded | Needle::First | Needle::Last
                          : uint8_t((std::memchr(u.bytes, first, u.length) ? Needle::First : 0) |
                                    (std::memchr(u.bytes, last, u.length) ? Needle::Last : 0));
    }
    return needle;
}

bool StoredNameSearch::matchesFolded(std::string_view folded, const Needle& needle) const {
    return needle.flexible ? folded.find(needle.text) != std::string_view::npos
                           : folded.starts_with(needle.text);
}

bool StoredNameSearch::matches(QByteArrayView name, const Needle& needle) const {
    const auto* bytes = reinterpret_cast<const unsigned char*>(name.data());
    const size_t n = size_t(name.size());
    const std::string_view text = needle.text;
    if (!needle.flexible) {
        // A start: compared as far as it agrees, byte by byte of the upper case.
        size_t matched = 0;
        size_t i = 0;
        for (; i < n && m_upper[bytes[i]].length > 0; ++i) {
            const Upper& u = m_upper[bytes[i]];
            const size_t take = std::min<size_t>(u.length, text.size() - matched);
            if (std::memcmp(u.bytes, text.data() + matched, take) != 0)
                return false;
            matched += take;
            if (matched == text.size())
                return true;
        }
        if (i == n)
            return false; // the name ended first
    } else {
        uint8_t hints = 0;
        for (size_t i = 0; i < n; ++i)
            hints |= needle.hints[bytes[i]];
        if ((hints & (Needle::First | Needle::Last)) != (Needle::First | Needle::Last))
            return false;
        if (!(hints & Needle::Unfolded) && text.size() == 1)
            return true; // a one-byte text is then held
        char folded[kFoldedBytes];
        char* out = folded;
        bool byTable = true;
        for (size_t i = 0; byTable && i < n; ++i) {
            const Upper& u = m_upper[bytes[i]];
            byTable = u.length > 0 && out + sizeof u.bytes <= folded + sizeof folded;
            if (byTable) {
                std::memcpy(out, u.bytes, sizeof u.bytes);
                out += u.length;
            }
        }
        if (byTable)
            return matchesFolded(std::string_view(folded, size_t(out - folded)), needle);
    }
    // A character the table does not fold: the whole name the long way.
    const std::string folded =
        m_locale.toUpper(m_codePage.decode(name.data(), name.size())).toStdString();
    return matchesFolded(folded, needle);
}

StoredNameSearch::StartBytes StoredNameSearch::startBytesOf(const Needle& needle) const {
    StartBytes starts;
    int ranges = 0;
    for (int b = 0; b < 256;) {
        if (!(needle.hints[b] & Needle::First)) {
            ++b;
            continue;
        }
        int high = b;
        while (high + 1 < 256 && (needle.hints[high + 1] & Needle::First))
            ++high;
        if (ranges == 4)
            return starts; // too many: byte by byte
        starts.low[ranges] = uint8_t(b);
        starts.span[ranges] = uint8_t(high - b);
        ++ranges;
        b = high + 1;
    }
    if (ranges == 0) { // nothing can start the text: a range that no byte is in
        starts.low[0] = 0;
        starts.span[0] = 0;
        ranges = 1;
        starts.ranges = true;
    }
    // Unused ranges repeat the first, which changes nothing.
    for (int r = ranges; r < 4; ++r) {
        starts.low[r] = starts.low[0];
        starts.span[r] = starts.span[0];
    }
    starts.ranges = true;
    return starts;
}

bool StoredNameSearch::mayStartAt(QByteArrayView store, size_t at, const Needle& needle) const {
    const auto* bytes = reinterpret_cast<const unsigned char*>(store.data());
    const size_t n = size_t(store.size());
    const std::string_view text = needle.text;
    const Upper& first = m_upper[bytes[at]];
    if (first.length == 0)
        return true;
    // The match may begin at any byte of the first upper case that is the text's first.
    for (size_t k = 0; k < first.length; ++k) {
        if (first.bytes[k] != text[0])
            continue;
        size_t matched = 0;
        bool agrees = true;
        size_t i = at;
        for (size_t from = k; agrees && matched < text.size(); from = 0, ++i) {
            if (i >= n) {
                agrees = false;
                break;
            }
            const Upper& u = m_upper[bytes[i]];
            if (u.length == 0)
                return true; // judged with its whole name
            const size_t take = std::min<size_t>(u.length - from, text.size() - matched);
            agrees = std::memcmp(u.bytes + from, text.data() + matched, take) == 0;
            matched += take;
        }
        if (agrees && matched == text.size())
            return true;
    }
    return false;
}

size_t StoredNameSearch::nextStart(QByteArrayView store, size_t from, const Needle& needle,
                                   const StartBytes& starts) const {
    const auto* bytes = reinterpret_cast<const unsigned char*>(store.data());
    const size_t n = size_t(store.size());
    size_t i = from;
#if defined(__SSE2__)
    if (starts.ranges) {
        __m128i low[4];
        __m128i span[4];
        for (int r = 0; r < 4; ++r) {
            low[r] = _mm_set1_epi8(char(starts.low[r]));
            span[r] = _mm_set1_epi8(char(starts.span[r]));
        }
        // A byte is in a range when byte - low, as an unsigned byte, is at most its span.
        auto inRange = [&](__m128i v, int r) {
            const __m128i x = _mm_sub_epi8(v, low[r]);
            return _mm_cmpeq_epi8(_mm_min_epu8(x, span[r]), x);
        };
        for (; i + 16 <= n; i += 16) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + i));
            const __m128i hit = _mm_or_si128(_mm_or_si128(inRange(v, 0), inRange(v, 1)),
                                             _mm_or_si128(inRange(v, 2), inRange(v, 3)));
            for (unsigned mask = unsigned(_mm_movemask_epi8(hit)); mask != 0; mask &= mask - 1) {
                const size_t at = i + size_t(__builtin_ctz(mask));
                if (mayStartAt(store, at, needle))
                    return at;
            }
        }
    }
#endif
    for (; i < n; ++i)
        if ((needle.hints[bytes[i]] & Needle::First) && mayStartAt(store, i, needle))
            return i;
    return n;
}

int findTypedName(const QStringList& entries, const QString& typed, bool flexible,
                  const QLocale& locale) {
    // The index is built anew on each call; for repeated searches of one list, keeping a
    // TypedNameIndex saves that work.
    TypedNameIndex index(locale);
    index.assign(entries);
    return index.find(typed, flexible);
}

} // namespace vantrel
