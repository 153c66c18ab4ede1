#include "RegistryKey.h"

#include "AtomicSave.h"
#include "FileLock.h"
#include "MessageTexts.h"
#include "PrivateFiles.h"
#include "SettingsDocument.h"
#include "WholeFile.h"

#include <QFileInfo>
#include <QSettings>

#include <functional>

#include <unistd.h>

namespace vantrel::registry {

namespace {

// Far more than the few dozen values and window positions the program keeps.
constexpr qint64 kMaxKeyFileBytes = qint64(16) << 20;

// The key holds the ICQ number, nick and server: its file and folder are the owner's alone,
// whatever the umask. The file is made before the first write, since the write keeps the
// rights of the file it replaces.
void keepPrivate(const QString& file) {
    makePrivateFolder(QFileInfo(file).absolutePath());
    const PrivateFileHandle handle = openPrivateFile(file, true);
    if (handle.ok())
        ::close(handle.fd);
}

bool missing(const QString& file) {
    return !QFileInfo::exists(file) && !QFileInfo(file).isSymLink();
}

Result<SettingsDocument> readKey(const QString& file) {
    if (missing(file))
        return SettingsDocument();
    const Result<QByteArray> bytes = readWholeFile(file, kMaxKeyFileBytes);
    if (!bytes)
        return bytes.status();
    return SettingsDocument::parse(*bytes);
}

SettingsDocument readKeyOrNothing() {
    return readKey(keyLocation()).valueOr(SettingsDocument());
}

// The key's file and folder made private (created when missing), the file read and changed
// under its lock, and written back only when change() says it changed something.
Status changeKey(const std::function<bool(SettingsDocument&)>& change) {
    const QString file = keyLocation();
    makePrivateFolder(QFileInfo(file).absolutePath()); // where the lock goes
    FileLock lock(file);
    if (Status s = lock.lock(); !s)
        return s;
    Result<SettingsDocument> doc = readKey(file);
    if (!doc)
        return doc.status();
    if (!change(doc.value()))
        return Status::success();
    // Also tightens a file that an older version left readable by others.
    keepPrivate(file);
    return saveWholeFile(file, doc->bytes());
}

// The key's file keeps numbers and truth values as text: 5 and "5" are the same stored value.
bool holds(const SettingsDocument& doc, const QString& name, const QVariant& value) {
    if (!doc.contains(name))
        return false;
    const QVariant stored = doc.value(name);
    if (stored == value)
        return true;
    return stored.typeId() == QMetaType::QString && value.typeId() != QMetaType::QByteArray &&
           value.canConvert<QString>() && stored.toString() == value.toString();
}

QString placementName(const QString& windowName) {
    return QString::fromLatin1(kPlacementGroup) + QLatin1Char('/') + windowName;
}

} // namespace

std::unique_ptr<QSettings> openKey() {
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                       QString::fromLatin1(kOrganisationName),
                                       QString::fromLatin1(kApplicationName));
}

QString keyLocation() {
    return openKey()->fileName();
}

bool contains(const QString& name) {
    return readKeyOrNothing().contains(name);
}

QVariant value(const QString& name) {
    return readKeyOrNothing().value(name);
}

Status setValue(const QString& name, const QVariant& value) {
    // Every write replaces the whole file and waits for the disk: the options, written back at
    // each start, would otherwise cost a few dozen of them.
    return changeKey([&](SettingsDocument& doc) {
        if (holds(doc, name, value))
            return false;
        doc.setValue(name, value);
        return true;
    });
}

Status setValues(const QList<std::pair<QString, QVariant>>& values) {
    return changeKey([&](SettingsDocument& doc) {
        bool changed = false;
        for (const auto& [name, value] : values)
            if (!holds(doc, name, value)) {
                doc.setValue(name, value);
                changed = true;
            }
        return changed;
    });
}

Status remove(const QString& name) {
    return changeKey([&](SettingsDocument& doc) { return doc.remove(name); });
}

Status storeIfMissing(const QString& name, const QVariant& value) {
    return changeKey([&](SettingsDocument& doc) {
        if (doc.contains(name) || doc.isDamaged(name))
            return false;
        doc.setValue(name, value);
        return true;
    });
}

Status damage() {
    const QString file = keyLocation();
    const Result<SettingsDocument> doc = readKey(file);
    if (!doc)
        return doc.status();
    const QList<SettingsDocument::DamagedLine>& lines = doc->damagedLines();
    if (lines.isEmpty())
        return Status::success();
    QStringList numbers;
    for (const SettingsDocument::DamagedLine& line : lines)
        numbers << QString::number(line.number);
    return Status::failure(lines.size() == 1 ? msg::SettingsLineUnread : msg::SettingsLinesUnread,
                           {file, numbers.join(QStringLiteral(", "))});
}

QByteArray placement(const QString& windowName) {
    return value(placementName(windowName)).toByteArray();
}

Status setPlacement(const QString& windowName, const QByteArray& state) {
    return setValue(placementName(windowName), state);
}

} // namespace vantrel::registry
