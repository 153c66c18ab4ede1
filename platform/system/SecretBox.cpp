/*
 * Encrypts and decrypts small secrets with libsodium's secretbox under a key that is read from the
 * key file again for each operation. Both directions get the key from loadKey: seal lets it create
 * or replace the file, while openSecret only lets it read. open calls openSecret and turns the
 * guarded result into an ordinary QString. A failure comes back as an empty optional, and m_error
 * holds what the latest loadKey call had to say, since each call clears it first.
 */
#include "SecretBox.h"

#include "PrivateFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStandardPaths>

#include <sodium.h>

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace vantrel {

namespace {

// Sealed layout: magic, nonce, then the authenticated cipher text.
constexpr char kMagic[] = "VSB1";
// The array also holds a terminating zero; only the four letters are written and compared.
constexpr qsizetype kMagicSize = 4;
constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

bool sodiumReady() {
    // sodium_init returns 0 the first time, 1 when the library is already running and -1 on
    // failure, so a second caller elsewhere in the program still counts as success. The static
    // keeps the first answer.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

// Overwrites the key bytes before the buffer is released.
struct KeyWiper {
    QByteArray& key;
    ~KeyWiper() {
        if (!key.isEmpty())
            sodium_memzero(key.data(), static_cast<size_t>(key.size()));
    }
};

} // namespace

QString SecretBox::defaultKeyFile() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Korvash/vantrel-secret.key");
}

SecretBox::SecretBox(QString keyFile) : m_keyFile(std::move(keyFile)) {}

std::optional<SecretText> SecretBox::loadKey(bool create) {
    m_error.clear();
    if (!sodiumReady()) {
        m_error = QStringLiteral("The cryptography library could not be started");
        return std::nullopt;
    }
    // Opened without following a symbolic link, and tightened when others may read it: the
    // repair must never change the rights of some other file a link points to.
    const PrivateFileHandle handle = openPrivateFile(m_keyFile, false);
    QFile existing;
    if (handle.ok()) {
        // With AutoCloseHandle the QFile closes the descriptor once the open has succeeded; when
        // it fails, the descriptor is closed by hand.
        if (!existing.open(handle.fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
            ::close(handle.fd);
            m_error = QStringLiteral("Cannot read the key file %1").arg(m_keyFile);
            return std::nullopt;
        }
        // One byte more than a key is asked for, so that a file that is too long shows up: of a
        // 40-byte file 33 bytes are read, which is not the 32 of a key.
        QByteArray key = existing.read(crypto_secretbox_KEYBYTES + 1);
        if (key.size() == crypto_secretbox_KEYBYTES) {
            SecretText guarded = SecretText::fromBytes(key.constData(), size_t(key.size()));
            // The guarded copy exists by now, so the ordinary buffer can be cleared before it is
            // freed.
            sodium_memzero(key.data(), static_cast<size_t>(key.size()));
            return guarded;
        }
        sodium_memzero(key.data(), static_cast<size_t>(key.size()));
        if (!create) {
            m_error = QStringLiteral("The key file %1 is damaged").arg(m_keyFile);
            return std::nullopt;
        }
        // A damaged key opens nothing any more; a fresh one at least protects new secrets.
        existing.close();
        // The name must be free again, because the rename at the end does not replace an existing
        // file.
        QFile::remove(m_keyFile);
    } else if (handle.errorCode != ENOENT) {
        // Only a file that does not exist leads on to creating a key. Any other error ends here
        // even when create is true, so a key that merely cannot be read is not replaced by a new
        // one.
        m_error = handle.errorCode == ELOOP
                      ? QStringLiteral("The key file %1 is a symbolic link; it is not used")
                            .arg(m_keyFile)
                      : QStringLiteral("Cannot read the key file %1").arg(m_keyFile);
        return std::nullopt;
    } else if (!create) {
        m_error = QStringLiteral("No key file %1").arg(m_keyFile);
        return std::nullopt;
    }

    // Write the new key under a private name with owner-only rights from the start, then give
    // it its name; when another process got there first, its key wins.
    makePrivateFolder(QFileInfo(m_keyFile).absolutePath());
    QByteArray key(crypto_secretbox_KEYBYTES, Qt::Uninitialized);
    randombytes_buf(key.data(), static_cast<size_t>(key.size()));
    // Declared after key and therefore destroyed before it, while the buffer still exists. It
    // covers every return below.
    KeyWiper wiper{key};
    // The temporary file lies beside the key file, so the rename stays within one folder.
    const QString temporary =
        m_keyFile + QStringLiteral(".%1.tmp").arg(QRandomGenerator::system()->generate());
    QFile out(temporary);
    // Writes are buffered, so a full disk may show only at flush(); without that check a short key
    // could get the final name.
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly, kOwnerOnly) ||
        out.write(key) != key.size() || !out.flush()) {
        out.remove();
        m_error = QStringLiteral("Cannot create the key file %1").arg(m_keyFile);
        return std::nullopt;
    }
    out.close();
    if (!QFile::rename(temporary, m_keyFile)) {
        QFile::remove(temporary);
        // Another process has put its key in place since the first look. Passing false ends the
        // recursion, because such a call returns before it reaches the creating part.
        if (QFile::exists(m_keyFile))
            return loadKey(false);
        m_error = QStringLiteral("Cannot create the key file %1").arg(m_keyFile);
        return std::nullopt;
    }
    return SecretText::fromBytes(key.constData(), size_t(key.size()));
}

