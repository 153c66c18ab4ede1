#pragma once
// A small reader for the language files (lang.ini), in the Windows INI layout:
//   [Section]
//   key=value
// The section name must match exactly. Around a key and a value blanks are dropped; a value
// wrapped in double quotes loses them; values are cut at 2047 characters. The first entry of
// a key counts. Commas, semicolons and backslashes inside values are plain text. Lines that
// start with ';' are comments; lines without '=' are ignored.

#include <QByteArray>
#include <QHash>
#include <QString>

namespace vantrel {

inline constexpr qsizetype kMaxIniValueLength = 2047;

struct IniSection {
    bool fileFound = false;
    bool sectionFound = false;
    QHash<QString, QString> values;
};

// Parses decoded text.
IniSection parseIniSection(const QString& text, const QString& section);
// Reads a file: UTF-8 (mark or valid throughout) or else the legacy code page.
IniSection readIniSection(const QString& path, const QString& section, const QByteArray& codePage);

} // namespace vantrel
