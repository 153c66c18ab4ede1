#pragma once
// The print layout of the main window's picture: made at the first print, kept for the rest
// of the run with the printer and page the user chose and a copy of the last printed picture.
// Its page is shown in a print preview, from which it goes to any printer or a PDF file.

#include "PrintLayout.h"

#include <QObject>

#include <memory>

class QPrinter;
class QWidget;

namespace vantrel {

class TfrmPrint_1 : public QObject {
    Q_OBJECT
public:
    explicit TfrmPrint_1(QObject* parent = nullptr);
    ~TfrmPrint_1() override;

    // labTitle and QRImage1 (QuickRep1).
    void setTitle(const QString& title) { m_page.title = title; }
    void setPicture(const QImage& picture) { m_page.picture = picture; }
    const PrintedPicture& page() const { return m_page; }

    // The report's preview, modal until it is closed.
    void Preview(QWidget* parent);
    // The platform's page and printer setup for the next print.
    void PageSetup(QWidget* parent);
    QPrinter& printer() { return *m_printer; }

private:
    void paint(QPrinter* printer);

    std::unique_ptr<QPrinter> m_printer;
    PrintedPicture m_page;
};

} // namespace vantrel
