/*
 * Shows the stored picture page in a modal print preview and draws it each time the preview asks.
 * One QPrinter lives as long as the object, so what the setup dialog changes also applies to later
 * previews.
 */
#include "frmPrint1.h"

#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace vantrel {

TfrmPrint_1::TfrmPrint_1(QObject* parent)
    : QObject(parent), m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
    setObjectName(QStringLiteral("frmPrint_1"));
    m_printer->setPageLayout(DefaultPrintPageLayout());
}

TfrmPrint_1::~TfrmPrint_1() = default;

void TfrmPrint_1::paint(QPrinter* printer) {
    // The printing date is the moment the page is drawn for the printer or the preview.
    m_page.printed = QDateTime::currentDateTime();
    QPainter painter(printer);
    PaintPrintedPicture(painter, *printer, m_page);
}

void TfrmPrint_1::Preview(QWidget* parent) {
    QPrintPreviewDialog preview(m_printer.get(), parent);
    preview.setObjectName(QStringLiteral("QuickRep1Preview"));
    preview.setWindowTitle(m_page.title);
    // The dialog can ask for painting more than once, for instance after a change of paper, so
    // paint() draws the whole page afresh from m_page.
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, &TfrmPrint_1::paint);
    preview.exec();
}

void TfrmPrint_1::PageSetup(QWidget* parent) {
    QPageSetupDialog dialog(m_printer.get(), parent);
    dialog.setObjectName(QStringLiteral("PrinterSetupDialog1"));
    dialog.exec();
}

} // namespace vantrel
