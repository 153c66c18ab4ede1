#pragma once
// The New DataBase dialog: the name of a new profile base. The field keeps its text between
// uses; OK does nothing while it is empty.

#include "BackgroundDialog.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace vantrel {

class TfrmNewBase1 : public BackgroundDialog {
    Q_OBJECT
public:
    explicit TfrmNewBase1(QWidget* parent = nullptr);
    QString typedName() const;
    void btnOkClick();
    void ApplyTexts();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLabel* lablName = nullptr;
    QLineEdit* Edit1 = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancel = nullptr;
};

} // namespace vantrel
