#pragma once
// The search-by-UIN dialog: one edit for the number, OK and Cancel, over the windows' gradient.
// OK takes the number only when it is a UIN; then it hands it on (uinAccepted) and closes.
// Anything else is reported and the dialog stays open with the text, so nothing is searched for by
// mistake.

#include "BackgroundDialog.h"

class QLineEdit;
class QPushButton;

namespace vantrel::icq {

class TfrmICQsearchByUIN1 : public BackgroundDialog {
    Q_OBJECT
public:
    explicit TfrmICQsearchByUIN1(QWidget* parent);

    void btnOkClick();
    void ApplyTexts();
    // Places the dialog over the middle of the window.
    void centreOver(const QWidget* window);

signals:
    // OK with a UIN in the edit, before the dialog closes.
    void uinAccepted(quint32 uin);

private:
    QLineEdit* edUIN = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancel = nullptr;
};

} // namespace vantrel::icq
