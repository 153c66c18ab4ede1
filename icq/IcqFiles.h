#pragma once
// Where the ICQ side keeps its files: the folder "VT-ICQ" of the program folder with its
// subfolders "History" and "Cache". The folders ship with the program and are not created.
// Every file name is built from UINs of decimal digits only, so nothing from the network can
// name another file.

#include "Result.h"

#include <QByteArrayView>
#include <QString>

#include <optional>

namespace vantrel::icq {

// The UIN of a text of 1 to 10 decimal digits that fits 32 bits and is not 0.
std::optional<quint32> uinFromText(const QString& text);

QString icqFolder(const QString& programFolder);
QString compatibilityFilePath(const QString& programFolder, quint32 ownUin); // own.cmp
QString contactFilePath(const QString& programFolder, quint32 ownUin);       // own.lst
QString historyFilePath(const QString& programFolder, quint32 ownUin,
                        quint32 contactUin);                         // own_contact.hst
QString userInfoFilePath(const QString& programFolder, quint32 uin); // uin.dat

// Writes one of these files, which hold messages, contacts or other people's details, for the
// user alone: the file 0600, its folder (and "VT-ICQ" above "History" or "Cache") 0700.
Status saveIcqFile(const QString& path, QByteArrayView bytes);

} // namespace vantrel::icq
