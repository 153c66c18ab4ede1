/*
 * Asks for a UIN in a small dialog of fixed size. The constructor builds the controls and paints
 * the background once, from the settings current at that moment. OK parses the text: a valid UIN
 * goes out through uinAccepted and the dialog closes, while other input brings an error and leaves
 * it open. It starts no search itself.
 */
#include "frmICQsearchByUIN1.h"

#include "ControlColours.h"
#include "CurrentSettings.h"
#include "Gradfill.h"
#include "IcqFiles.h"
#include "Uconstants.h"
#include "UserMessages.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace vantrel::icq {

TfrmICQsearchByUIN1::TfrmICQsearchByUIN1(QWidget* parent) : BackgroundDialog(parent) {
    setObjectName(QStringLiteral("frmICQsearchByUIN1"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    edUIN = new QLineEdit(this);
    edUIN->setObjectName(QStringLiteral("edUIN"));
    // Longer than the 10 digits of the largest UIN, so spaces around a pasted number still fit;
    // btnOkClick trims them.
    edUIN->setMaxLength(20);
    paintWithControlColours(edUIN);
    btnOk = new QPushButton(QStringLiteral("OK"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->setDefault(true);
    btnCancel = new QPushButton(this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    connect(btnOk, &QPushButton::clicked, this, &TfrmICQsearchByUIN1::btnOkClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(edUIN, 1);
    layout->addWidget(btnOk);
    layout->addWidget(btnCancel);
    ApplyTexts();
    // Must come before the picture, which is made from size().
    setFixedSize(337, 41);

    const CurrentSettings& s = currentSettings();
    const qreal ratio = devicePixelRatioF();
    // Made in device pixels: at a ratio of 2 the image is 674 by 82, and the ratio set on it
    // brings it back to 337 by 41 when drawn.
    QImage picture(size() * ratio, QImage::Format_RGB32);
    picture.setDevicePixelRatio(ratio);
    // In columns, with the colours swapped.
    GradientFill(picture, uint32_t(s.cBIOBK1), uint32_t(s.cBIOBK2), false, true, false);
    setBackground(picture);
    edUIN->setFocus();
}

void TfrmICQsearchByUIN1::ApplyTexts() {
    setWindowTitle(Txt(tx::SearchbyUIN));
    // The field has no caption of its own: the window's title says what it takes.
    edUIN->setAccessibleName(Txt(tx::SearchbyUIN));
    btnCancel->setText(Txt(tx::Cancel));
}

void TfrmICQsearchByUIN1::centreOver(const QWidget* window) {
    if (!window)
        return;
    const QRect frame = window->frameGeometry();
    // A frame at 100,100 of 800 by 600 has its centre at 499,399, so the dialog moves to 331,379.
    move(frame.center() - QPoint(width() / 2, height() / 2));
}

void TfrmICQsearchByUIN1::btnOkClick() {
    const QString text = edUIN->text().trimmed();
    const std::optional<quint32> uin = uinFromText(text);
    if (!uin) {
        askUser(this, QMessageBox::Critical,
                QStringLiteral("'%1' is not a UIN: a UIN is a number of 1 to 10 digits from 1 to "
                               "4294967295.")
                    .arg(text),
                Txt(tx::Error));
        edUIN->setFocus();
        edUIN->selectAll();
        return;
    }
    // Emitted before accept, so a directly connected slot runs while the dialog is still open.
    emit uinAccepted(*uin);
    accept();
}

} // namespace vantrel::icq
