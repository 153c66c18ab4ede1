/*
 * Turns a data folder into a sorted list of base names, and judges new names and deletions against
 * such a list. The list is handed in by the caller and not read again here, so it has to be fresh
 * when a name is checked or a base deleted. Refusals carry a BaseError kind beside their message.
 */
#include "BaseFolder.h"

#include "BaseNames.h"
#include "MessageTexts.h"
#include "SystemReason.h"

#include <QCollator>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace vantrel {

QStringList listBases(const QString& dataFolder) {
    QDir dir(dataFolder);
    QStringList names;
    const QFileInfoList entries =
        dir.entryInfoList(QDir::Files | QDir::NoDotAndDotDot | QDir::Readable, QDir::Unsorted);
    // The length test drops a file named just by the extension, which would leave a base without a
    // name.
    for (const QFileInfo& info : entries)
        if (info.fileName().endsWith(QLatin1String(kBaseExtension), Qt::CaseInsensitive) &&
            info.fileName().size() > int(qstrlen(kBaseExtension)))
            names << info.fileName();
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Names that differ only in letter case compare equal and stay in the order the directory gave
    // them.
    std::stable_sort(names.begin(), names.end(), [&](const QString& a, const QString& b) {
        return collator.compare(a, b) < 0;
    });
    return names;
}

int indexOfBase(const QStringList& listed, const QString& fileName) {
    for (int i = 0; i < listed.size(); ++i)
        if (listed[i].compare(fileName, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

Status checkNewBaseName(const QStringList& listed, const QString& name) {
    if (const Phrase problem = baseNameProblemPhrase(checkBaseName(name)); !problem.isEmpty())
        return Status::failure(BaseError::BadName, problem);
    // Compared with the extension added: when "family.vtx" is listed, the name "Family" becomes
    // "Family.VTX" and is refused.
    if (indexOfBase(listed, baseFileNameOf(name)) >= 0)
        return Status::failure(BaseError::NameExists, msg::SuchNameExists);
    return Status::success();
}

Status deleteBaseFiles(const QString& dataFolder, const QStringList& listed,
                       const QString& fileName, const QString& favouritesFileName) {
    // An empty list is refused as well, and before any file is touched.
    if (listed.size() <= 1)
        return Status::failure(BaseError::LastBase, msg::CannotDeleteLastBase);
    if (const Phrase problem = baseNameProblemPhrase(checkBaseFileName(fileName));
        !problem.isEmpty())
        return Status::failure(BaseError::BadName, problem);
    const QDir dir(dataFolder);
    QFile base(dir.filePath(fileName));
    if (!base.remove())
        return Status::failure(BaseError::FileError, msg::CannotDeleteFile,
                               {fileName, systemReason(base.errorString())});
    // The base is gone by now, so a failure from here on means that only the favourites file was
    // left behind.
    QFile favourites(dir.filePath(favouritesFileName));
    if (favourites.exists() && !favourites.remove())
        return Status::failure(BaseError::FileError, msg::FavouritesNotDeleted,
                               {favouritesFileName, systemReason(favourites.errorString())});
    return Status::success();
}

} // namespace vantrel
