#pragma once
// The key of one interface text. The keys of the text table are constants of this type in the
// generated header TextKeys.h (vantrel::tx::Exit is "Text.Exit"), made from the table itself
// when the build is configured: a key the table lacks does not compile.

#include <QString>

namespace vantrel {

struct TextKey {
    const char* name; // "Text." + name, Latin-1

    QString toString() const { return QLatin1String(name); }
};

} // namespace vantrel
