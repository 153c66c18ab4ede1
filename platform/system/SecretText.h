#pragma once
// A secret held in memory (the ICQ and proxy passwords): kept in libsodium's guarded
// allocation, which is locked in memory (never swapped out), left out of core dumps and fenced
// by guard pages, and wiped when it is replaced or released. Copies are guarded too. The text
// leaves the guarded memory only where it is handed over (text()), for as short as possible.

#include <QByteArray>
#include <QString>

#include <cstddef>

namespace vantrel {

class SecretText {
public:
    SecretText() = default;
    SecretText(const QString& text); // NOLINT: a password field's text becomes a secret
    SecretText(const SecretText& other);
    SecretText& operator=(const SecretText& other);
    SecretText(SecretText&& other) noexcept;
    SecretText& operator=(SecretText&& other) noexcept;
    ~SecretText();

    // Bytes (a key) kept guarded in the same way.
    static SecretText fromBytes(const char* bytes, std::size_t size);

    bool isEmpty() const { return m_size == 0; }
    std::size_t size() const { return m_size; }
    // The guarded bytes (UTF-8 for a text), for the code that seals and opens secrets.
    const char* data() const { return m_bytes; }
    // The text, for the one call that needs it in the clear.
    QString text() const;
    // The bytes in the clear, for building a login; wipe() them when it is built.
    QByteArray bytes() const { return QByteArray(m_bytes, qsizetype(m_size)); }
    // Overwrites a clear copy's bytes so they do not linger in freed memory.
    static void wipe(QByteArray& clear);
    bool operator==(const SecretText& other) const;

private:
    void assign(const char* bytes, std::size_t size);
    void release();

    char* m_bytes = nullptr; // UTF-8 in guarded memory
    std::size_t m_size = 0;
};

} // namespace vantrel
