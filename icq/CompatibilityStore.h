#pragma once
// The scores of ICQ users against the profiles of the open base, per own account (own UIN +
// ".cmp", a DatasetTextFile with the columns Profile, UIN and Cmp, sorted by UIN). A score is
// stored when a user's details are shown and looked up by the search list for the current
// profile. Profile names are kept whole, so a long name finds its scores again.

#include "CodePage.h"
#include "Result.h"

#include <QList>
#include <QString>

#include <optional>

namespace vantrel::icq {

struct CompatibilityScore {
    QString profile;
    QString uin;
    int cmp = 0;
};

class CompatibilityStore {
public:
    explicit CompatibilityStore(CodePage codePage = CodePage::defaultCodePage())
        : m_codePage(std::move(codePage)) {}

    // At login: empties the store and reads the file, or creates it with its header line when
    // there is none. After a failed read the store stays empty and never writes over the file.
    Status open(const QString& path);

    // The score of the user for the profile; both compared without regard to letter case.
    std::optional<int> score(const QString& profile, const QString& uin) const;
    // Sets or adds the score and writes the file; the score stays in memory when that fails.
    Status setScore(const QString& profile, const QString& uin, int cmp);

    const QList<CompatibilityScore>& scores() const { return m_scores; }
    const QString& path() const { return m_path; }

private:
    Status save() const;

    CodePage m_codePage;
    QString m_path;
    bool m_readFailed = false;
    QList<CompatibilityScore> m_scores;
};

} // namespace vantrel::icq
