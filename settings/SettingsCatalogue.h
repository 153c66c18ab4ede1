#pragma once
// Every value the settings key holds: its name, its kind, what a read of a missing value
// returns (and stores), and what the Options dialog's Reset puts in place.

#include <QString>

#include <optional>
#include <span>

namespace vantrel {

enum class SettingKind { Integer, Boolean, String, Secret, Colour };

struct SettingInfo {
    const char* name;
    SettingKind kind;
    const char* missingString; // missing-value default of a string (else unused)
    bool optionsGroup;         // read and written by the Options dialog as one set
    // What Reset puts in place: nothing when Reset leaves the value unchanged.
    std::optional<int> resetNumber;
};

// In table order; the Options dialog writes its group in this order.
std::span<const SettingInfo> settingsCatalogue();
const SettingInfo* findSetting(const QString& name);
QString kindName(SettingKind kind);

} // namespace vantrel
