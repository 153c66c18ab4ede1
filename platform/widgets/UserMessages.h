#pragma once
// The one way the windows ask the user something or report an error: every message box goes
// through askUser, so that a scripted run (the tests, a picture taken from the command line)
// can answer it instead of a user.

#include <QMessageBox>

#include <functional>

namespace vantrel {

using MessageAsker = std::function<QMessageBox::StandardButton(
    QWidget* parent, QMessageBox::Icon icon, const QString& text, const QString& caption,
    QMessageBox::StandardButtons buttons)>;

// Shows the message (or hands it to the installed asker) and returns the button pressed; Enter
// presses defaultButton (the style's choice when none is given).
QMessageBox::StandardButton
askUser(QWidget* parent, QMessageBox::Icon icon, const QString& text, const QString& caption,
        QMessageBox::StandardButtons buttons = QMessageBox::Ok,
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
// Replaces the message boxes; an empty function restores them.
void setMessageAsker(MessageAsker asker);

} // namespace vantrel
