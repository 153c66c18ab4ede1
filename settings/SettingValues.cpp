/*
 * Turns the text typed for a setting into the value to store, or into a message that says why it
 * is refused. ParseSettingValue picks the check by the setting's kind; integers and colours go on
 * to SettingRange for their limits and to ParseWholeNumber for the reading. The functions keep no
 * state, and the messages leave out the setting's name.
 */
#include "SettingValues.h"

#include "BaseNames.h"
#include "CodePage.h"
#include "Date.h"
#include "Languages.h"
#include "SettingNames.h"

#include <limits>

namespace vantrel {

// Limits are inclusive and held as qint64, because the top of nCQ_UIN, 4294967295, does not fit an
// int. A setting without a row gets the whole int range, so a new integer setting that needs
// tighter limits needs a row here.
NumberRange SettingRange(const SettingInfo& info) {
    if (info.kind == SettingKind::Colour)
        return {0, 0xFFFFFF};
    const QLatin1String name(info.name);
    struct Row {
        QLatin1StringView name;
        NumberRange range;
    };
    static constexpr Row kRanges[] = {
        {setting::nPOS, {-1000, 0}},
        {setting::nDFomat, {0, 14}},
        {setting::nSDFomat, {0, 6}},
        {setting::nSWeek, {0, 1}},
        {setting::nCQ_UIN, {0, 4294967295}},
        {setting::nCQ_Port, {0, 65535}},
        {setting::nCQ_P_Type, {0, 2}},
        {setting::nCQ_P_Port, {0, 65535}},
        {setting::nCombo, {0, std::numeric_limits<int>::max()}},
        {setting::nRemindPeople, {0, 2}},
        {setting::nRemindDaysAhead, {0, 7}},
        {setting::nRemindTime, {0, 24 * 60 - 1}},
        {setting::nRemindOnClose, {0, 2}},
    };
    for (const Row& row : kRanges)
        if (name == row.name)
            return row.range;
    return {std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
}

// Empty text, "12.5" and digits too long for a qint64 fail the conversion and get the same message
// as a number outside the range. With 0 to 65535, " 80 " gives 80 and "65536" is refused.
Result<qint64> ParseWholeNumber(const QString& text, NumberRange range) {
    bool ok = false;
    const qint64 n = text.trimmed().toLongLong(&ok, 10);
    if (!ok || n < range.low || n > range.high)
        return Status::failure(
            QStringLiteral("is not a whole number from %1 to %2").arg(range.low).arg(range.high));
    return n;
}

Result<QVariant> ParseSettingValue(const SettingInfo& info, const QString& text) {
    const QString name = QLatin1String(info.name);
    auto refuse = [](const QString& why) { return Status::failure(why); };
    switch (info.kind) {
    case SettingKind::Integer:
    case SettingKind::Colour: {
        // Colours are also taken as 0xBBGGRR.
        if (info.kind == SettingKind::Colour && text.trimmed().startsWith(QLatin1String("0x"))) {
            // "0xFF8000" gives 16744448. Bad digits, a sign as in "0x-1" or a number above
            // 0xFFFFFF fall through to the decimal reading, which refuses the "0x" and names the
            // range 0 to 16777215.
            bool ok = false;
            const qint64 n = text.trimmed().mid(2).toLongLong(&ok, 16);
            if (ok && n >= 0 && n <= 0xFFFFFF)
                return QVariant(int(n));
        }
        const Result<qint64> n = ParseWholeNumber(text, SettingRange(info));
        if (!n)
            return refuse(n.message());
        // The range check has already run, so neither cast loses bits: a nCQ_UIN of 3000000000 is
        // stored as -1294967296.
        return QVariant(name == setting::nCQ_UIN ? StoredUin(quint32(*n)) : int(*n));
    }
    case SettingKind::Boolean: {
        const QString t = text.trimmed().toLower();
        if (t == QLatin1String("true") || t == QLatin1String("1"))
            return QVariant(1);
        if (t == QLatin1String("false") || t == QLatin1String("0"))
            return QVariant(0);
        return refuse(QStringLiteral("is not true, false, 1 or 0"));
    }
    // Unlike numbers and booleans, strings are compared and stored untrimmed.
    case SettingKind::String:
        if (name == setting::sCodePage && !CodePage::windowsCodePages().contains(text))
            return refuse(QStringLiteral("is not one of %1")
                              .arg(CodePage::windowsCodePages().join(QStringLiteral(", "))));
        if (name == setting::sLanguage && !text.isEmpty() && !IsLanguageName(text))
            return refuse(QStringLiteral("is not a language folder name"));
        if (name == setting::sRemindPaused && !text.isEmpty() && !Date::fromIso(text).isValid())
            return refuse(QStringLiteral("is not empty or a date as YYYY-MM-DD"));
        if (name == setting::sBaseName)
            if (const QString problem = baseFileNameProblem(text); !problem.isEmpty())
                return refuse(QStringLiteral("cannot be used: %1").arg(problem));
        return QVariant(text);
    case SettingKind::Secret:
        return refuse(QStringLiteral("is not taken here: a secret is read from standard input"));
    }
    return refuse(QStringLiteral("is not a value of this setting"));
}

} // namespace vantrel
