/*
 * Puts a question to the installed asker, or, when there is none, to a modal box that blocks the
 * caller until it is closed. One asker serves the whole process.
 */
#include "UserMessages.h"

namespace vantrel {

namespace {
MessageAsker& installedAsker() {
    static MessageAsker asker;
    return asker;
}
} // namespace

QMessageBox::StandardButton askUser(QWidget* parent, QMessageBox::Icon icon, const QString& text,
                                    const QString& caption, QMessageBox::StandardButtons buttons,
                                    QMessageBox::StandardButton defaultButton) {
    // The asker is not told defaultButton, so its answer cannot depend on it.
    if (installedAsker())
        return installedAsker()(parent, icon, text, caption, buttons);
    QMessageBox box(icon, caption, text, buttons, parent);
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    return QMessageBox::StandardButton(box.exec());
}

void setMessageAsker(MessageAsker asker) {
    installedAsker() = std::move(asker);
}

} // namespace vantrel
