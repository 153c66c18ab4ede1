/*
 * Keeps a window's geometry under its object name; a window without a name is neither saved nor
 * restored, having no key of its own.
 */
#include "WindowPlacement.h"

#include "RegistryKey.h"

#include <QWidget>

namespace vantrel {

void SavePlacement(const QWidget& window) {
    if (!window.objectName().isEmpty())
        registry::setPlacement(window.objectName(), window.saveGeometry());
}

bool RestorePlacement(QWidget& window) {
    if (window.objectName().isEmpty())
        return false;
    const QByteArray state = registry::placement(window.objectName());
    return !state.isEmpty() && window.restoreGeometry(state);
}

} // namespace vantrel
