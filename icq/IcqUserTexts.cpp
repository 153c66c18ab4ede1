#include "IcqUserTexts.h"

#include <cstdlib>

namespace vantrel::icq {

QString foundUserAgeText(int gender, int age, const QString& femaleWord, const QString& maleWord) {
    QString text;
    if (gender == 1)
        text = femaleWord.left(1);
    else if (gender == 2)
        text = maleWord.left(1);
    if (age != 0) {
        if (!text.isEmpty())
            text += QLatin1Char('-');
        text += QString::number(age);
    }
    return text;
}

QString timeZoneText(quint8 timeZone) {
    int t = timeZone;
    if (t > 128)
        t -= 256;
    const int halfHours = -t;
    // The sign is written for every zone off GMT, so that half an hour west reads "-0:30".
    const QString sign = halfHours > 0   ? QStringLiteral("+")
                         : halfHours < 0 ? QStringLiteral("-")
                                         : QString();
    return sign + QString::number(std::abs(halfHours) / 2) + QLatin1Char(':') +
           QString::number(std::abs(halfHours) % 2 * 30);
}

} // namespace vantrel::icq
