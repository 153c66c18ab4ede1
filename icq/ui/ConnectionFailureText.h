#pragma once
// The message of a failed ICQ connection in the user's language: which connection failed
// (the server's or the proxy's, with host and port) and where they are set, then why. A reason
// the program has no words for is said in the system's own text.

#include "IcqConnectionFailure.h"

#include <QString>

namespace vantrel::icq {

QString ConnectionFailureText(const ConnectionFailure& failure);

} // namespace vantrel::icq
