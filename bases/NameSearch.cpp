#include "NameSearch.h"

namespace vantrel {

int findTypedName(const QStringList& entries, const QString& typed, bool flexible,
                  const QLocale& locale) {
    if (typed.isEmpty())
        return flexible || entries.isEmpty() ? -1 : 0;
    const QString wanted = locale.toUpper(typed);
    for (int i = 0; i < entries.size(); ++i) {
        const QString& entry = entries[i];
        if (flexible) {
            if (locale.toUpper(entry).contains(wanted))
                return i;
        } else if (entry.size() >= typed.size() &&
                   locale.toUpper(entry.left(typed.size())) == wanted) {
            return i;
        }
    }
    return -1;
}

} // namespace vantrel
