/*
 * Changes a base by way of a copy: the copy is brought up to date with the file, changed and
 * saved, and only then moved over the caller's table. Salvage goes from the raw bytes through a
 * local table into a file that must not exist yet. Both stop at the first failure and return its
 * Status.
 */
#include "BaseChange.h"

#include "BaseNames.h"
#include "DatasetFormat.h"
#include "FileLock.h"
#include "MessageTexts.h"
#include "WholeFile.h"

#include <QFileInfo>

namespace vantrel {

Result<BaseChangeOutcome> changeAndSave(ProfileTable& table, const QString& path,
                                        const std::function<Status(ProfileTable&)>& change) {
    // Taken before the file is compared, so that the comparison, the reread and the save all
    // happen under one lock.
    FileLock lock(path);
    if (Status s = lock.lock(); !s)
        return s;
    const Result<bool> same = table.loadedIdentity().stillMatches(path, kMaxDatasetFileBytes);
    if (!same)
        return same.status();
    BaseChangeOutcome outcome;
    ProfileTable work = table;
    if (!*same) {
        if (Status s = work.load(path); !s)
            return s;
        outcome.reloaded = true;
    }
    // A base read with damage keeps its file: the save would drop what could not be read.
    if (work.isDamaged())
        return Status::failure(work.damagePhrase(QFileInfo(path).fileName()));
    // After a reread work may hold other records at other positions than table did, so change must
    // look its record up in the table it is given and not rely on a position remembered from
    // before.
    if (Status s = change(work); !s)
        return s;
    if (Status s = work.save(path); !s)
        return s;
    const Result<FileIdentity> saved = FileIdentity::current(path, kMaxDatasetFileBytes);
    if (!saved)
        return saved.status();
    // Without the new identity the next call would take this save for another program's and read
    // the file again.
    work.setLoadedIdentity(*saved);
    table = std::move(work);
    return outcome;
}

Status saveAsNewBase(const ProfileTable& table, const QString& outPath) {
    if (const Phrase problem =
            baseNameProblemPhrase(checkBaseFileName(QFileInfo(outPath).fileName()));
        !problem.isEmpty())
        return Status::failure(Phrase::joined(QStringLiteral("%1: %2"), {outPath, problem}));
    // isSymLink also catches a link whose target is missing, for which exists gives false.
    if (QFileInfo::exists(outPath) || QFileInfo(outPath).isSymLink())
        return Status::failure(msg::SalvageTargetExists, {outPath});
    return table.save(outPath);
}

Result<SalvageCounts> salvageToNewBase(const QString& path, const CodePage& codePage,
                                       const QString& outPath) {
    const Result<QByteArray> bytes = readWholeFile(path, kMaxDatasetFileBytes);
    if (!bytes)
        return bytes.status();
    ProfileTable table(codePage);
    const Result<SalvageCounts> counts = table.salvageFromBytes(*bytes);
    if (!counts)
        return Status::failure(Phrase::joined(QStringLiteral("%1: %2"), {path, counts.phrase()}));
    if (Status s = saveAsNewBase(table, outPath); !s)
        return s;
    return counts;
}

QString salvageNameFor(const QString& folder, const QString& baseName) {
    QString stem = baseName;
    if (stem.endsWith(QLatin1String(".VTX"), Qt::CaseInsensitive))
        stem.chop(4);
    // With Tree-readable.VTX and Tree-readable-2.VTX in the folder, n = 1 and n = 2 are taken and
    // n = 3 gives Tree-readable-3.VTX.
    for (int n = 1;; ++n) {
        const QString name = n == 1 ? QStringLiteral("%1-readable.VTX").arg(stem)
                                    : QStringLiteral("%1-readable-%2.VTX").arg(stem).arg(n);
        if (!QFileInfo::exists(folder + name) && !QFileInfo(folder + name).isSymLink())
            return name;
    }
}

} // namespace vantrel
