// vantrel-cli settings: the stored settings as the program reads them (a value that is missing
// shows the default a read gives, but is not stored), and setting them from a script.
// Secrets never leave the store: they show only as "set" or "", and are set from standard
// input, never from the command line.
#include "Command.h"
#include "Json.h"

#include "CurrentSettings.h"
#include "RegistryKey.h"
#include "SettingValues.h"
#include "SettingsCatalogue.h"
#include "Uregistry.h"

using namespace vantrel;
using namespace vantrel::cli;

static Json readSettingValue(const SettingInfo& info) {
    const QString name = QLatin1String(info.name);
    switch (info.kind) {
    case SettingKind::Integer:
        if (name == setting::nCQ_UIN)
            return Json::number(static_cast<long long>(UinOf(ReadIntSetting(name))));
        return Json::number(static_cast<long long>(ReadIntSetting(name)));
    case SettingKind::Colour:
        return Json::number(static_cast<long long>(ReadIntSetting(name)));
    case SettingKind::Boolean:
        return Json::boolean(ReadBoolSetting(name));
    case SettingKind::String:
        return Json::string(ReadStringSetting(name));
    case SettingKind::Secret:
        return Json::string(ReadSecretSetting(name).isEmpty() ? QString() : QStringLiteral("set"));
    }
    return Json::null();
}

// Looking is not storing: a value that does not exist shows what reading it gives and stays
// missing, so the program's first start still puts its own colours in place.
static Json settingValue(const SettingInfo& info) {
    const QString name = QLatin1String(info.name);
    const bool stored = registry::contains(name);
    Json value = readSettingValue(info);
    if (!stored)
        if (Status s = registry::remove(name); !s)
            throw RefusedError(s.message());
    return value;
}

static QString settingLine(const SettingInfo& info) {
    return JsonObject()
        .add(QStringLiteral("name"), QLatin1String(info.name))
        .add(QStringLiteral("kind"), kindName(info.kind))
        .add(QStringLiteral("value"), settingValue(info))
        .text();
}

static QString allSettings() {
    JsonObject out;
    for (const SettingInfo& info : settingsCatalogue())
        out.add(QLatin1String(info.name), settingValue(info));
    return out.text();
}

static const SettingInfo& knownSetting(const QString& name) {
    const SettingInfo* info = findSetting(name);
    if (!info)
        throw RefusedError(QStringLiteral("Unknown setting %1").arg(quoted(name)));
    return *info;
}

// Checked against the kind and range first: a refused value writes nothing.
static void setSetting(const SettingInfo& info, const QString& text) {
    const QString name = QLatin1String(info.name);
    const Result<QVariant> value = ParseSettingValue(info, text);
    if (!value)
        throw RefusedError(QStringLiteral("%1: %2 %3").arg(name, quoted(text), value.message()));
    Status stored = Status::success();
    switch (info.kind) {
    case SettingKind::Integer:
    case SettingKind::Colour:
        stored = WriteIntSetting(name, value->toInt());
        break;
    case SettingKind::Boolean:
        stored = WriteBoolSetting(name, value->toInt() != 0);
        break;
    case SettingKind::String:
        stored = WriteStringSetting(name, value->toString());
        break;
    case SettingKind::Secret:
        break; // refused by ParseSettingValue
    }
    if (!stored)
        throw RefusedError(stored.message());
}

static void setSecret(const SettingInfo& info) {
    const QString name = QLatin1String(info.name);
    if (info.kind != SettingKind::Secret)
        throw RefusedError(QStringLiteral("%1 is not a secret: use settings set").arg(name));
    QString secret;
    readLine(secret); // nothing on standard input: the empty secret
    if (secret.endsWith(QLatin1Char('\r')))
        secret.chop(1);
    if (Status s = WriteSecretSetting(name, secret); !s)
        throw RefusedError(s.message() + QStringLiteral("; nothing was written"));
}

// A file that was not read whole: what was read is shown, what was not is named on the error
// stream, and the exit code says the file is damaged (lines that cannot be read are kept by
// every write, so the user can mend them by hand).
static int withDamageReported(int code) {
    if (const Status damage = registry::damage(); !damage) {
        printError(damage.message());
        return Refused;
    }
    return code;
}

static int runSettings(const QStringList& words) {
    const Arguments args(words, {.positionals = 3});
    const QString action = args.positional(0, "list, get, set, set-secret or reset");
    if (action == QLatin1String("list")) {
        args.allowPositionals(1);
        printLine(allSettings());
        return withDamageReported(Success);
    }
    if (action == QLatin1String("get")) {
        args.allowPositionals(2);
        printLine(settingLine(knownSetting(args.positional(1, "setting name"))));
        return withDamageReported(Success);
    }
    if (action == QLatin1String("set")) {
        const SettingInfo& info = knownSetting(args.positional(1, "setting name"));
        setSetting(info, args.positional(2, "value"));
        printLine(settingLine(info));
        if (const Status damage = registry::damage(); !damage)
            printError(damage.message()); // stored; the damaged lines were kept
        return Success;
    }
    if (action == QLatin1String("set-secret")) {
        args.allowPositionals(2);
        const SettingInfo& info = knownSetting(args.positional(1, "setting name"));
        setSecret(info);
        printLine(settingLine(info));
        return Success;
    }
    if (action == QLatin1String("reset")) {
        // The Preferences' Reset followed by OK: the display values back to their Reset
        // values, the ICQ and proxy values kept, the whole set written.
        args.allowPositionals(1);
        CurrentSettings settings;
        ReadOptionsFromStore(settings);
        ResetOptions(settings);
        if (Status s = WriteOptionsToStore(settings); !s)
            throw RefusedError(s.kind<OptionsWriteError>() == OptionsWriteError::PasswordNotSealed
                                   ? QStringLiteral("The passwords could not be stored protected; "
                                                    "the other values were written")
                                   : s.message());
        printLine(allSettings());
        return Success;
    }
    throw UsageError(QStringLiteral("unknown action %1").arg(quoted(action)));
}

static CommandRegistration
    settingsCommand("settings",
                    "settings list | settings get NAME | settings set NAME VALUE | "
                    "settings set-secret NAME (the secret on standard input) | settings reset",
                    runSettings);
