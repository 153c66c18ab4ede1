/*
 * Checks names for bases and builds their file names. The rules are tried in order and the first
 * one broken gives the message; an empty string means the name is acceptable. Typed names and
 * existing file names share the same rules, but only typed ones may have blanks around them.
 */
#include "BaseNames.h"

#include <QStringList>

namespace vantrel {

namespace {

// Only the part before the first dot counts: "com1.old" gives COM1 and is reserved, while COM0 and
// COM10 are not.
bool isReservedDeviceName(const QString& name) {
    // Windows treats these as devices whatever the extension: "NUL.VTX" is NUL.
    const QString stem = name.section(QLatin1Char('.'), 0, 0).trimmed().toUpper();
    static const QStringList fixed = {QStringLiteral("CON"), QStringLiteral("PRN"),
                                      QStringLiteral("AUX"), QStringLiteral("NUL")};
    if (fixed.contains(stem))
        return true;
    if (stem.size() == 4 &&
        (stem.startsWith(QLatin1String("COM")) || stem.startsWith(QLatin1String("LPT"))))
        return stem.at(3) >= QLatin1Char('1') && stem.at(3) <= QLatin1Char('9');
    return false;
}

// Control characters are named as a group because quoting one would show nothing readable. The
// test repeats the one in baseNameProblem, so change both together.
QString describe(QChar c) {
    if (c.unicode() < 0x20 || c.unicode() == 0x7F || c.category() == QChar::Other_Control)
        return QStringLiteral("control characters");
    return QStringLiteral("\"%1\"").arg(c);
}

} // namespace

QString baseNameProblem(const QString& typed) {
    const QString name = typed.trimmed();
    if (name.isEmpty())
        return QStringLiteral("Please enter a name for the base");
    if (name.size() > kMaxBaseNameLength)
        return QStringLiteral("A base name can have at most %1 characters").arg(kMaxBaseNameLength);
    static const QString forbidden = QStringLiteral("/\\<>:\"|?*");
    for (QChar c : name) {
        if (forbidden.contains(c) || c.unicode() < 0x20 || c.unicode() == 0x7F ||
            c.category() == QChar::Other_Control)
            return QStringLiteral("A base name cannot contain %1").arg(describe(c));
    }
    if (name.contains(QLatin1String("..")))
        return QStringLiteral("A base name cannot contain \"..\"");
    if (name.endsWith(QLatin1Char('.')))
        return QStringLiteral("A base name cannot end with a dot");
    if (isReservedDeviceName(name))
        return QStringLiteral("\"%1\" is reserved by the system and cannot name a base").arg(name);
    return {};
}

QString baseFileNameProblem(const QString& fileName) {
    QString name = fileName;
    if (name.endsWith(QLatin1String(kBaseExtension), Qt::CaseInsensitive))
        name.chop(int(qstrlen(kBaseExtension)));
    // Checked here because baseNameProblem trims its input and would accept the blanks.
    if (name != name.trimmed())
        return QStringLiteral("A base name cannot begin or end with a blank");
    return baseNameProblem(name);
}

// Trims as baseNameProblem does, so the name checked is the name used. It checks nothing itself.
QString baseFileNameOf(const QString& name) {
    return name.trimmed() + QLatin1String(kBaseExtension);
}

} // namespace vantrel
