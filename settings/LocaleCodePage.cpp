/*
 * Picks a Windows code page name from a locale's language, with windows-1252 for any language not
 * listed.
 */
#include "LocaleCodePage.h"

namespace vantrel {

QString codePageNameForLocale(const QLocale& locale) {
    switch (locale.language()) {
    case QLocale::Russian:
    case QLocale::Ukrainian:
    case QLocale::Belarusian:
    case QLocale::Bulgarian:
    case QLocale::Macedonian:
        return QStringLiteral("windows-1251");
    // Serbian is written in two alphabets, so this is the one case that also looks at the script:
    // sr_Latn gives windows-1250, sr_Cyrl windows-1251. The other cases go by language alone,
    // whatever the script or country of the locale.
    case QLocale::Serbian:
        return locale.script() == QLocale::LatinScript ? QStringLiteral("windows-1250")
                                                       : QStringLiteral("windows-1251");
    case QLocale::Polish:
    case QLocale::Czech:
    case QLocale::Slovak:
    case QLocale::Hungarian:
    case QLocale::Slovenian:
    case QLocale::Croatian:
    case QLocale::Bosnian:
    case QLocale::Romanian:
    case QLocale::Albanian:
        return QStringLiteral("windows-1250");
    case QLocale::Greek:
        return QStringLiteral("windows-1253");
    case QLocale::Turkish:
    case QLocale::Azerbaijani:
        return QStringLiteral("windows-1254");
    case QLocale::Hebrew:
        return QStringLiteral("windows-1255");
    case QLocale::Arabic:
    case QLocale::Persian:
    case QLocale::Urdu:
        return QStringLiteral("windows-1256");
    case QLocale::Estonian:
    case QLocale::Latvian:
    case QLocale::Lithuanian:
        return QStringLiteral("windows-1257");
    case QLocale::Vietnamese:
        return QStringLiteral("windows-1258");
    case QLocale::Thai:
        return QStringLiteral("windows-874");
    // Also takes languages whose older files used multi-byte code pages, such as Japanese or
    // Chinese.
    default:
        return QStringLiteral("windows-1252");
    }
}

} // namespace vantrel
