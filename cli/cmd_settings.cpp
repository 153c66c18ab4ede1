// vantrel-cli settings: the stored settings as the program reads them (a value that is missing
// is stored with its default, as a read by the program does). Secrets never leave the store:
// they show only as "set" or "".
#include "Command.h"
#include "Json.h"

#include "SettingsCatalogue.h"
#include "Uregistry.h"

using namespace vantrel;
using namespace vantrel::cli;

static Json settingValue(const SettingInfo& info) {
    const QString name = QLatin1String(info.name);
    switch (info.kind) {
    case SettingKind::Integer:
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

static int runSettings(const QStringList& words) {
    const Arguments args(words, {.positionals = 2});
    const QString action = args.positional(0, "list or get");
    if (action == QLatin1String("list")) {
        args.allowPositionals(1);
        JsonObject out;
        for (const SettingInfo& info : settingsCatalogue())
            out.add(QLatin1String(info.name), settingValue(info));
        printLine(out.text());
        return Success;
    }
    if (action == QLatin1String("get")) {
        const QString name = args.positional(1, "setting name");
        const SettingInfo* info = findSetting(name);
        if (!info)
            throw RefusedError(QStringLiteral("Unknown setting %1").arg(quoted(name)));
        printLine(JsonObject()
                      .add(QStringLiteral("name"), name)
                      .add(QStringLiteral("kind"), kindName(info->kind))
                      .add(QStringLiteral("value"), settingValue(*info))
                      .text());
        return Success;
    }
    throw UsageError(QStringLiteral("unknown action %1").arg(quoted(action)));
}

static CommandRegistration settingsCommand("settings", "settings list | settings get NAME",
                                           runSettings);
