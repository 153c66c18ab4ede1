#pragma once
// The notice that another ICQ user added the own account to a contact list: modal over the
// program, with the user's details a click away. Freed when closed.

#include "BackgroundDialog.h"

#include <functional>

class QLabel;
class QPushButton;

namespace vantrel::icq {

class TfrmICQ_YouWereAdded1 : public BackgroundDialog {
    Q_OBJECT
public:
    // openDetails opens the details window of the UIN (with authorization false).
    TfrmICQ_YouWereAdded1(const QString& uinText, std::function<void(const QString&)> openDetails,
                          QWidget* parent = nullptr);

    const QString& uin() const { return m_uinText; }
    void ApplyTexts();

private:
    void btnViewDetailsClick();

    QString m_uinText;
    std::function<void(const QString&)> m_openDetails;
    QLabel* labUIN = nullptr;
    QPushButton* btnViewDetails = nullptr;
    QPushButton* btnClose = nullptr;
};

} // namespace vantrel::icq
