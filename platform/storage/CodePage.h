#pragma once
// Single-byte legacy code pages for the text fields of base files. Bases written on older
// Windows installations hold their names in the system's ANSI code page, so every base is read
// and written in a chosen one (windows-1252 unless told otherwise).
//
// Tables for both directions are built once per code page from ICU's converters. Encoding is
// strict: a character without a byte of its own is reported, never replaced by '?'.

#include "Result.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace vantrel {

class CodePage {
public:
    static constexpr const char* kDefaultName = "windows-1252";

    // The code page with that converter name ("windows-1251", "cp1250", ...). Fails with a
    // message when ICU does not know the name or the code page is not single-byte.
    static Result<CodePage> find(const QString& name);
    static CodePage defaultCodePage();
    // The Windows code pages offered to the user.
    static QStringList windowsCodePages();

    const QString& name() const { return m_tables->name; }
    char16_t toUnicode(unsigned char byte) const { return m_tables->toUnicode[byte]; }
    QString decode(const char* bytes, qsizetype length) const;
    QString decode(const QByteArray& bytes) const {
        return decode(bytes.constData(), bytes.size());
    }

    // The bytes of text; nullopt when some character has no byte in this code page (those
    // characters are then listed by unstorableCharacters).
    std::optional<QByteArray> encode(QStringView text) const;
    // Each character of text the code page cannot store, once, in order of appearance.
    QStringList unstorableCharacters(QStringView text) const;

private:
    struct Tables {
        QString name;
        std::array<char16_t, 256> toUnicode{};
        std::vector<int16_t> fromUnicode; // 65536 entries, -1: no byte
    };
    explicit CodePage(std::shared_ptr<const Tables> tables) : m_tables(std::move(tables)) {}
    std::shared_ptr<const Tables> m_tables;
};

} // namespace vantrel
