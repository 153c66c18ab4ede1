/*
 * Turns a text into an authenticated, encrypted block of bytes and back. Both seal() and open()
 * get the key through loadKey(), which reads the key file anew each time; only seal() lets it
 * create the file. The key is not kept in the object: KeyWiper clears each caller's copy on
 * return. What calls share is the file's path and the message of the last loadKey() run.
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
// kMagic also has a terminating zero as its fifth byte, which is not stored.
constexpr qsizetype kMagicSize = 4;
constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

bool sodiumReady() {
    // The static runs sodium_init() once; it gives 1 when the library was already started, which
    // counts as ready. A failure is remembered too.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

// Overwrites the key bytes before the buffer is released.
struct KeyWiper {
    // A reference, so the wiper must be declared after the key it clears: it is then destroyed
    // first, while the buffer still exists.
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

// Every path that returns nothing sets m_error, so an empty message afterwards means that a key
// was obtained. The caller has to wipe the returned key.
std::optional<QByteArray> SecretBox::loadKey(bool create) {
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
        // On success the QFile takes over the descriptor and closes it on every later return.
        if (!existing.open(handle.fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
            ::close(handle.fd);
            m_error = QStringLiteral("Cannot read the key file %1").arg(m_keyFile);
            return std::nullopt;
        }
        // One byte more than the key is asked for, so that a file that is too long shows up: with
        // a 32-byte key, a 40-byte file yields 33 bytes and is refused like a short one.
        QByteArray key = existing.read(crypto_secretbox_KEYBYTES + 1);
        if (key.size() == crypto_secretbox_KEYBYTES)
            return key;
        sodium_memzero(key.data(), static_cast<size_t>(key.size()));
        if (!create) {
            m_error = QStringLiteral("The key file %1 is damaged").arg(m_keyFile);
            return std::nullopt;
        }
        // A damaged key opens nothing any more; a fresh one at least protects new secrets.
        existing.close();
        // The name must be free before the rename below, which does not replace an existing file.
        QFile::remove(m_keyFile);
    } else if (handle.errorCode != ENOENT) {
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
    // The temporary file lies in the key file's own folder, so the rename stays within one file
    // system and a half-written key does not appear under the final name.
    const QString temporary =
        m_keyFile + QStringLiteral(".%1.tmp").arg(QRandomGenerator::system()->generate());
    QFile out(temporary);
    // NewOnly fails if the name is taken. The flush belongs to the test because QFile buffers, and
    // a full disk may show only there.
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly, kOwnerOnly) ||
        out.write(key) != key.size() || !out.flush()) {
        out.remove();
        sodium_memzero(key.data(), static_cast<size_t>(key.size()));
        m_error = QStringLiteral("Cannot create the key file %1").arg(m_keyFile);
        return std::nullopt;
    }
    out.close();
    // QFile::rename refuses an existing target, which keeps a key that another process stored in
    // the meantime.
    if (!QFile::rename(temporary, m_keyFile)) {
        QFile::remove(temporary);
        sodium_memzero(key.data(), static_cast<size_t>(key.size()));
        // Called with false, loadKey cannot get back to this point, so the recursion is one level
        // deep.
        if (QFile::exists(m_keyFile))
            return loadKey(false);
        m_error = QStringLiteral("Cannot create the key file %1").arg(m_keyFile);
        return std::nullopt;
    }
    return key;
}

std::optional<QByteArray> SecretBox::seal(const QString& text) {
    auto key = loadKey(true);
    if (!key)
        return std::nullopt;
    KeyWiper wiper{*key};
    QByteArray plain = text.toUtf8();
    // Sized exactly: 4 bytes of magic, 24 of nonce, 16 of authentication tag and the text. "abc"
    // gives 47 bytes, an empty text 44.
    QByteArray sealed(kMagicSize + crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES +
                          plain.size(),
                      Qt::Uninitialized);
    auto* bytes = reinterpret_cast<unsigned char*>(sealed.data());
    std::memcpy(bytes, kMagic, kMagicSize);
    unsigned char* nonce = bytes + kMagicSize;
    // A new random nonce for each call, so the same text seals to different bytes every time. It
    // is stored unencrypted because open() needs it.
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES,
                          reinterpret_cast<const unsigned char*>(plain.constData()),
                          static_cast<unsigned long long>(plain.size()), nonce,
                          reinterpret_cast<const unsigned char*>(key->constData()));
    sodium_memzero(plain.data(), static_cast<size_t>(plain.size()));
    return sealed;
}

std::optional<QString> SecretBox::open(const QByteArray& sealed) {
    const qsizetype overhead = kMagicSize + crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES;
    // The length test comes first since the sizes computed below would otherwise become negative.
    // Bytes refused here do not touch the key file.
    if (sealed.size() < overhead || !sealed.startsWith(QByteArray(kMagic, kMagicSize)))
        return std::nullopt;
    auto key = loadKey(false);
    if (!key)
        return std::nullopt;
    KeyWiper wiper{*key};
    const auto* bytes = reinterpret_cast<const unsigned char*>(sealed.constData());
    const unsigned char* nonce = bytes + kMagicSize;
    const unsigned char* box = nonce + crypto_secretbox_NONCEBYTES;
    // The box still includes the tag: for 47 sealed bytes it is 19 long, which leaves 3 for the
    // text.
    const qsizetype boxSize = sealed.size() - kMagicSize - crypto_secretbox_NONCEBYTES;
    QByteArray plain(boxSize - crypto_secretbox_MACBYTES, Qt::Uninitialized);
    // The tag is verified before anything is decrypted; a wrong key and altered bytes fail alike,
    // with m_error left empty.
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(plain.data()), box,
                                   static_cast<unsigned long long>(boxSize), nonce,
                                   reinterpret_cast<const unsigned char*>(key->constData())) != 0)
        return std::nullopt;
    QString text = QString::fromUtf8(plain);
    sodium_memzero(plain.data(), static_cast<size_t>(plain.size()));
    return text;
}

} // namespace vantrel
