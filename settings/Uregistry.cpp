#include "Uregistry.h"

#include "BaseNames.h"
#include "RegistryKey.h"
#include "RunBase.h"
#include "SecretBox.h"
#include "SettingsCatalogue.h"
#include "Uconstants.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace vantrel {

namespace {

// The stored value, or an invalid QVariant after storing the default when it is missing. A
// default that cannot be stored is still the value read; the next write reports the failure.
QVariant storedOr(const QString& name, const QVariant& missingDefault) {
    const QVariant v = registry::value(name);
    if (v.isValid())
        return v;
    (void)registry::storeIfMissing(name, missingDefault);
    return {};
}

std::optional<int> asInt(const QVariant& v) {
    bool ok = false;
    const int n = v.toInt(&ok);
    return ok ? std::optional<int>(n) : std::nullopt;
}

} // namespace

int ReadIntSetting(const QString& name) {
    return asInt(storedOr(name, 0)).value_or(0);
}

bool ReadBoolSetting(const QString& name) {
    const QVariant v = storedOr(name, 1);
    if (!v.isValid())
        return true;
    // Tried in turn: a real bool, then a number, where 5 reads as true and "0" as false, then the
    // words true and false in any case. Other text, such as "yes", reads as true.
    if (v.typeId() == QMetaType::Bool)
        return v.toBool();
    if (const auto n = asInt(v))
        return *n != 0;
    const QString text = v.toString().trimmed().toLower();
    if (text == QLatin1String("true") || text == QLatin1String("false"))
        return text == QLatin1String("true");
    return true;
}

QString ReadStringSetting(const QString& name) {
    const SettingInfo* info = findSetting(name);
    const QString missing = info ? QString::fromUtf8(info->missingString) : QString();
    const QVariant v = storedOr(name, missing);
    if (!v.isValid())
        return missing;
    // A hand-edited value with a comma comes back from the INI backend as a list.
    if (v.typeId() == QMetaType::QStringList)
        return v.toStringList().join(QStringLiteral(", "));
    // Bytes can convert to QString, so they are ruled out by type: a sealed secret read through
    // this function gives the default, not garbled text.
    if (!v.canConvert<QString>() || v.typeId() == QMetaType::QByteArray)
        return missing;
    return v.toString();
}

Status WriteIntSetting(const QString& name, int value) {
    return registry::setValue(name, value);
}

Status WriteBoolSetting(const QString& name, bool value) {
    return registry::setValue(name, value ? 1 : 0);
}

Status WriteStringSetting(const QString& name, const QString& value) {
    // A base opened from the command line is the run's alone: the stored name stays.
    if (HasRunBase() && name == setting::sBaseName) {
        SetRunBaseName(value);
        return Status::success();
    }
    return registry::setValue(name, value);
}

SecretText ReadSecretText(const QString& name) {
    const QVariant v = registry::value(name);
    if (!v.isValid() || v.typeId() != QMetaType::QByteArray)
        return {};
    return SecretBox().openSecret(v.toByteArray()).value_or(SecretText());
}

QString ReadSecretSetting(const QString& name) {
    return ReadSecretText(name).text();
}

Status WriteSecretSetting(const QString& name, const QString& text) {
    SecretBox box;
    const auto sealed = box.seal(text);
    if (!sealed)
        return Status::failure(
            QStringLiteral("%1 could not be stored protected: %2").arg(name, box.error()));
    return registry::setValue(name, *sealed);
}

QString CurrentBaseName() {
    if (HasRunBase())
        return RunBaseName();
    return ReadStringSetting(setting::sBaseName);
}

QString FavouritesFileNameOf(const QString& baseName, const QString& folder) {
    // The extension goes, whatever its length: "Family" -> "Family.fav", "Family.VTX" too.
    const qsizetype dot = baseName.lastIndexOf(QLatin1Char('.'));
    const bool hasExtension = dot >= 0 && dot > baseName.lastIndexOf(QLatin1Char('/'));
    const QString name = (hasExtension ? baseName.left(dot) : baseName) + QStringLiteral(".fav");
    // Older versions cut four characters instead ("Family" -> "Fa.fav"): where only that file
    // exists, it stays the base's favourites file.
    if (folder.isEmpty() || baseName.size() <= 4)
        return name;
    const QString old = baseName.left(baseName.size() - 4) + QStringLiteral(".fav");
    const QDir dir(folder);
    const auto present = [&](const QString& file) {
        const QFileInfo info(dir.filePath(file));
        return info.exists() || info.isSymLink();
    };
    return old != name && !present(name) && present(old) ? old : name;
}

Result<QString> CheckedBaseName() {
    const QString name = CurrentBaseName();
    if (const QString problem = baseFileNameProblem(name); !problem.isEmpty())
        return Status::failure(
            QStringLiteral("The base name \"%1\" in the settings cannot be used: %2")
                .arg(name, problem));
    return name;
}

QString SettingsNotSavedText(const Status& failure) {
    return Txt(tx::SettingsNotSaved) + QLatin1Char('\n') + userText(failure);
}

QString SettingsDamagedText(const Status& damage) {
    return Txt(tx::SettingsFileDamaged) + QLatin1Char('\n') + userText(damage);
}

QString FavouritesFileName(const QString& folder) {
    const Result<QString> name = CheckedBaseName();
    return name ? FavouritesFileNameOf(*name, folder) : QString();
}

} // namespace vantrel