std::optional<QByteArray> SecretBox::seal(const SecretText& text) {
    const auto key = loadKey(true);
    if (!key)
        return std::nullopt;
    const size_t plainSize = text.size();
    // The fixed part is 4 + 24 + 16 = 44 bytes, so a text of 10 bytes is sealed into 54.
    QByteArray sealed(kMagicSize + crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES +
                          qsizetype(plainSize),
                      Qt::Uninitialized);
    auto* bytes = reinterpret_cast<unsigned char*>(sealed.data());
    std::memcpy(bytes, kMagic, kMagicSize);
    unsigned char* nonce = bytes + kMagicSize;
    // A nonce must not repeat under the same key, so each call draws a new one. The same text
    // sealed twice therefore gives different bytes.
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    // An empty SecretText has a null data(); this gives the call a valid address, from which it
    // reads zero bytes.
    static const unsigned char nothing = 0;
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES,
                          plainSize ? reinterpret_cast<const unsigned char*>(text.data())
                                    : &nothing,
                          plainSize, nonce, reinterpret_cast<const unsigned char*>(key->data()));
    return sealed;
}

std::optional<SecretText> SecretBox::openSecret(const QByteArray& sealed) {
    const qsizetype overhead = kMagicSize + crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES;
    // The size check also keeps the unsigned subtractions below from wrapping round. Exactly 44
    // bytes is valid and means an empty text. Bytes that fail here are refused before the key file
    // is touched.
    if (sealed.size() < overhead || !sealed.startsWith(QByteArray(kMagic, kMagicSize)))
        return std::nullopt;
    const auto key = loadKey(false);
    if (!key)
        return std::nullopt;
    const auto* bytes = reinterpret_cast<const unsigned char*>(sealed.constData());
    const unsigned char* nonce = bytes + kMagicSize;
    const unsigned char* box = nonce + crypto_secretbox_NONCEBYTES;
    const size_t boxSize = size_t(sealed.size() - kMagicSize - crypto_secretbox_NONCEBYTES);
    // For 54 sealed bytes boxSize is 26 and plainSize 10. The allocation asks for at least one
    // byte, so an empty text takes the same path as the others.
    const size_t plainSize = boxSize - crypto_secretbox_MACBYTES;
    // Opened into guarded memory, never into an ordinary buffer.
    auto* plain = static_cast<unsigned char*>(sodium_malloc(plainSize ? plainSize : 1));
    if (!plain)
        return std::nullopt;
    // The call checks the authentication tag and returns non-zero when the key is wrong or the
    // bytes were changed; text then stays empty.
    const bool opened =
        crypto_secretbox_open_easy(plain, box, boxSize, nonce,
                                   reinterpret_cast<const unsigned char*>(key->data())) == 0;
    std::optional<SecretText> text;
    if (opened)
        text = SecretText::fromBytes(reinterpret_cast<const char*>(plain), plainSize);
    // Wipes and frees the working buffer on both outcomes; a successful result has its own guarded
    // copy.
    sodium_free(plain);
    return text;
}

std::optional<QString> SecretBox::open(const QByteArray& sealed) {
    const std::optional<SecretText> text = openSecret(sealed);
    return text ? std::optional<QString>(text->text()) : std::nullopt;
}

} // namespace vantrel
