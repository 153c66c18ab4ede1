/*
 * Holds the one table that describes the settings, and the lookups on it. Callers either walk the
 * whole table through settingsCatalogue or fetch one row by name through findSetting; both hand
 * out views of the same constant rows, so nothing is copied or owned by the caller. The kind in a
 * row decides how a typed value is checked elsewhere, and kindName gives that kind as a word.
 */
#include "SettingsCatalogue.h"

#include <array>

namespace vantrel {

namespace {

using K = SettingKind;
// Marks a row that Reset skips. It differs from a reset number of 0, which is a real value: Reset
// puts 0 into nPOS but leaves nCombo as it is.
constexpr std::nullopt_t unchanged = std::nullopt;

// The order of the rows is part of the behaviour, since the Options group is written in it. String
// and secret rows use unchanged, because a reset value can only be an int. Colours are 0xBBGGRR,
// so 0xFCDF87 has blue FC, green DF and red 87. A new integer row also needs limits in
// SettingRange unless the whole int range suits it.
constexpr std::array kCatalogue{
    SettingInfo{"cDIAGR", K::Colour, "", true, 0x000000},
    SettingInfo{"cGRID", K::Colour, "", true, 0x828282},
    SettingInfo{"cCND", K::Colour, "", true, 0xECFDFF},
    SettingInfo{"cCNDTXT", K::Colour, "", true, 0x000000},
    SettingInfo{"cBIOBK1", K::Colour, "", true, 0xFCDF87},
    SettingInfo{"cBIOBK2", K::Colour, "", true, 0x957000},
    SettingInfo{"nPOS", K::Integer, "", true, 0},
    SettingInfo{"bHEMI", K::Boolean, "", true, 1},
    SettingInfo{"bLunHrsc", K::Boolean, "", true, 1},
    SettingInfo{"bAver", K::Boolean, "", true, 1},
    SettingInfo{"bIChing", K::Boolean, "", true, 1},
    SettingInfo{"bCritDays", K::Boolean, "", true, 1},
    SettingInfo{"nDFomat", K::Integer, "", true, 0},
    SettingInfo{"nSDFomat", K::Integer, "", true, 0},
    SettingInfo{"nSWeek", K::Integer, "", true, 0},
    SettingInfo{"bSoundEffects", K::Boolean, "", true, 1},
    SettingInfo{"sCQ_Nick", K::String, "", true, unchanged},
    SettingInfo{"nCQ_UIN", K::Integer, "", true, unchanged},
    SettingInfo{"nCQ_Port", K::Integer, "", true, unchanged},
    SettingInfo{"sCQ_Server", K::String, "", true, unchanged},
    SettingInfo{"sCQ_Pass", K::Secret, "", true, unchanged},
    SettingInfo{"nCQ_P_Type", K::Integer, "", true, unchanged},
    SettingInfo{"bCQ_P_Auth", K::Boolean, "", true, unchanged},
    SettingInfo{"bCQ_P_Resolve", K::Boolean, "", true, unchanged},
    SettingInfo{"sCQ_P_Host", K::String, "", true, unchanged},
    SettingInfo{"nCQ_P_Port", K::Integer, "", true, unchanged},
    SettingInfo{"sCQ_P_User", K::String, "", true, unchanged},
    SettingInfo{"sCQ_P_Pass", K::Secret, "", true, unchanged},
    SettingInfo{"nCombo", K::Integer, "", false, unchanged},
    SettingInfo{"sLanguage", K::String, "", false, unchanged},
    SettingInfo{"sBaseName", K::String, "", false, unchanged},
    SettingInfo{"bSymmetryZodiac", K::Boolean, "", false, unchanged},
    SettingInfo{"bSymmetryChZodiac", K::Boolean, "", false, unchanged},
    // The legacy code page of base, favourites and language files without a UTF-8 mark.
    SettingInfo{"sCodePage", K::String, "windows-1252", false, unchanged},
    // The code page of each base the program knows (BaseCodePages.h).
    SettingInfo{"sBaseCodePages", K::String, "", false, unchanged},
    // Reminders (ReminderRules.h): whose days, which kinds, how far ahead, when, what closing
    // the main window does, a pause, and what has been announced.
    SettingInfo{"nRemindPeople", K::Integer, "", false, unchanged},
    SettingInfo{"bRemindCritical", K::Boolean, "", false, unchanged},
    SettingInfo{"bRemindGreen", K::Boolean, "", false, unchanged},
    SettingInfo{"bRemindRed", K::Boolean, "", false, unchanged},
    SettingInfo{"nRemindDaysAhead", K::Integer, "", false, unchanged},
    SettingInfo{"nRemindTime", K::Integer, "", false, unchanged},
    SettingInfo{"nRemindOnClose", K::Integer, "", false, unchanged},
    SettingInfo{"sRemindPaused", K::String, "", false, unchanged},
    SettingInfo{"sRemindAnnounced", K::String, "", false, unchanged},
};

} // namespace

// The span points at constant static data and stays valid for the whole run.
std::span<const SettingInfo> settingsCatalogue() {
    return kCatalogue;
}

// Compares names exactly, case included, and returns a pointer into the table that must not be
// deleted. An unknown name gives nullptr, so the result needs a test before use.
const SettingInfo* findSetting(const QString& name) {
    for (const SettingInfo& info : kCatalogue)
        if (name == QLatin1String(info.name))
            return &info;
    return nullptr;
}

QString kindName(SettingKind kind) {
    switch (kind) {
    case SettingKind::Integer:
        return QStringLiteral("integer");
    case SettingKind::Boolean:
        return QStringLiteral("boolean");
    case SettingKind::String:
        return QStringLiteral("string");
    case SettingKind::Secret:
        return QStringLiteral("secret");
    case SettingKind::Colour:
        return QStringLiteral("colour");
    }
    // Reached only by a number outside the enumeration. The switch has no default label, so a
    // compiler can warn when a new kind has no word here.
    return {};
}

} // namespace vantrel
