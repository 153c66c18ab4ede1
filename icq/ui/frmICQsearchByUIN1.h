#pragma once
// The search-by-UIN dialog: one edit for the number, OK and Cancel, over the windows' gradient.
// OK takes the number only when it is a UIN; then it hands it on and closes. Anything else is
// reported and the dialog stays open with the text, so nothing is searched for by mistake.

#include "BackgroundDialog.h"

#include <functional>

class QLineEdit;
class QPushButton;

namespace vantrel::icq {

class TfrmICQsearchByUIN1 : public BackgroundDialog {
    Q_OBJECT
public:
    // search is called with the number on OK.
    TfrmICQsearchByUIN1(std::function<void(quint32)> search, QWidget* parent);

    void btnOkClick();
    void ApplyTexts();
    // Places the dialog over the middle of the window.
    void centreOver(const QWidget* window);

private:
    std::function<void(quint32)> m_search;
    QLineEdit* edUIN = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancel = nullptr;
};

} // namespace vantrel::icq
