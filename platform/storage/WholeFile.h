#pragma once
// Reading a data file whole, in one checked read.
//
// Only regular files are read: a device (/dev/zero), a FIFO or a folder is refused at once
// with a message, so that nothing reads without end or waits for a writer. The caller gives
// the largest size its format can have; a larger file is refused before anything is read.

#include "Result.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>

namespace vantrel {

// The whole content of the regular file at path, at most maxBytes bytes. Messages:
// "Cannot open PATH: <the system's reason>", "PATH is not a regular file",
// "PATH is too large: N bytes, more than M", "Cannot read PATH: <reason>".
Result<QByteArray> readWholeFile(const QString& path, qint64 maxBytes);

// The same file handed to take front to back in pieces of at most pieceBytes, so that a large
// file is never held whole; take returns false to end the read there. True when every byte was
// taken; the same checks and messages as readWholeFile.
Result<bool> readFileInPieces(const QString& path, qint64 maxBytes, qsizetype pieceBytes,
                              const std::function<bool(QByteArrayView piece)>& take);

// Whether something that is not a regular file (or a link to one) is at path; a missing path
// is not. Writers refuse such paths.
bool existsAsNonRegularFile(const QString& path);

} // namespace vantrel
