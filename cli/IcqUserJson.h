#pragma once
// What "vantrel-cli icq" and "icq-files" share about users: the wait for the seven
// information replies and the JSON of a user's record.

#include "IcqCliSession.h"
#include "IcqUserInfo.h"
#include "Json.h"
#include "UserInfoCache.h"

namespace vantrel::cli {

Json uinJson(quint32 uin);
Json stringArrayJson(const QStringList& items);

// Asks for everything about the UIN and waits for the seven replies; refused when the user
// does not exist or not all of them arrived in time.
icq::IcqUserInfo requestUserInfo(IcqCliSession& session, icq::UserInfoCache& cache, quint32 uin);

// The record as "icq info" prints it.
JsonObject userInfoJson(const icq::IcqUserInfo& info);

} // namespace vantrel::cli
