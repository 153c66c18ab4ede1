#pragma once
// The About window: the program's name, version and picture, the number of profiles in the
// open base, and buttons for the web site and the support address when the build names them
// (VANTREL_WEBSITE_URL, VANTREL_SUPPORT_EMAIL). Made for each use and freed when closed.

#include <QDialog>
#include <QUrl>

class QLabel;
class QPushButton;

namespace vantrel {

class TAboutForm1 : public QDialog {
    Q_OBJECT
public:
    // profileCount: the profiles of the open base (the window is made for each showing).
    explicit TAboutForm1(int profileCount, QWidget* parent = nullptr);

    // The addresses the buttons open; empty ones hide their buttons.
    static QUrl webSite();
    static QUrl supportMail();

    void FormActivate();
    void btnVisit1Click();
    void btnEmail1Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void placeControls();

    int m_profileCount = 0;
    QLabel* Image5 = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* BioGIFAnimator1 = nullptr;
    QLabel* VersionLabel1 = nullptr;
    QLabel* TotalLabel1 = nullptr;
    QLabel* CountLabel1 = nullptr;
    QPushButton* btnVisit1 = nullptr;
    QPushButton* btnEmail1 = nullptr;
    QPushButton* BitBtn1 = nullptr;
};

} // namespace vantrel
