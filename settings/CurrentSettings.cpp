#include "CurrentSettings.h"

#include "RegistryKey.h"
#include "SecretBox.h"
#include "SettingsCatalogue.h"
#include "Uregistry.h"

namespace vantrel {

CurrentSettings& currentSettings() {
    static CurrentSettings settings;
    return settings;
}

int HighlightColourOf(int controlsBackground) {
    return (controlsBackground | 0x5F5F5F) & 0xFFFFFF;
}

// One list of the Options set drives both directions, in the store's order.
template <typename Visitor> static void visitOptions(CurrentSettings& s, Visitor&& v) {
    v.colour("cDIAGR", s.cDIAGR);
    v.colour("cGRID", s.cGRID);
    v.colour("cCND", s.cCND);
    v.colour("cCNDTXT", s.cCNDTXT);
    v.colour("cBIOBK1", s.cBIOBK1);
    v.colour("cBIOBK2", s.cBIOBK2);
    v.integer("nPOS", s.nPOS);
    v.boolean("bHEMI", s.bHEMI);
    v.boolean("bLunHrsc", s.bLunHrsc);
    v.boolean("bAver", s.bAver);
    v.boolean("bIChing", s.bIChing);
    v.boolean("bCritDays", s.bCritDays);
    v.integer("nDFomat", s.nDFomat);
    v.integer("nSDFomat", s.nSDFomat);
    v.integer("nSWeek", s.nSWeek);
    v.boolean("bSoundEffects", s.bSoundEffects);
    v.string("sCQ_Nick", s.sCQ_Nick);
    v.integer("nCQ_UIN", s.nCQ_UIN);
    v.integer("nCQ_Port", s.nCQ_Port);
    v.string("sCQ_Server", s.sCQ_Server);
    v.secret("sCQ_Pass", s.sCQ_Pass);
    v.integer("nCQ_P_Type", s.nCQ_P_Type);
    v.boolean("bCQ_P_Auth", s.bCQ_P_Auth);
    v.boolean("bCQ_P_Resolve", s.bCQ_P_Resolve);
    v.string("sCQ_P_Host", s.sCQ_P_Host);
    v.integer("nCQ_P_Port", s.nCQ_P_Port);
    v.string("sCQ_P_User", s.sCQ_P_User);
    v.secret("sCQ_P_Pass", s.sCQ_P_Pass);
}

namespace {

struct Reader {
    void colour(const char* name, int& field) { field = ReadIntSetting(QLatin1String(name)); }
    void integer(const char* name, int& field) { field = ReadIntSetting(QLatin1String(name)); }
    void boolean(const char* name, bool& field) { field = ReadBoolSetting(QLatin1String(name)); }
    void string(const char* name, QString& field) {
        field = ReadStringSetting(QLatin1String(name));
    }
    void secret(const char* name, SecretText& field) {
        field = ReadSecretText(QLatin1String(name));
    }
};

// Collects the set for one write of the store; the passwords are sealed on the way.
struct Writer {
    QList<std::pair<QString, QVariant>> values;
    Status sealing = Status::success();
    void colour(const char* name, int& field) { values.append({QLatin1String(name), field}); }
    void integer(const char* name, int& field) { values.append({QLatin1String(name), field}); }
    void boolean(const char* name, bool& field) {
        values.append({QLatin1String(name), field ? 1 : 0});
    }
    void string(const char* name, QString& field) { values.append({QLatin1String(name), field}); }
    void secret(const char* name, SecretText& field) {
        SecretBox box;
        if (const auto sealed = box.seal(field))
            values.append({QLatin1String(name), *sealed});
        else if (sealing)
            sealing = Status::failure(OptionsWriteError::PasswordNotSealed,
                                      QStringLiteral("%1 could not be stored protected: %2")
                                          .arg(QLatin1String(name), box.error()));
    }
};

struct Resetter {
    static std::optional<int> reset(const char* name) {
        const SettingInfo* info = findSetting(QLatin1String(name));
        return info ? info->resetNumber : std::nullopt;
    }
    void colour(const char* name, int& field) { field = reset(name).value_or(field); }
    void integer(const char* name, int& field) { field = reset(name).value_or(field); }
    void boolean(const char* name, bool& field) {
        if (const auto v = reset(name))
            field = *v != 0;
    }
    void string(const char*, QString&) {} // no string has a Reset value
    void secret(const char*, SecretText&) {}
};

} // namespace

void ResetOptions(CurrentSettings& settings) {
    visitOptions(settings, Resetter{});
}

void ReadOptionsFromStore(CurrentSettings& settings) {
    visitOptions(settings, Reader{});
}

Status WriteOptionsToStore(const CurrentSettings& settings) {
    CurrentSettings copy = settings; // the visitor takes fields by reference
    Writer writer;
    visitOptions(copy, writer);
    if (Status s = registry::setValues(writer.values); !s)
        return s;
    return writer.sealing;
}

} // namespace vantrel
