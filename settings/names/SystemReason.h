#pragma once
// The system's reason for a failed file operation, as a phrase: the system's own text (in the
// system's language, as the command line shows it) with, for the common reasons, the key that
// says the same in the program's language.

#include "MessageTexts.h"

#include <QString>

#include <cerrno>
#include <cstring>

namespace vantrel {

namespace detail {
struct ReasonMeaning {
    int error;
    const MessageText* text;
};
inline constexpr ReasonMeaning kReasonMeanings[] = {
    {ENOENT, &msg::ReasonFileNotFound},    {EACCES, &msg::ReasonPermissionDenied},
    {EPERM, &msg::ReasonPermissionDenied}, {ENOSPC, &msg::ReasonDiskFull},
    {EDQUOT, &msg::ReasonDiskFull},        {EROFS, &msg::ReasonReadOnlyFileSystem},
    {EISDIR, &msg::ReasonIsAFolder},       {EEXIST, &msg::ReasonFileExists},
};
} // namespace detail

// The reason for the error number (errno).
inline Phrase systemReason(int error) {
    const QString text = QString::fromLocal8Bit(std::strerror(error));
    for (const detail::ReasonMeaning& m : detail::kReasonMeanings)
        if (m.error == error)
            return Phrase(text, m.text->key);
    return Phrase(text);
}

// The reason a file's errorString() gave: a common one is known by the system's text for it.
inline Phrase systemReason(const QString& systemText) {
    for (const detail::ReasonMeaning& m : detail::kReasonMeanings)
        if (systemText == QString::fromLocal8Bit(std::strerror(m.error)))
            return Phrase(systemText, m.text->key);
    return Phrase(systemText);
}

} // namespace vantrel
