#pragma once
// The commands of "vantrel-cli icq" that keep the ICQ side's files, as the ICQ windows do:
// "details" (the cache file and the score of the details window), "contacts add|remove" (the
// contact list file) and the history logging of "listen".

#include "CodePage.h"
#include "Command.h"
#include "ContactStore.h"
#include "IcqCliSession.h"
#include "Json.h"

#include <QString>

namespace vantrel::cli {

// One contact of the contact list file as the commands print it.
JsonObject contactJson(const icq::Contact& contact);

// --program-folder: an existing folder, required.
QString icqProgramFolderOption(const Arguments& args);

int runIcqDetails(IcqCliSession& session, const Arguments& args, quint32 uin);
int runIcqContacts(IcqCliSession& session, const Arguments& args, const QString& action,
                   quint32 uin);

// Logs every message received from now on to its history file; failures are printed on
// stderr and counted.
class IcqHistoryLogging {
public:
    // The histories are written in the code page; a character it cannot hold is stored as "?"
    // and said on the error stream.
    IcqHistoryLogging(IcqCliSession& session, const QString& programFolder, CodePage codePage);
    int failures() const { return m_failures; }

private:
    int m_failures = 0;
};

} // namespace vantrel::cli
