#pragma once
// The interface texts: a fixed, ordered table of keys ("Text." + name) with built-in English
// defaults and the current text of each, which a language file may replace. Every caption,
// hint, label and message the program shows in its own voice comes from here.

#include "LangIni.h"
#include "MessageTexts.h"
#include "Result.h"
#include "TextKey.h"
#include "TextKeys.h"

#include <QString>
#include <QStringList>

namespace vantrel {

class TextTable {
public:
    // The 278 texts of the language files of old, then the program's own additions.
    static constexpr qsizetype kSize = 471;

    // The program's table.
    static TextTable& instance();
    TextTable(); // every entry at its default

    static QString keyAt(qsizetype i);
    static qsizetype indexOf(const QString& key); // -1 for a key not in the table
    static QString defaultText(const QString& key);
    // Keys whose default is not their name split into words.
    static bool isException(const QString& key);
    // The name split into words: a blank before every capital that follows a lower-case
    // letter or a digit, and before the last capital of a run that a lower-case letter
    // follows ("NextGreenBand" -> "Next Green Band", "HTMLCharset" -> "HTML Charset").
    static QString defaultTextByRule(const QString& name);

    // The current text; a key not in the table answers with the key itself.
    QString text(const QString& key) const;
    QString text(TextKey key) const { return text(key.toString()); }
    QString textAt(qsizetype i) const { return m_current[i]; }

    void resetToDefaults();

    struct LoadResult {
        bool fileFound = false;
        bool sectionFound = false;
        int keysRead = 0;
    };
    // Every entry takes the section's value of its key, or its default.
    LoadResult load(const QString& iniPath, const QString& section, const QByteArray& codePage);

private:
    void setText(qsizetype i, const QString& text);
    QStringList m_current;
};

// The names of the six cycles, physical, emotional, intellectual, then mastery, passion and
// wisdom (the engine's order of the cycles).
inline constexpr TextKey kCycleNameKeys[6] = {tx::Physical, tx::Emotional, tx::Intellectual,
                                              tx::Mastery,  tx::Passion,   tx::Wisdom};

// The current text of the program's table: Txt(tx::Exit), or by a key made at run time.
inline QString Txt(const QString& key) {
    return TextTable::instance().text(key);
}
inline QString Txt(TextKey key) {
    return TextTable::instance().text(key);
}

// What a window shows for a message or a failure: its texts in the language in force, with
// their values put in. A failure made from a plain text shows that text.
inline QString userText(const Phrase& phrase) {
    return phrase.rendered([](TextKey key) { return Txt(key); });
}
inline QString userText(const Status& failure) {
    return userText(failure.phrase());
}
template <class T> QString userText(const Result<T>& failure) {
    return userText(failure.phrase());
}

} // namespace vantrel
