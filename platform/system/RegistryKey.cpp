#include "RegistryKey.h"

#include "PrivateFiles.h"

#include <QFileInfo>
#include <QSettings>

#include <unistd.h>

namespace vantrel::registry {

// The key holds the ICQ number, nick and server: its file and folder are the owner's alone,
// whatever the umask. The file is made before the first write, since the write keeps the
// rights of the file it replaces.
static void keepPrivate(const QSettings& key) {
    const QString file = key.fileName();
    makePrivateFolder(QFileInfo(file).absolutePath());
    const PrivateFileHandle handle = openPrivateFile(file, true);
    if (handle.ok())
        ::close(handle.fd);
}

std::unique_ptr<QSettings> openKey() {
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                       QString::fromLatin1(kOrganisationName),
                                       QString::fromLatin1(kApplicationName));
}

QString keyLocation() {
    return openKey()->fileName();
}

bool contains(const QString& name) {
    return openKey()->contains(name);
}

QVariant value(const QString& name) {
    return openKey()->value(name);
}

// The key's file keeps numbers and truth values as text: 5 and "5" are the same stored value.
static bool holds(const QSettings& key, const QString& name, const QVariant& value) {
    if (!key.contains(name))
        return false;
    const QVariant stored = key.value(name);
    if (stored == value)
        return true;
    return stored.typeId() == QMetaType::QString && value.typeId() != QMetaType::QByteArray &&
           value.canConvert<QString>() && stored.toString() == value.toString();
}

void setValue(const QString& name, const QVariant& value) {
    auto key = openKey();
    // Every write replaces the whole file and waits for the disk: the options, written back at
    // each start, would otherwise cost a few dozen of them.
    if (holds(*key, name, value))
        return;
    keepPrivate(*key);
    key->setValue(name, value);
    key->sync();
}

void remove(const QString& name) {
    auto key = openKey();
    keepPrivate(*key);
    key->remove(name);
    key->sync();
}

static QString placementName(const QString& windowName) {
    return QString::fromLatin1(kPlacementGroup) + QLatin1Char('/') + windowName;
}

QByteArray placement(const QString& windowName) {
    return openKey()->value(placementName(windowName)).toByteArray();
}

void setPlacement(const QString& windowName, const QByteArray& state) {
    setValue(placementName(windowName), state);
}

} // namespace vantrel::registry
