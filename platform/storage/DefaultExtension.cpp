/*
 * Appends the extension, which must bring its own dot, when a non-empty path has no suffix.
 */
#include "DefaultExtension.h"

#include <QFileInfo>

namespace vantrel {

QString withDefaultExtension(const QString& path, const QString& extension) {
    if (path.isEmpty() || !QFileInfo(path).suffix().isEmpty())
        return path;
    return path + extension;
}

} // namespace vantrel
