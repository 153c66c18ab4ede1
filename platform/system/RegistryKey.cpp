#include "RegistryKey.h"

#include <QSettings>

namespace vantrel::registry {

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

void setValue(const QString& name, const QVariant& value) {
    auto key = openKey();
    key->setValue(name, value);
    key->sync();
}

void remove(const QString& name) {
    auto key = openKey();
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
