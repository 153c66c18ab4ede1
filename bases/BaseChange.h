#pragma once
// Saving one change of a base that a window holds open for long, without losing what another
// program wrote in the meantime, and saving the readable profiles of a damaged base as a new
// base (the command line's "base salvage" does the same).
//
//   lock file --> file still the one read? --no--> read it again --> change --> save
//                                          --yes-----------------------^
//
// The table is replaced only after a successful save; on any failure it is left as it was.

#include "ProfileTable.h"
#include "Result.h"

#include <functional>

namespace vantrel {

struct BaseChangeOutcome {
    // Another program had changed the file: it was read again and the change applied on top.
    bool reloaded = false;
};

// Applies change to the base at path under its lock file and saves it. When the file is no
// longer the one table was read from, the file is read again and change is applied to that.
// A refused change returns change's refusal (kind and message kept).
Result<BaseChangeOutcome> changeAndSave(ProfileTable& table, const QString& path,
                                        const std::function<Status(ProfileTable&)>& change);

// Writes the profiles of table to outPath, a new base: refused for a file name the program
// cannot use as a base name and for a file that already exists.
Status saveAsNewBase(const ProfileTable& table, const QString& outPath);

// Salvage: the records of the base at path that could be real profiles (a name and a valid
// birth date), read on past any damage, written to outPath as a new base (saveAsNewBase's
// rules). The base at path is never changed.
Result<SalvageCounts> salvageToNewBase(const QString& path, const CodePage& codePage,
                                       const QString& outPath);

// A free base file name in folder (ends in '/') for the readable profiles of baseName:
// "Family.VTX" -> "Family-readable.VTX", "Family-readable-2.VTX", ...
QString salvageNameFor(const QString& folder, const QString& baseName);

} // namespace vantrel
