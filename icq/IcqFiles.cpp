#include "IcqFiles.h"

#include "AtomicSave.h"

#include <QDir>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

namespace vantrel::icq {

std::optional<quint32> uinFromText(const QString& text) {
    // Ten digits are at most 9999999999, which fits 64 bits, so the conversion below cannot
    // overflow and the range check sees the true value: 4294967295 passes, 4294967296 does not.
    if (text.isEmpty() || text.size() > 10)
        return std::nullopt;
    // Signs, blanks and digits of other scripts are refused.
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    const qulonglong value = text.toULongLong();
    if (value == 0 || value > 0xFFFFFFFFull)
        return std::nullopt;
    return quint32(value);
}

QString icqFolder(const QString& programFolder) {
    return QDir(programFolder).filePath(QStringLiteral("VT-ICQ"));
}

QString compatibilityFilePath(const QString& programFolder, quint32 ownUin) {
    return QDir(icqFolder(programFolder))
        .filePath(QString::number(ownUin) + QStringLiteral(".cmp"));
}

QString contactFilePath(const QString& programFolder, quint32 ownUin) {
    return QDir(icqFolder(programFolder))
        .filePath(QString::number(ownUin) + QStringLiteral(".lst"));
}

QString historyFilePath(const QString& programFolder, quint32 ownUin, quint32 contactUin) {
    return QDir(icqFolder(programFolder))
        .filePath(QStringLiteral("History/%1_%2.hst").arg(ownUin).arg(contactUin));
}

QString userInfoFilePath(const QString& programFolder, quint32 uin) {
    return QDir(icqFolder(programFolder)).filePath(QStringLiteral("Cache/%1.dat").arg(uin));
}

static void keepFolderPrivate(const QString& folder) {
    // Only a folder of the user's own with more than the owner's rights is changed.
    struct stat st {};
    const QByteArray name = QFile::encodeName(folder);
    if (::stat(name.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid() &&
        (st.st_mode & 077) != 0)
        ::chmod(name.constData(), st.st_mode & 0700);
}

Status saveIcqFile(const QString& path, QByteArrayView bytes) {
    const QFileInfo file(path);
    const QString folder = file.absolutePath();
    keepFolderPrivate(folder);
    const QString folderName = QFileInfo(folder).fileName();
    if (folderName == QLatin1String("History") || folderName == QLatin1String("Cache"))
        keepFolderPrivate(QFileInfo(folder).absolutePath());
    return saveWholeFile(path, bytes, AtomicSave::Access::OwnerOnly);
}

} // namespace vantrel::icq
