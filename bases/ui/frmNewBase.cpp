/*
 * Asks for the name of a new base and closes as accepted only when something other than spaces was
 * typed; the caller then reads typedName() and checks it against the naming rules.
 */
#include "frmNewBase.h"

#include "BaseNames.h"
#include "ControlColours.h"
#include "Uconstants.h"
#include "WindowPlacement.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace vantrel {

TfrmNewBase1::TfrmNewBase1(QWidget* parent) : BackgroundDialog(parent) {
    setObjectName(QStringLiteral("frmNewBase1"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    lablName = new QLabel(this);
    lablName->setObjectName(QStringLiteral("lablName"));
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setMaxLength(kMaxBaseNameLength);
    Edit1->setMinimumWidth(220);
    btnOk = new QPushButton(QStringLiteral("OK"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    // As the default button, OK also answers Enter pressed in the name field.
    btnOk->setDefault(true);
    btnCancel = new QPushButton(this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    connect(btnOk, &QPushButton::clicked, this, &TfrmNewBase1::btnOkClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* field = new QHBoxLayout;
    field->addWidget(lablName);
    field->addWidget(Edit1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(field);
    layout->addSpacing(8);
    layout->addLayout(buttons);
    ApplyTexts();
    // Comes after ApplyTexts(), since the size hint depends on the label and button texts.
    setFixedSize(sizeHint());
    KeepPlacement(*this);
}

void TfrmNewBase1::ApplyTexts() {
    setWindowTitle(Txt(tx::NewDatabase));
    lablName->setText(Txt(tx::Name));
    btnCancel->setText(Txt(tx::Cancel));
}

// Outer spaces are dropped but inner ones stay: "  My base " gives "My base".
QString TfrmNewBase1::typedName() const {
    return Edit1->text().trimmed();
}

// The same trimming as in typedName(), so an accepted dialog does not return an empty name.
void TfrmNewBase1::btnOkClick() {
    if (!Edit1->text().trimmed().isEmpty())
        accept();
}

void TfrmNewBase1::showEvent(QShowEvent* event) {
    BackgroundDialog::showEvent(event);
    ApplyTexts(); // the language may have changed since the last use
    paintWithControlColours(Edit1);
    Edit1->setFocus();
    // The text kept from the last use is selected, so typing replaces it at once.
    Edit1->selectAll();
}

} // namespace vantrel
