#include "LanguageRefresh.h"

#include "ProductTitle.h"
#include "Uconstants.h"

namespace vantrel {

QString mainWindowCaption(const QString& profileName) {
    return QLatin1String(kProductTitle) + QStringLiteral(" - ") +
           Txt(QStringLiteral("Text.Profile")) + QStringLiteral(": ") + profileName;
}

QStringList withMenuKeys(const QStringList& titles) {
    QStringList result;
    QString taken;
    for (const QString& title : titles) {
        qsizetype key = -1;
        for (qsizetype i = 0; i < title.size() && key < 0; ++i)
            if (title[i].isLetterOrNumber() && !taken.contains(title[i].toUpper()))
                key = i;
        QString marked;
        for (qsizetype i = 0; i < title.size(); ++i) {
            if (i == key)
                marked += QLatin1Char('&');
            marked += title[i];
            if (title[i] == QLatin1Char('&'))
                marked += QLatin1Char('&');
        }
        if (key >= 0)
            taken += title[key].toUpper();
        result << marked;
    }
    return result;
}

} // namespace vantrel
