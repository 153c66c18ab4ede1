#pragma once
// The picture of an ICQ status value, as the contact rows and message tabs show it.

#include "IcqStatus.h"
#include "Pictures.h"

#include <QIcon>
#include <QPixmap>

namespace vantrel::icq {

inline QIcon statusIcon(quint32 status) {
    QIcon icon;
    for (qreal ratio : {1.0, 2.0})
        icon.addPixmap(QPixmap::fromImage(Pictures::statusImage(StatusImageIndex(status), ratio)));
    return icon;
}

} // namespace vantrel::icq
