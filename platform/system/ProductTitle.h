#pragma once
// The product's title as windows, message boxes, the settings key and the application name show
// it, and the version text. Kept in one place so that a new version changes two lines here.

#include <QString>
#include <QtGlobal>

namespace vantrel {

inline constexpr char kProductVersion[] = "5.07";
inline constexpr char kProductTitle[] = "Vantrel 5.07"; // "Vantrel " + kProductVersion

// What --version prints: the program's name and version, and the Qt it runs on and was built
// with ("vantrel 5.07\nQt 6.4.2 (built with Qt 6.4.2)").
inline QString VersionText(const char* program) {
    return QStringLiteral("%1 %2\nQt %3 (built with Qt %4)")
        .arg(QLatin1String(program), QLatin1String(kProductVersion), QLatin1String(qVersion()),
             QLatin1String(QT_VERSION_STR));
}

} // namespace vantrel
