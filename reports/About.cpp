/*
 * Builds the About window in code and opens its web and mail links. The constructor makes the
 * pictures, labels and buttons, and placeControls then arranges them over a painted background.
 * The two address functions are the single source for both sides of a button: they decide whether
 * it is visible and what a click opens. The profile count is held from construction and put into
 * its label when the window is shown.
 */
#include "About.h"

#include "CurrentSettings.h"
#include "DesktopOpen.h"
#include "Gradfill.h"
#include "Pictures.h"
#include "ProductTitle.h"
#include "Uconstants.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>

#ifndef VANTREL_WEBSITE_URL
// Applies only when the build has not defined the address itself.
#define VANTREL_WEBSITE_URL ""
#endif
#ifndef VANTREL_SUPPORT_EMAIL
#define VANTREL_SUPPORT_EMAIL ""
#endif

namespace vantrel {

QUrl TAboutForm1::webSite() {
    const QUrl url(QString::fromUtf8(VANTREL_WEBSITE_URL));
    // An address checkWebLink does not allow comes back as an empty URL, which hides the button
    // and turns a click into nothing.
    return checkWebLink(url) == OpenCheck::Allowed ? url : QUrl();
}

QUrl TAboutForm1::supportMail() {
    // Trimmed first, because the pattern refuses blanks anywhere and a stray one at the end would
    // reject a good address. For example, a@b passes, while a@b,c@d fails on the comma and the
    // second @.
    const QString address = QString::fromUtf8(VANTREL_SUPPORT_EMAIL).trimmed();
    // A plain address only: no second recipient, header or body can ride along.
    static const QRegularExpression plain(
        QStringLiteral("^[^@\\s?&,;:/<>\"]+@[^@\\s?&,;:/<>\"]+$"));
    if (!plain.match(address).hasMatch())
        return {};
    return QUrl(QStringLiteral("mailto:") + address);
}

TAboutForm1::TAboutForm1(int profileCount, QWidget* parent)
    : QDialog(parent), m_profileCount(profileCount) {
    setObjectName(QStringLiteral("AboutForm1"));
    // Qt deletes the window when it closes, so it must be created with new, and callers must not
    // use the pointer afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);
    setFixedSize(426, 252);
    setWindowTitle(Txt(tx::About) + QLatin1Char(' ') + QLatin1String(kProductTitle));

    const qreal ratio = devicePixelRatioF();
    // The background picture fills the window; the controls lie over it in a layout of their own.
    Image5 = new QLabel(this);
    Image5->setObjectName(QStringLiteral("Image5"));
    const CurrentSettings& s = currentSettings();
    // The image is made in device pixels: at a ratio of 1.5 the 426 x 252 window needs 639 x 378.
    // Setting the ratio on the image then makes it draw at the window's logical size, sharp
    // instead of scaled up.
    QImage background(size() * ratio, QImage::Format_RGB32);
    background.setDevicePixelRatio(ratio);
    GradientFill(background, uint32_t(s.cBIOBK1), uint32_t(s.cBIOBK2), false, false, true);
    Image5->setPixmap(QPixmap::fromImage(background));

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setFixedSize(33, 33);
    Image1->setPixmap(QPixmap::fromImage(Pictures::applicationIcon(false, 33, ratio)));
    // The title picture: the splash picture above its progress bar.
    BioGIFAnimator1 = new QLabel(this);
    BioGIFAnimator1->setObjectName(QStringLiteral("BioGIFAnimator1"));
    BioGIFAnimator1->setFixedSize(272, 110);
    const QImage splash = Pictures::splash(ratio);
    // The crop counts device pixels too, so the 110 logical rows become 165 at a ratio of 1.5.
    BioGIFAnimator1->setPixmap(
        QPixmap::fromImage(splash.copy(0, 0, splash.width(), int(110 * ratio))));

    // Shared look of the text lines, whose bold white has to stand out against the gradient behind
    // them. The object name is set here as well.
    auto label = [this](const char* name) {
        auto* l = new QLabel(this);
        l->setObjectName(QString::fromLatin1(name));
        l->setMinimumHeight(18);
        l->setStyleSheet(QStringLiteral("color: white"));
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        return l;
    };
    VersionLabel1 = label("VersionLabel1");
    VersionLabel1->setAlignment(Qt::AlignCenter);
    VersionLabel1->setText(Txt(tx::Version) + QLatin1Char(' ') + QLatin1String(kProductVersion));
    TotalLabel1 = label("TotalLabel1");
    TotalLabel1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    TotalLabel1->setText(Txt(tx::ProfilesTotal));
    CountLabel1 = label("CountLabel1");
    CountLabel1->setMinimumWidth(66);

    btnVisit1 = new QPushButton(Txt(tx::VisitOurWebSite), this);
    btnVisit1->setObjectName(QStringLiteral("btnVisit1"));
    btnVisit1->setMinimumSize(140, 25);
    // Visibility is settled once, here; the click handler asks for the address again.
    btnVisit1->setVisible(!webSite().isEmpty());
    connect(btnVisit1, &QPushButton::clicked, this, &TAboutForm1::btnVisit1Click);
    btnEmail1 = new QPushButton(QStringLiteral("E-mail ") + Txt(tx::Support), this);
    btnEmail1->setObjectName(QStringLiteral("btnEmail1"));
    btnEmail1->setMinimumSize(140, 25);
    btnEmail1->setVisible(!supportMail().isEmpty());
    connect(btnEmail1, &QPushButton::clicked, this, &TAboutForm1::btnEmail1Click);
    BitBtn1 = new QPushButton(QStringLiteral("Ok"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setMinimumSize(80, 25);
    // Enter closes the window through this button.
    BitBtn1->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);

    // Must come after the controls are made, since it puts these pointers into layouts.
    placeControls();
}

void TAboutForm1::placeControls() {
    // The icon at the top left, the title picture with the version and the count under it in
    // the middle, the buttons along the foot.
    auto* icon = new QVBoxLayout;
    icon->setContentsMargins(0, 4, 0, 0);
    icon->addWidget(Image1);
    icon->addStretch(1);
    auto* count = new QHBoxLayout;
    count->setSpacing(6);
    count->addWidget(TotalLabel1, 1);
    count->addWidget(CountLabel1);
    auto* title = new QVBoxLayout;
    title->setSpacing(6);
    title->addWidget(BioGIFAnimator1);
    title->addWidget(VersionLabel1);
    title->addLayout(count);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    buttons->addWidget(btnVisit1);
    buttons->addWidget(btnEmail1);
    buttons->addStretch(1);
    buttons->addWidget(BitBtn1);

    // Sides of one width, so that the title stands in the middle of the window.
    auto* top = new QHBoxLayout;
    top->setSpacing(0);
    top->addLayout(icon);
    top->addStretch(1);
    top->addLayout(title);
    top->addStretch(1);
    // Balances the 33 pixel icon column on the left. Of the 426 pixels, 394 remain inside the
    // margins; less two sides of 33 and the 272 of the picture, each stretch gets 28.
    top->addSpacing(Image1->width());
    auto* content = new QVBoxLayout;
    content->setContentsMargins(16, 12, 16, 15);
    content->setSpacing(0);
    content->addLayout(top);
    content->addStretch(1);
    content->addLayout(buttons);
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Picture and controls share one grid cell and so overlap. Image5 was created first, which
    // puts it at the bottom of the stacking order; creating it later would cover the labels and
    // buttons.
    layout->addWidget(Image5, 0, 0);
    layout->addLayout(content, 0, 0);
}

void TAboutForm1::showEvent(QShowEvent* event) {
    // Fills in the count before the window appears.
    FormActivate();
    if (QWidget* owner = parentWidget())
        move(owner->geometry().center() - rect().center());
    QDialog::showEvent(event);
}

void TAboutForm1::FormActivate() {
    CountLabel1->setText(QString::number(m_profileCount));
}

void TAboutForm1::btnVisit1Click() {
    // Checked again because this method is public and can be called while the button is hidden.
    if (const QUrl url = webSite(); !url.isEmpty())
        openWebLinkFor(this, url);
}

void TAboutForm1::btnEmail1Click() {
    if (const QUrl url = supportMail(); !url.isEmpty())
        openMailLinkFor(this, url);
}

} // namespace vantrel
