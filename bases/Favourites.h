#pragma once
// The favourite profiles of a base, kept in the favourites file beside it ("Family.fav" beside
// "Family.VTX"): plain text in the base's code page, one name per line in sorted order.
//
//   file (CR, LF or CR LF line ends) --load--> sorted names --add / remove / prune-->
//   --save (CR LF, only when the bytes differ from the file's, replaced atomically)--> file
//
// Names compare exactly (letter case counts); the order ignores letter case, as the lists do.

#include "CodePage.h"
#include "Result.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace vantrel {

class Favourites {
public:
    // The largest favourites file read: every name of a base of ten million profiles.
    static constexpr qint64 kMaxFileBytes = qint64(1) << 30;

    explicit Favourites(CodePage codePage = CodePage::defaultCodePage());

    // A line that is no profile name (it holds a control character): kept as it is by every
    // save, reported, and removed by remove() with its text.
    struct UnreadableLine {
        int number = 0; // from 1, in the file as read
        QByteArray bytes;
        QString text;
    };

    const QStringList& names() const { return m_names; }
    const QList<UnreadableLine>& unreadableLines() const { return m_unreadable; }
    // "Line N of FILE is no profile name: <why>", one line each; empty when there are none.
    QString unreadableReport(const QString& path) const;
    // The same report, for a window to say in the user's language.
    Phrase unreadablePhrase(const QString& path) const;
    int count() const { return int(m_names.size()); }
    bool contains(const QString& name) const { return m_names.contains(name); }

    // Parsing and writing the file's bytes; empty lines are skipped, a name listed twice is
    // kept once, a line that is no profile name goes to unreadable (when given).
    static QStringList parse(const QByteArray& bytes, const CodePage& codePage,
                             QList<UnreadableLine>* unreadable = nullptr);
    static Result<QByteArray> serialize(const QStringList& names, const CodePage& codePage);

    // Replaces the list with the file's names. A missing file gives an empty list; an
    // unreadable one fails and empties the list.
    Status load(const QString& path);
    // Writes the list unless the file already holds exactly these bytes (a missing file counts
    // as empty). A failed save leaves the file as it was. changed reports whether it wrote.
    Status save(const QString& path, bool* written = nullptr) const;
    // Creates an empty file (the favourites of a new base), replacing any old one.
    static Status createEmpty(const QString& path);
    // The one way a favourites file is changed: under the file's lock, on the file as it is
    // now (so names another program added meanwhile stay), saved when change() says it changed
    // the list. Gives the favourites as the file now holds them; a file that cannot be read
    // fails and is left as it is.
    static Result<Favourites> change(const QString& path, const CodePage& codePage,
                                     const std::function<bool(Favourites&)>& change);

    // Each returns whether the list changed.
    // add puts the name at its sorted place; nothing when already there or when it is no
    // profile name (control characters, see ProfileNames.h).
    bool add(const QString& name);
    bool remove(const QString& name); // a name, or the text of an unreadable line
    // Drops every name that is not in keep (exact comparison); returns how many went.
    int prune(const QStringList& keep);
    // The same with a test of each name, for a base too large to list its names.
    int prune(const std::function<bool(const QString&)>& keep);
    void clear() {
        m_names.clear();
        m_unreadable.clear();
    }

    // Sorts names the way the lists show them: by the user's locale, without regard to case.
    static void sortNames(QStringList& names);

private:
    CodePage m_codePage;
    QStringList m_names;
    QList<UnreadableLine> m_unreadable;
};

} // namespace vantrel
