#pragma once
// A message in the program's own voice, kept so that it can be said in English and in the
// user's language: the key of its text, the English wording, and the values put in for %1,
// %2, ... (a file name, a count, or another phrase: the reason a file could not be opened).
//
//   Phrase(path)                             a text as it is: a name, a number
//   Phrase(msg::CannotSavePath, {path, why}) a keyed text with its values
//   Phrase::joined(pattern, {a, b})          phrases put together by a pattern ("%1: %2")
//                                            that every language shares
//   Phrase::listed(separator, parts)         any number of phrases, one after the other
//   Phrase(systemText, msg::ReasonDiskFull.key)  the system's own text, with the key of
//                                            its meaning
//
// english() is the message the command line and the logs show; rendered() is the same text
// with every key looked up in the user's language.

#include "TextKey.h"

#include <QList>
#include <QString>

#include <utility>

namespace vantrel {

// A keyed text with the English wording it has in the table.
struct MessageText {
    TextKey key;
    const char* english;
};

class Phrase {
public:
    Phrase() = default;
    Phrase(QString text) : m_pattern(std::move(text)) {}
    Phrase(const MessageText& text, QList<Phrase> args = {})
        : m_key(text.key.name), m_pattern(QString::fromUtf8(text.english)),
          m_args(std::move(args)) {}
    // A text the system gave (a reason) with the key that says the same in the user's language.
    Phrase(QString systemText, TextKey meaning)
        : m_key(meaning.name), m_pattern(std::move(systemText)) {}
    // Phrases put together by a pattern that needs no translation ("%1: %2").
    static Phrase joined(QString pattern, QList<Phrase> args) {
        Phrase p(std::move(pattern));
        p.m_args = std::move(args);
        return p;
    }

    // Phrases one after the other with the separator between them ("\n", "; "): a list of any
    // length, which a pattern's %N cannot number past 99.
    static Phrase listed(QString separator, QList<Phrase> parts) {
        Phrase p(std::move(separator));
        p.m_args = std::move(parts);
        p.m_listed = true;
        return p;
    }

    bool isEmpty() const { return !m_key && m_pattern.isEmpty(); }
    // The text key, or null for a text shown as it is.
    const char* key() const { return m_key; }
    const QList<Phrase>& args() const { return m_args; }
    // Whether this is the keyed text (whose values args() then are).
    bool is(const MessageText& text) const { return m_key && qstrcmp(m_key, text.key.name) == 0; }

    QString english() const {
        return render(m_pattern, [](const Phrase& arg) { return arg.english(); });
    }
    // The phrase with each keyed text taken from textOf(TextKey).
    template <class TextOf> QString rendered(const TextOf& textOf) const {
        const QString own = m_key ? textOf(TextKey{m_key}) : m_pattern;
        return render(own, [&textOf](const Phrase& arg) { return arg.rendered(textOf); });
    }

    // %1, %2, ... replaced by the values in one pass, so a value that holds "%2" stays as it
    // is. Two digits are one number only when there are that many values.
    static QString fillIn(const QString& pattern, const QStringList& values) {
        QString out;
        out.reserve(pattern.size());
        const auto digit = [&pattern](qsizetype i) {
            return i < pattern.size() && pattern[i] >= u'0' && pattern[i] <= u'9'
                       ? int(pattern[i].unicode() - u'0')
                       : -1;
        };
        for (qsizetype i = 0; i < pattern.size(); ++i) {
            const int first = pattern[i] == u'%' ? digit(i + 1) : -1;
            if (first > 0) {
                const int second = digit(i + 2);
                if (second >= 0 && first * 10 + second <= values.size()) {
                    out += values[first * 10 + second - 1];
                    i += 2;
                    continue;
                }
                if (first <= values.size()) {
                    out += values[first - 1];
                    ++i;
                    continue;
                }
            }
            out += pattern[i];
        }
        return out;
    }

private:
    template <class Each> QString render(const QString& own, const Each& each) const {
        if (m_args.isEmpty())
            return own;
        QStringList values;
        values.reserve(m_args.size());
        for (const Phrase& arg : m_args)
            values << each(arg);
        return m_listed ? values.join(own) : fillIn(own, values);
    }

    const char* m_key = nullptr;
    QString m_pattern; // the English wording, the text itself, or the joining pattern
    QList<Phrase> m_args;
    bool m_listed = false; // m_pattern is the separator between the values
};

} // namespace vantrel
