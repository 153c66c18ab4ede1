/*
 * Builds a small modal notice from a UIN and two buttons, and leaves the opening of the details to
 * the receiver of its signal. ApplyTexts runs once the widgets exist and again after each language
 * change, and refits the window each time. Since the dialog deletes itself on closing, it must be
 * created with new and not be used afterwards.
 */
#include "frmICQ_YouWereAdded1.h"

#include "Languages.h"
#include "Uconstants.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace vantrel::icq {

TfrmICQ_YouWereAdded1::TfrmICQ_YouWereAdded1(const QString& uinText, QWidget* parent)
    : BackgroundDialog(parent), m_uinText(uinText) {
    setObjectName(QStringLiteral("frmICQ_YouWereAdded1"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(true);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    labUIN = new QLabel(m_uinText, this);
    labUIN->setObjectName(QStringLiteral("labUIN"));
    labUIN->setTextFormat(Qt::PlainText);
    btnViewDetails = new QPushButton(this);
    btnViewDetails->setObjectName(QStringLiteral("btnViewDetails"));
    btnClose = new QPushButton(this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    layout->addWidget(labUIN);
    layout->addStretch();
    layout->addWidget(btnViewDetails);
    layout->addWidget(btnClose);
    connect(btnViewDetails, &QPushButton::clicked, this,
            &TfrmICQ_YouWereAdded1::btnViewDetailsClick);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
    ApplyTexts();
    connect(&languageEvents(), &LanguageEvents::languageChanged, this,
            &TfrmICQ_YouWereAdded1::ApplyTexts);
}

void TfrmICQ_YouWereAdded1::ApplyTexts() {
    setWindowTitle(Txt(tx::YouWereAdded));
    btnViewDetails->setText(Txt(tx::UsersInfo));
    btnClose->setText(Txt(tx::Close));
    // As wide as the buttons' texts need in the language, at least the width of old.
    ensurePolished(); // the buttons measured in the style they are drawn in
    // Width and height are raised separately: a hint of 300 by 30 gives 300 by 39.
    setFixedSize(layout()->sizeHint().expandedTo(QSize(243, 39)));
}

void TfrmICQ_YouWereAdded1::btnViewDetailsClick() {
    // Emitted before accept, so directly connected receivers get the UIN while the dialog is still
    // open.
    emit detailsRequested(m_uinText);
    accept();
}

} // namespace vantrel::icq
