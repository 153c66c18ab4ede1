/*
 * Decides whether a name can serve as a base's file name and words the reason when it cannot. The
 * name check trims its input, tests the rules in a fixed order and returns the first one broken;
 * the file name check strips the extension and then relies on it. The resulting rule and subject
 * become a Phrase, and the text functions return that phrase's English. Nothing here touches the
 * disk or keeps changing state.
 */
#include "BaseNames.h"

#include "MessageTexts.h"

#include <QStringList>

namespace vantrel {

namespace {

// Only the part before the first dot counts, trimmed and upper-cased, so "nul .old" gives "NUL"
// and is reserved.
bool isReservedDeviceName(const QString& name) {
    // Windows treats these as devices whatever the extension: "NUL.VTX" is NUL.
    const QString stem = name.section(QLatin1Char('.'), 0, 0).trimmed().toUpper();
    static const QStringList fixed = {QStringLiteral("CON"), QStringLiteral("PRN"),
                                      QStringLiteral("AUX"), QStringLiteral("NUL")};
    if (fixed.contains(stem))
        return true;
    // COM1 to COM9 and LPT1 to LPT9 match; "COM0" and the five-character "COM10" do not.
    if (stem.size() == 4 &&
        (stem.startsWith(QLatin1String("COM")) || stem.startsWith(QLatin1String("LPT"))))
        return stem.at(3) >= QLatin1Char('1') && stem.at(3) <= QLatin1Char('9');
    return false;
}

bool isControl(QChar c) {
    return c.unicode() < 0x20 || c.unicode() == 0x7F || c.category() == QChar::Other_Control;
}

} // namespace

BaseNameCheck checkBaseName(const QString& typed) {
    const QString name = typed.trimmed();
    if (name.isEmpty())
        return {BaseNameRule::Empty, {}};
    if (name.size() > kMaxBaseNameLength)
        return {BaseNameRule::TooLong, {}};
    static const QString forbidden = QStringLiteral("/\\<>:\"|?*");
    for (QChar c : name) {
        if (isControl(c))
            return {BaseNameRule::ControlCharacter, {}};
        if (forbidden.contains(c))
            return {BaseNameRule::Character, QString(c)};
    }
    // Refused anywhere in the name, so "a..b" fails too. Tested before the trailing dot, so "a.."
    // is reported as DotDot.
    if (name.contains(QLatin1String("..")))
        return {BaseNameRule::DotDot, {}};
    if (name.endsWith(QLatin1Char('.')))
        return {BaseNameRule::TrailingDot, {}};
    if (isReservedDeviceName(name))
        return {BaseNameRule::Reserved, name};
    return {};
}

BaseNameCheck checkBaseFileName(const QString& fileName) {
    QString name = fileName;
    if (name.endsWith(QLatin1String(kBaseExtension), Qt::CaseInsensitive))
        name.chop(int(qstrlen(kBaseExtension)));
    // Must come before checkBaseName, which trims: "Family .VTX" would otherwise pass as "Family",
    // which baseFileNameOf turns into a different file name.
    if (name != name.trimmed())
        return {BaseNameRule::BlankAtEnds, {}};
    return checkBaseName(name);
}

Phrase baseNameProblemPhrase(const BaseNameCheck& check) {
    switch (check.rule) {
    case BaseNameRule::Fits:
        return {};
    case BaseNameRule::Empty:
        return Phrase(msg::BaseNameEmpty);
    case BaseNameRule::TooLong:
        return Phrase(msg::BaseNameTooLong, {QString::number(kMaxBaseNameLength)});
    case BaseNameRule::Character:
        return Phrase(msg::BaseNameCannotContain, {check.subject});
    case BaseNameRule::ControlCharacter:
        return Phrase(msg::BaseNameControlCharacters);
    case BaseNameRule::DotDot:
        return Phrase(msg::BaseNameCannotContain, {QStringLiteral("..")});
    case BaseNameRule::TrailingDot:
        return Phrase(msg::BaseNameTrailingDot);
    case BaseNameRule::Reserved:
        return Phrase(msg::BaseNameReserved, {check.subject});
    case BaseNameRule::BlankAtEnds:
        return Phrase(msg::BaseNameBlankAtEnds);
    }
    return {};
}

QString baseNameProblemText(const BaseNameCheck& check) {
    return baseNameProblemPhrase(check).english();
}

QString baseNameProblem(const QString& typed) {
    return baseNameProblemText(checkBaseName(typed));
}

QString baseFileNameProblem(const QString& fileName) {
    return baseNameProblemText(checkBaseFileName(fileName));
}

// Checks nothing and always appends: "Family.VTX" becomes "Family.VTX.VTX".
QString baseFileNameOf(const QString& name) {
    return name.trimmed() + QLatin1String(kBaseExtension);
}

} // namespace vantrel
