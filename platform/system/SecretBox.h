#pragma once
// Protection of stored secrets (the ICQ and proxy passwords): libsodium's secretbox
// (XSalsa20-Poly1305) under a random key kept in a per-user key file that only its owner may
// read. The store holds only what seal() returns; open() gives the text back, or nothing when
// the bytes were sealed under another key (another user, a lost key file) or were damaged.

#include <QByteArray>
#include <QString>

#include "SecretText.h"

#include <optional>

namespace vantrel {

class SecretBox {
public:
    // The per-user key file in the user's configuration folder.
    static QString defaultKeyFile();

    explicit SecretBox(QString keyFile = defaultKeyFile());

    // Seals the text; nothing when no key could be read or created (the reason is in error()).
    std::optional<QByteArray> seal(const SecretText& text);
    // Opens sealed bytes; nothing when they were not sealed under this key or are damaged.
    // Never creates a key file. openSecret keeps the text in guarded memory throughout.
    std::optional<SecretText> openSecret(const QByteArray& sealed);
    std::optional<QString> open(const QByteArray& sealed);

    const QString& keyFile() const { return m_keyFile; }
    const QString& error() const { return m_error; }

private:
    // Reads the key, creating the key file (mode 0600) on first use when create is true.
    std::optional<SecretText> loadKey(bool create);

    QString m_keyFile;
    QString m_error;
};

} // namespace vantrel
