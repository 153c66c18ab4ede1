/*
 * Produces the byte-string sort keys of names, or just their first twelve bytes as two numbers,
 * with ICU's collator behind them. A request goes first to the table of Latin characters, and what
 * the table declines goes to the collator. Names held as code page bytes take one step more: the
 * bytes are tried directly, then turned into characters and sent down the ordinary path. Each
 * clone has its own collator but shares the const table.
 */
#include "NameCollator.h"

#include "LatinSortKeys.h"

#include <QLocale>

#include <algorithm>

#include <unicode/ucol.h>

namespace vantrel {

NameCollator::NameCollator(const QString& locale) {
    QString name = locale.isEmpty() ? QLocale::system().name() : locale;
    if (name == QLatin1String("C") || name == QLatin1String("POSIX"))
        name.clear(); // the root collation
    UErrorCode status = U_ZERO_ERROR;
    m_collator = ucol_open(name.toLatin1().constData(), &status);
    // ICU reports falling back to a parent or root locale as a warning, which U_FAILURE does not
    // count, so only a real error leads to the second open. The status is reset first because ICU
    // functions do nothing when handed a failed one.
    if (U_FAILURE(status) || !m_collator) {
        status = U_ZERO_ERROR;
        m_collator = ucol_open("", &status);
    }
    // Secondary strength: letter case is ignored, accents still count.
    ucol_setStrength(m_collator, UCOL_SECONDARY);
    // Built only after the strength is set: the table is taken from this collator's keys, and
    // those change with the strength.
    m_table = std::make_shared<const LatinSortKeys>(m_collator);
}

// Takes over the collator, which the destructor closes; the table may be shared with other
// objects.
NameCollator::NameCollator(UCollator* collator, std::shared_ptr<const LatinSortKeys> table)
    : m_collator(collator), m_table(std::move(table)) {}

NameCollator::~NameCollator() {
    ucol_close(m_collator);
}

uint32_t NameCollator::appendSortKey(const char16_t* text, int32_t length,
                                     std::vector<uint8_t>& keys) const {
    // A length of 0 means nothing was appended, so the collator's key starts where the table's
    // would have.
    if (const uint32_t n = m_table->append(text, length, keys))
        return n;
    return appendCollatorKey(text, length, keys);
}

uint32_t NameCollator::appendCollatorKey(const char16_t* text, int32_t length,
                                         std::vector<uint8_t>& keys) const {
    // Short names fit the buffer on the stack; longer keys are asked for again at their size.
    uint8_t buffer[512];
    const UChar* u = reinterpret_cast<const UChar*>(text);
    // The return value is the size the whole key needs, closing zero included, even when the
    // buffer is too small; up to 512 bytes the buffer already holds all of it.
    const int32_t needed = ucol_getSortKey(m_collator, u, length, buffer, int32_t(sizeof buffer));
    if (needed <= int32_t(sizeof buffer)) {
        keys.insert(keys.end(), buffer, buffer + needed);
    } else {
        const size_t start = keys.size();
        keys.resize(start + size_t(needed));
        ucol_getSortKey(m_collator, u, length, keys.data() + start, needed);
    }
    return uint32_t(needed);
}

void NameCollator::sortKeyStart(const char16_t* text, int32_t length, uint64_t& first,
                                uint32_t& next) const {
    if (m_table->start(text, length, first, next))
        return;
    std::vector<uint8_t> key;
    appendCollatorKey(text, length, key);
    first = sortKeyPrefixOf(key.data(), key.size());
    next = 0;
    // A key of 10 bytes puts its bytes 8 and 9 in the upper half of next and leaves the lower half
    // zero.
    for (size_t i = 8; i < 12; ++i)
        next = next << 8 | (i < key.size() ? key[i] : 0);
}

struct NameCollator::CodePageStarts {
    LatinSortKeys::ByteStarts bytes;
    std::array<char16_t, 256> toUnicode;
};

std::shared_ptr<const NameCollator::CodePageStarts>
NameCollator::startsFor(const std::array<char16_t, 256>& toUnicode) const {
    return std::make_shared<const CodePageStarts>(
        CodePageStarts{LatinSortKeys::ByteStarts(*m_table, toUnicode), toUnicode});
}

void NameCollator::sortKeyStart(const CodePageStarts& starts, const char* name, int32_t length,
                                uint64_t& first, uint32_t& next) const {
    // Unsigned, because bytes from 0x80 up can be negative as plain char and are used as an index
    // below.
    const auto* bytes = reinterpret_cast<const unsigned char*>(name);
    if (starts.bytes.start(bytes, length, first, next))
        return;
    // Names are short: their characters fit on the stack.
    char16_t onStack[LatinSortKeys::kMaxLength];
    std::u16string onHeap;
    char16_t* text = onStack;
    if (length > LatinSortKeys::kMaxLength) {
        onHeap.resize(size_t(length));
        text = onHeap.data();
    }
    for (int32_t i = 0; i < length; ++i)
        text[i] = starts.toUnicode[bytes[i]];
    sortKeyStart(text, length, first, next);
}

QByteArray NameCollator::sortKey(QStringView text) const {
    std::vector<uint8_t> key;
    appendSortKey(reinterpret_cast<const char16_t*>(text.utf16()), int32_t(text.size()), key);
    return QByteArray(reinterpret_cast<const char*>(key.data()), qsizetype(key.size()));
}

QByteArray NameCollator::collatorSortKey(QStringView text) const {
    std::vector<uint8_t> key;
    appendCollatorKey(reinterpret_cast<const char16_t*>(text.utf16()), int32_t(text.size()), key);
    return QByteArray(reinterpret_cast<const char*>(key.data()), qsizetype(key.size()));
}

bool NameCollator::hasTableKey(QStringView text) const {
    std::vector<uint8_t> key;
    return m_table->append(reinterpret_cast<const char16_t*>(text.utf16()), int32_t(text.size()),
                           key) != 0;
}

std::unique_ptr<NameCollator> NameCollator::clone() const {
    UErrorCode status = U_ZERO_ERROR;
    UCollator* copy = ucol_clone(m_collator, &status);
    if (U_FAILURE(status) || !copy)
        return nullptr;
    // The private constructor is out of reach of make_unique, hence the plain new.
    return std::unique_ptr<NameCollator>(new NameCollator(copy, m_table));
}

std::shared_ptr<const NameCollator> NameCollator::forUserLocale() {
    // A static local is initialised once, even when several threads make the first call together.
    static const auto collator = std::make_shared<const NameCollator>();
    return collator;
}

} // namespace vantrel
