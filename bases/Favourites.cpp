/*
 * Reads, edits and writes a list of names kept as lines of text in a base's code page. Loading
 * splits the bytes into sorted, unique names and a second list of lines that are no names. Saving
 * writes the names first and those lines after them, so that damage is carried along instead of
 * lost. An edit meant for the file runs through change(), which puts load, edit and save under one
 * lock.
 */
#include "Favourites.h"

#include "AtomicSave.h"
#include "FileLock.h"
#include "MessageTexts.h"
#include "NameCollator.h"
#include "ProfileNames.h"
#include "WholeFile.h"

#include <QFileInfo>
#include <QSet>

#include <algorithm>

namespace vantrel {

Favourites::Favourites(CodePage codePage) : m_codePage(std::move(codePage)) {}

// Each name's collation key is computed once and the keys are compared as bytes, which spares a
// locale comparison at every step of the sort. Names with equal keys keep their given order.
void Favourites::sortNames(QStringList& names) {
    const std::shared_ptr<const NameCollator> collator = NameCollator::forUserLocale();
    std::vector<std::pair<QByteArray, QString>> keyed;
    keyed.reserve(names.size());
    for (const QString& name : names)
        keyed.emplace_back(collator->sortKey(name), name);
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (qsizetype i = 0; i < names.size(); ++i)
        names[i] = keyed[size_t(i)].second;
}

QStringList Favourites::parse(const QByteArray& bytes, const CodePage& codePage,
                              QList<UnreadableLine>* unreadable) {
    QStringList names;
    QSet<QString> seen;
    qsizetype start = 0;
    const qsizetype n = bytes.size();
    int lineNumber = 0;
    // Takes the line from start to end. Empty lines are counted too, so the numbers agree with
    // those a text editor shows.
    auto take = [&](qsizetype end) {
        ++lineNumber;
        if (end > start) {
            const QString name = codePage.decode(bytes.constData() + start, end - start);
            if (!profileNameProblem(name).isEmpty()) {
                if (unreadable)
                    *unreadable << UnreadableLine{lineNumber, bytes.mid(start, end - start), name};
            } else if (!seen.contains(name)) {
                seen.insert(name);
                names << name;
            }
        }
    };
    for (qsizetype i = 0; i < n; ++i) {
        const char c = bytes[i];
        if (c == '\r' || c == '\n') {
            take(i);
            if (c == '\r' && i + 1 < n && bytes[i + 1] == '\n')
                ++i;
            start = i + 1;
        }
    }
    // The last line may lack a line end. When the file does end in one, start equals n and nothing
    // is added.
    take(n);
    sortNames(names);
    return names;
}

// All or nothing: the first name that cannot be written fails the whole call, so no shortened list
// reaches the file.
Result<QByteArray> Favourites::serialize(const QStringList& names, const CodePage& codePage) {
    QByteArray bytes;
    for (const QString& name : names) {
        // A line feed would split the name into two lines, and other controls garble it.
        if (const Phrase problem = profileNameProblem(name); !problem.isEmpty())
            return Status::failure(problem);
        const std::optional<QByteArray> encoded = codePage.encode(name);
        if (!encoded)
            return Status::failure(msg::NameNotInCodePage, {name, codePage.name()});
        bytes += *encoded;
        bytes += "\r\n";
    }
    return bytes;
}

Status Favourites::load(const QString& path) {
    m_names.clear();
    // A link with a missing target is not taken for a missing file; it goes on to the read below.
    if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink())
        return Status::success();
    const Result<QByteArray> bytes = readWholeFile(path, kMaxFileBytes);
    if (!bytes)
        return bytes.status();
    m_unreadable.clear();
    m_names = parse(*bytes, m_codePage, &m_unreadable);
    return Status::success();
}

Status Favourites::save(const QString& path, bool* written) const {
    if (written)
        *written = false;
    Result<QByteArray> bytes = serialize(m_names, m_codePage);
    if (!bytes)
        return bytes.status();
    // What could not be read stays as it was, after the names.
    for (const UnreadableLine& line : m_unreadable)
        bytes.value() += line.bytes + "\r\n";
    if (QFileInfo::exists(path)) {
        const Result<QByteArray> old = readWholeFile(path, kMaxFileBytes);
        if (old && *old == *bytes)
            return Status::success();
    } else if (bytes->isEmpty()) {
        // Nothing to write and no file yet: none is created. createEmpty is there for when an
        // empty file is wanted.
        return Status::success();
    }
    if (Status s = saveWholeFile(path, *bytes); !s)
        return s;
    if (written)
        *written = true;
    return Status::success();
}

Status Favourites::createEmpty(const QString& path) {
    return saveWholeFile(path, {});
}

Result<Favourites> Favourites::change(const QString& path, const CodePage& codePage,
                                      const std::function<bool(Favourites&)>& change) {
    FileLock lock(path);
    if (Status s = lock.lock(); !s)
        return s;
    Favourites now(codePage);
    if (Status s = now.load(path); !s)
        return s;
    // The callback has to return true whenever it altered the list; otherwise nothing is saved and
    // the returned object differs from the file.
    if (change(now))
        if (Status s = now.save(path); !s)
            return s;
    return now;
}

bool Favourites::add(const QString& name) {
    // A name outside the code page is accepted here and refused only by serialize, when the list
    // is saved.
    if (name.isEmpty() || m_names.contains(name) || !profileNameProblem(name).isEmpty())
        return false;
    m_names << name;
    sortNames(m_names);
    return true;
}

bool Favourites::remove(const QString& name) {
    if (m_names.removeOne(name))
        return true;
    // Removes one matching line per call, so two damaged lines with the same text take two calls.
    for (qsizetype i = 0; i < m_unreadable.size(); ++i)
        if (m_unreadable[i].text == name) {
            m_unreadable.removeAt(i);
            return true;
        }
    return false;
}

QString Favourites::unreadableReport(const QString& path) const {
    return unreadablePhrase(path).english();
}

Phrase Favourites::unreadablePhrase(const QString& path) const {
    QList<Phrase> lines;
    for (const UnreadableLine& line : m_unreadable)
        lines << Phrase(msg::FavouritesLineNoName,
                        {QString::number(line.number), path, profileNameProblem(line.text)});
    return lines.isEmpty() ? Phrase() : Phrase::listed(QStringLiteral("\n"), lines);
}

int Favourites::prune(const QStringList& keep) {
    // A set, so that each name is looked up by hash instead of by a walk through the whole of
    // keep.
    const QSet<QString> kept(keep.begin(), keep.end());
    return prune([&](const QString& name) { return kept.contains(name); });
}

int Favourites::prune(const std::function<bool(const QString&)>& keep) {
    const qsizetype before = m_names.size();
    // Unreadable lines are neither tested nor counted. The remaining names keep their order, so no
    // new sort is needed: of five names with three kept, the result is 2.
    m_names.removeIf([&](const QString& name) { return !keep(name); });
    return int(before - m_names.size());
}

} // namespace vantrel
