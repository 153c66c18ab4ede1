#pragma once
// Reading a data file whole, in one checked read.
//
// Only regular files are read: a device (/dev/zero), a FIFO or a folder is refused at once
// with a message, so that nothing reads without end or waits for a writer. The caller gives
// the largest size its format can have; a larger file is refused before anything is read.

#include "Result.h"

#include <QByteArray>
#include <QString>

namespace vantrel {

// The whole content of the regular file at path, at most maxBytes bytes. Messages:
// "Cannot open PATH: <the system's reason>", "PATH is not a regular file",
// "PATH is too large: N bytes, more than M", "Cannot read PATH: <reason>".
Result<QByteArray> readWholeFile(const QString& path, qint64 maxBytes);

// Whether something that is not a regular file (or a link to one) is at path; a missing path
// is not. Writers refuse such paths.
bool existsAsNonRegularFile(const QString& path);

} // namespace vantrel
