#include "NameSearch.h"

#include <algorithm>
#include <cstring>
#include <functional>

namespace vantrel {

TypedNameIndex::TypedNameIndex(const QLocale& locale) : m_locale(locale) {
    for (char16_t c = 0; c < 256; ++c) {
        const std::string upper = m_locale.toUpper(QString(QChar(c))).toStdString();
        if (upper.size() < sizeof m_upper[c].bytes) {
            std::memcpy(m_upper[c].bytes, upper.data(), upper.size());
            m_upper[c].length = uint8_t(upper.size());
        }
    }
}

void TypedNameIndex::appendFolded(const QString& name, std::string& out) const {
    const char16_t* u = reinterpret_cast<const char16_t*>(name.utf16());
    const qsizetype n = name.size();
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
    const size_t at = row < count() ? m_starts[size_t(row)] - 1 : m_text.size();
    m_text.insert(at, piece);
    m_starts.insert(m_starts.begin() + row, uint32_t(at + 1));
    for (size_t i = size_t(row) + 1; i < m_starts.size(); ++i)
        m_starts[i] += uint32_t(piece.size());
}

void TypedNameIndex::replace(int row, const QString& name) {
    if (row < 0 || row >= count())
        return;
    remove(row);
    insert(row, name);
}

void TypedNameIndex::remove(int row) {
    if (row < 0 || row >= count())
        return;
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
    const auto it = std::upper_bound(m_starts.begin(), m_starts.end(), uint32_t(offset));
    return int(it - m_starts.begin()) - 1;
}

size_t TypedNameIndex::endOf(int row) const {
    return size_t(row) + 1 < m_starts.size() ? m_starts[size_t(row) + 1] - 1 : m_text.size();
}

int TypedNameIndex::find(const QString& typed, bool flexible) const {
    if (typed.isEmpty())
        return flexible || m_starts.empty() ? -1 : 0;
    std::string needle;
    appendFolded(typed, needle);
    // A zero byte in the text would match the separators; such text is searched name by name.
    if (needle.find('\0') != std::string::npos)
        return findSlowly(needle, flexible);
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
        const std::string_view name(m_text.data() + m_starts[size_t(row)],
                                    endOf(row) - m_starts[size_t(row)]);
        if (flexible ? name.find(needle) != std::string_view::npos : name.starts_with(needle))
            return row;
    }
    return -1;
}

int findTypedName(const QStringList& entries, const QString& typed, bool flexible,
                  const QLocale& locale) {
    TypedNameIndex index(locale);
    index.assign(entries);
    return index.find(typed, flexible);
}

} // namespace vantrel
