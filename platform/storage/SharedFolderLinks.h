#pragma once
// Symbolic links that another user may have planted in a shared folder.
//
// In a world-writable folder with the sticky bit (/tmp, /var/tmp) anyone can create a link
// with any name, pointing anywhere the victim can write. The system's protected_symlinks rule
// refuses to follow such a link unless it belongs to the user following it or to the folder's
// owner. A program that resolves links itself (as an atomic save does, to replace the target)
// bypasses that rule, so writers apply it themselves, whatever the system's setting.

#include "Phrase.h"

#include <QString>

namespace vantrel {

// Why the links on path must not be followed: the first link, along the whole path, that lies
// in a world-writable sticky folder and belongs neither to this user nor to the folder's
// owner ("PATH: the symbolic link LINK in the shared folder DIR belongs to another user ...").
// Empty when every link on the path may be followed (or there is none).
Phrase sharedFolderLinkProblem(const QString& path);

} // namespace vantrel
