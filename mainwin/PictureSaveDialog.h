#pragma once
// The file dialog of the Save command: GIF, BMP, JPEG and PNG entries, .gif first. A name typed
// without a picture extension gets the chosen entry's; an existing file is replaced only when
// the user agrees.

#include <QString>

class QWidget;

namespace vantrel {

// The path to save to, or an empty text when the user cancelled.
QString ChoosePictureFile(QWidget* parent);

// The typed name with the extension of filter entry `filterIndex` (0 GIF, 1 BMP, 2 JPEG,
// 3 PNG) appended unless it already ends in a picture extension.
QString WithPictureExtension(const QString& typed, int filterIndex);

} // namespace vantrel
