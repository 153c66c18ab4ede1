/*
 * Keeps secret bytes in a libsodium allocation that belongs to one object at a time. Building from
 * text or bytes and copying go through assign, which makes a new allocation; moving only hands the
 * pointer over and leaves the source empty. Between calls m_bytes is null exactly when m_size is
 * 0, and the other methods rely on that.
 */
#include "SecretText.h"

#include <sodium.h>

#include <cstring>
#include <new>
#include <utility>

namespace vantrel {

namespace {

bool sodiumReady() {
    static const bool ready = sodium_init() >= 0;
    return ready;
}

} // namespace

SecretText::SecretText(const QString& text) {
    QByteArray utf8 = text.toUtf8();
    assign(utf8.constData(), std::size_t(utf8.size()));
    // The UTF-8 copy lies in ordinary memory, so it is cleared once the guarded one exists.
    sodium_memzero(utf8.data(), std::size_t(utf8.size()));
}

SecretText SecretText::fromBytes(const char* bytes, std::size_t size) {
    SecretText secret;
    secret.assign(bytes, size);
    return secret;
}

SecretText::SecretText(const SecretText& other) {
    assign(other.m_bytes, other.m_size);
}

SecretText& SecretText::operator=(const SecretText& other) {
    // assign frees the old bytes before it copies, so assigning an object to itself would read
    // freed memory.
    if (this != &other)
        assign(other.m_bytes, other.m_size);
    return *this;
}

SecretText::SecretText(SecretText&& other) noexcept
    : m_bytes(std::exchange(other.m_bytes, nullptr)), m_size(std::exchange(other.m_size, 0)) {}

SecretText& SecretText::operator=(SecretText&& other) noexcept {
    if (this != &other) {
        release();
        m_bytes = std::exchange(other.m_bytes, nullptr);
        m_size = std::exchange(other.m_size, 0);
    }
    return *this;
}

SecretText::~SecretText() {
    release();
}

void SecretText::assign(const char* bytes, std::size_t size) {
    // The old bytes go first, so the source must not point into this object's own allocation. If
    // an exception follows, the object is left empty and valid.
    release();
    if (size == 0)
        return;
    if (!sodiumReady())
        throw std::bad_alloc();
    // sodium_malloc locks the pages and marks them to be left out of core dumps.
    m_bytes = static_cast<char*>(sodium_malloc(size));
    if (!m_bytes)
        throw std::bad_alloc();
    std::memcpy(m_bytes, bytes, size);
    m_size = size;
}

void SecretText::release() {
    if (m_bytes)
        sodium_free(m_bytes); // wipes the bytes first
    m_bytes = nullptr;
    m_size = 0;
}

QString SecretText::text() const {
    return m_size == 0 ? QString() : QString::fromUtf8(m_bytes, qsizetype(m_size));
}

bool SecretText::operator==(const SecretText& other) const {
    // sodium_memcmp takes the same time wherever the bytes differ. Empty secrets skip it, as their
    // pointers are null.
    return m_size == other.m_size &&
           (m_size == 0 || sodium_memcmp(m_bytes, other.m_bytes, m_size) == 0);
}

void SecretText::wipe(QByteArray& clear) {
    if (!clear.isEmpty())
        sodium_memzero(clear.data(), std::size_t(clear.size()));
    clear.clear();
}

} // namespace vantrel
