#pragma once
// The cache file of one ICQ user (UIN + ".dat" in "VT-ICQ/Cache"): an INI file with the
// sections General, ContactInfo, Misc, Work and the line lists About, Interests, Emails, Pasts
// and Affiliations ("Lines" = n, then the keys "0" to n - 1). Reading takes "" or 0 for a
// missing key and ignores keys beyond a list's count. Text in a single-byte code page;
// characters it cannot store are written as "?", line breaks inside a value as blanks.

#include "CodePage.h"
#include "IcqUserInfo.h"
#include "Result.h"

#include <QByteArray>
#include <QString>

namespace vantrel::icq {

QByteArray userInfoFileText(const IcqUserInfo& info, const CodePage& codePage);
IcqUserInfo parseUserInfoFile(const QByteArray& bytes, const CodePage& codePage);

Status saveUserInfoFile(const QString& path, const IcqUserInfo& info, const CodePage& codePage);
// Fails when the file cannot be read or names no user (General/UIN); a missing file is the
// caller's case to check first.
Result<IcqUserInfo> loadUserInfoFile(const QString& path, const CodePage& codePage);

// The about text as the list of its lines, and back.
QStringList aboutLines(const QString& about);

} // namespace vantrel::icq
