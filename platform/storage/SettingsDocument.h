#pragma once
// The text of the settings file, read and rewritten line by line: the INI layout that QSettings
// writes ("[General]" holds the top-level values, "[Placement]" the windows' positions),
// with its escapes ("\n", "\x1f", quotes around a value with a comma) and its tagged values
// ("@ByteArray(...)", "@@" for a text that starts with "@").
//
//   bytes --parse--> lines (blank/comment, section, value, damaged) --setValue / remove-->
//   --bytes()--> the same lines, only the changed ones written anew
//
// A line that cannot be read (no "=", a bad escape, an open quote, bytes that are not UTF-8, a
// key given twice) is a damaged line: it is reported, its key reads as missing, and it is
// written back exactly as it was, so that one bad line never costs the values beside it.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace vantrel {

class SettingsDocument {
public:
    struct DamagedLine {
        int number = 0;  // from 1
        QByteArray text; // as it is in the file
    };

    static SettingsDocument parse(const QByteArray& bytes);
    QByteArray bytes() const;

    // Keys are "name" for the top-level values and "Group/name" for the values of a group.
    // value() is invalid for a key without a readable line.
    QVariant value(const QString& key) const;
    bool contains(const QString& key) const;
    // A damaged line seems to name the key: its value could not be read.
    bool isDamaged(const QString& key) const;
    QStringList keys() const;
    QStringList childGroups() const;

    // Puts the value on the key's line (a damaged line of the key is replaced too), or on a
    // new line at the end of its group.
    void setValue(const QString& key, const QVariant& value);
    // Removes the key's readable line; returns whether there was one.
    bool remove(const QString& key);

    // The lines that could not be read, numbered as in the parsed bytes.
    const QList<DamagedLine>& damagedLines() const { return m_damaged; }

    // The escaped text of one value, as QSettings writes it.
    static QByteArray encodeValue(const QVariant& value);

private:
    enum class Kind { Other, Section, Entry, Damaged };
    struct Line {
        Kind kind = Kind::Other;
        QByteArray text;
        QString group; // the group it belongs to ("" at the top level)
        QString key;   // the key within the group: entries, and damaged lines that name one
        QVariant value;
    };

    qsizetype findLine(const QString& group, const QString& key, Kind kind) const;

    QList<Line> m_lines;
    QList<DamagedLine> m_damaged;
};

} // namespace vantrel
