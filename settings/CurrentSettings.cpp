/*
 * Moves the Options values between the program's one settings record and the store, and resets
 * them. visitOptions() is the single list of fields and setting names; Reader, Writer and Resetter
 * are visitors that say what happens to a field of each kind. HighlightColour, ProgramFolder and
 * LanguageName are not on the list, so none of the three operations touches them, and
 * HighlightColour has to be derived again after cCND changes.
 */
#include "CurrentSettings.h"

#include "RegistryKey.h"
#include "SecretBox.h"
#include "SettingNames.h"
#include "SettingsCatalogue.h"
#include "Uregistry.h"

namespace vantrel {

CurrentSettings& currentSettings() {
    static CurrentSettings settings;
    return settings;
}

// Lifts each colour byte to at least 0x5F and clears the top byte: 0x804020 becomes 0xDF5F7F.
int HighlightColourOf(int controlsBackground) {
    return (controlsBackground | 0x5F5F5F) & 0xFFFFFF;
}

// One list of the Options set drives both directions, in the store's order.
template <typename Visitor> static void visitOptions(CurrentSettings& s, Visitor&& v) {
    v.colour(setting::cDIAGR, s.cDIAGR);
    v.colour(setting::cGRID, s.cGRID);
    v.colour(setting::cCND, s.cCND);
    v.colour(setting::cCNDTXT, s.cCNDTXT);
    v.colour(setting::cBIOBK1, s.cBIOBK1);
    v.colour(setting::cBIOBK2, s.cBIOBK2);
    v.integer(setting::nPOS, s.nPOS);
    v.boolean(setting::bHEMI, s.bHEMI);
    v.boolean(setting::bLunHrsc, s.bLunHrsc);
    v.boolean(setting::bAver, s.bAver);
    v.boolean(setting::bIChing, s.bIChing);
    v.boolean(setting::bCritDays, s.bCritDays);
    v.integer(setting::nDFomat, s.nDFomat);
    v.integer(setting::nSDFomat, s.nSDFomat);
    v.integer(setting::nSWeek, s.nSWeek);
    v.boolean(setting::bSoundEffects, s.bSoundEffects);
    v.string(setting::sCQ_Nick, s.sCQ_Nick);
    v.integer(setting::nCQ_UIN, s.nCQ_UIN);
    v.integer(setting::nCQ_Port, s.nCQ_Port);
    v.string(setting::sCQ_Server, s.sCQ_Server);
    v.secret(setting::sCQ_Pass, s.sCQ_Pass);
    v.integer(setting::nCQ_P_Type, s.nCQ_P_Type);
    v.boolean(setting::bCQ_P_Auth, s.bCQ_P_Auth);
    v.boolean(setting::bCQ_P_Resolve, s.bCQ_P_Resolve);
    v.string(setting::sCQ_P_Host, s.sCQ_P_Host);
    v.integer(setting::nCQ_P_Port, s.nCQ_P_Port);
    v.string(setting::sCQ_P_User, s.sCQ_P_User);
    v.secret(setting::sCQ_P_Pass, s.sCQ_P_Pass);
}

namespace {

struct Reader {
    void colour(QLatin1StringView name, int& field) { field = ReadIntSetting(QString(name)); }
    void integer(QLatin1StringView name, int& field) { field = ReadIntSetting(QString(name)); }
    void boolean(QLatin1StringView name, bool& field) { field = ReadBoolSetting(QString(name)); }
    void string(QLatin1StringView name, QString& field) {
        field = ReadStringSetting(QString(name));
    }
    void secret(QLatin1StringView name, SecretText& field) {
        field = ReadSecretText(QString(name));
    }
};

// Collects the set for one write of the store; the passwords are sealed on the way.
struct Writer {
    // Filled in the order of visitOptions(), which is thereby the order of the write.
    QList<std::pair<QString, QVariant>> values;
    Status sealing = Status::success();
    void colour(QLatin1StringView name, int& field) { values.append({QString(name), field}); }
    void integer(QLatin1StringView name, int& field) { values.append({QString(name), field}); }
    void boolean(QLatin1StringView name, bool& field) {
        values.append({QString(name), field ? 1 : 0});
    }
    void string(QLatin1StringView name, QString& field) { values.append({QString(name), field}); }
    // A password that cannot be sealed is left out of the values, so this write carries nothing
    // for it while the other settings still go through. Only the first such failure is kept for
    // the caller.
    void secret(QLatin1StringView name, SecretText& field) {
        SecretBox box;
        if (const auto sealed = box.seal(field))
            values.append({QString(name), *sealed});
        else if (sealing)
            sealing = Status::failure(OptionsWriteError::PasswordNotSealed,
                                      QStringLiteral("%1 could not be stored protected: %2")
                                          .arg(QString(name), box.error()));
    }
};

struct Resetter {
    // Gives nothing both for a setting the catalogue does not list and for one without a reset
    // number; the callers then leave the field as it is.
    static std::optional<int> reset(QLatin1StringView name) {
        const SettingInfo* info = findSetting(QString(name));
        return info ? info->resetNumber : std::nullopt;
    }
    void colour(QLatin1StringView name, int& field) { field = reset(name).value_or(field); }
    void integer(QLatin1StringView name, int& field) { field = reset(name).value_or(field); }
    void boolean(QLatin1StringView name, bool& field) {
        if (const auto v = reset(name))
            field = *v != 0;
    }
    void string(QLatin1StringView, QString&) {} // no string has a Reset value
    void secret(QLatin1StringView, SecretText&) {}
};

} // namespace

// Changes the record only; the store keeps its values until WriteOptionsToStore() is called.
void ResetOptions(CurrentSettings& settings) {
    visitOptions(settings, Resetter{});
}

void ReadOptionsFromStore(CurrentSettings& settings) {
    visitOptions(settings, Reader{});
}

Status WriteOptionsToStore(const CurrentSettings& settings) {
    CurrentSettings copy = settings; // the visitor takes fields by reference
    // Writer does not alter the fields, but its methods share the non-const signatures that Reader
    // needs.
    Writer writer;
    visitOptions(copy, writer);
    // A failed write is reported ahead of a sealing failure, because then the other values were
    // not stored either.
    if (Status s = registry::setValues(writer.values); !s)
        return s;
    return writer.sealing;
}

} // namespace vantrel
