#pragma once
// Checking a value typed for a setting against its kind and range, as the command line's
// "settings set" and the Preferences' number fields do. Nothing is stored here.

#include "Result.h"
#include "SettingsCatalogue.h"

#include <QString>
#include <QVariant>

namespace vantrel {

struct NumberRange {
    qint64 low;
    qint64 high;
};
// The range of an integer or colour setting (colours 0 to 0xFFFFFF).
NumberRange SettingRange(const SettingInfo& info);

// A whole decimal number in range (blanks around it allowed); the failure says what is wrong
// with the text without naming a field: "is not a whole number from 0 to 65535".
Result<qint64> ParseWholeNumber(const QString& text, NumberRange range);

// The user's identification number keeps all 32 bits in the store's signed integer: numbers
// past 2147483647 are stored as negative ones and read back as unsigned.
inline int StoredUin(quint32 uin) {
    return int(uin);
}
inline quint32 UinOf(int stored) {
    return quint32(stored);
}

// The value to store for a typed text (integers and colours as int, booleans as 1/0, strings
// as text): its kind's and range's check, and for sCodePage, sLanguage and sBaseName the rules
// of code pages, language names and base names. Secrets are refused (they are set apart).
// A failure says what is wrong with the text ("is not true, false, 1 or 0"); the caller puts
// the setting's name and the text in front.
Result<QVariant> ParseSettingValue(const SettingInfo& info, const QString& text);

} // namespace vantrel
