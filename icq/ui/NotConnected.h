#pragma once
// The message for an action that needs the ICQ session while it is signed off: what is wrong,
// and how to sign on (the status menu of the ICQ window's status bar).

#include "Uconstants.h"

namespace vantrel::icq {

inline QString notConnectedText() {
    return Txt(tx::Notconnected) + QLatin1Char(' ') + Txt(tx::SignOnFromStatusMenu);
}

} // namespace vantrel::icq
