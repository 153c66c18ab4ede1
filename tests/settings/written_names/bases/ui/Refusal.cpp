// A window that shows a failure's English message instead of the text in the user's language:
// the check must name the askUser line, and not the one that goes through userText.
#include "Uconstants.h"
#include "UserMessages.h"

namespace vantrel {

void tellWhy(QWidget* window, const Status& failed) {
    askUser(window, QMessageBox::Critical, failed.message(), Txt(tx::Error));
    askUser(window, QMessageBox::Critical, userText(failed), Txt(tx::Error));
}

} // namespace vantrel
