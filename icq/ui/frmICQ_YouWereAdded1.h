#pragma once
// The notice that another ICQ user added the own account to a contact list: modal over the
// program, with the user's details a click away (detailsRequested). Freed when closed.

#include "BackgroundDialog.h"

class QLabel;
class QPushButton;

namespace vantrel::icq {

class TfrmICQ_YouWereAdded1 : public BackgroundDialog {
    Q_OBJECT
public:
    explicit TfrmICQ_YouWereAdded1(const QString& uinText, QWidget* parent = nullptr);

    const QString& uin() const { return m_uinText; }
    void ApplyTexts();

signals:
    // btnViewDetails: the details window of the UIN (with authorization false).
    void detailsRequested(const QString& uin);

private:
    void btnViewDetailsClick();

    QString m_uinText;
    QLabel* labUIN = nullptr;
    QPushButton* btnViewDetails = nullptr;
    QPushButton* btnClose = nullptr;
};

} // namespace vantrel::icq
