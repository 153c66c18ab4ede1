#include "About.h"

#include "CurrentSettings.h"
#include "DesktopOpen.h"
#include "Gradfill.h"
#include "Pictures.h"
#include "ProductTitle.h"
#include "Uconstants.h"

#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>

#ifndef VANTREL_WEBSITE_URL
#define VANTREL_WEBSITE_URL ""
#endif
#ifndef VANTREL_SUPPORT_EMAIL
#define VANTREL_SUPPORT_EMAIL ""
#endif

namespace vantrel {

QUrl TAboutForm1::webSite() {
    const QUrl url(QString::fromUtf8(VANTREL_WEBSITE_URL));
    return checkWebLink(url) == OpenCheck::Allowed ? url : QUrl();
}

QUrl TAboutForm1::supportMail() {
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
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);
    setFixedSize(426, 252);
    setWindowTitle(Txt(tx::About) + QLatin1Char(' ') + QLatin1String(kProductTitle));

    const qreal ratio = devicePixelRatioF();
    Image5 = new QLabel(this);
    Image5->setObjectName(QStringLiteral("Image5"));
    Image5->setGeometry(0, 0, 426, 252);
    const CurrentSettings& s = currentSettings();
    QImage background(QSize(426, 252) * ratio, QImage::Format_RGB32);
    background.setDevicePixelRatio(ratio);
    GradientFill(background, uint32_t(s.cBIOBK1), uint32_t(s.cBIOBK2), false, false, true);
    Image5->setPixmap(QPixmap::fromImage(background));

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(16, 16, 33, 33);
    Image1->setPixmap(QPixmap::fromImage(Pictures::applicationIcon(false, 33, ratio)));
    // The title picture: the splash picture above its progress bar.
    BioGIFAnimator1 = new QLabel(this);
    BioGIFAnimator1->setObjectName(QStringLiteral("BioGIFAnimator1"));
    BioGIFAnimator1->setGeometry(77, 12, 272, 110);
    const QImage splash = Pictures::splash(ratio);
    BioGIFAnimator1->setPixmap(
        QPixmap::fromImage(splash.copy(0, 0, splash.width(), int(110 * ratio))));

    auto label = [this](const char* name, const QRect& r) {
        auto* l = new QLabel(this);
        l->setObjectName(QString::fromLatin1(name));
        l->setGeometry(r);
        l->setStyleSheet(QStringLiteral("color: white"));
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        return l;
    };
    VersionLabel1 = label("VersionLabel1", {77, 128, 272, 18});
    VersionLabel1->setAlignment(Qt::AlignCenter);
    VersionLabel1->setText(Txt(tx::Version) + QLatin1Char(' ') + QLatin1String(kProductVersion));
    TotalLabel1 = label("TotalLabel1", {77, 152, 200, 18});
    TotalLabel1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    TotalLabel1->setText(Txt(tx::ProfilesTotal));
    CountLabel1 = label("CountLabel1", {283, 152, 66, 18});

    btnVisit1 = new QPushButton(Txt(tx::VisitOurWebSite), this);
    btnVisit1->setObjectName(QStringLiteral("btnVisit1"));
    btnVisit1->setGeometry(16, 212, 140, 25);
    btnVisit1->setVisible(!webSite().isEmpty());
    connect(btnVisit1, &QPushButton::clicked, this, &TAboutForm1::btnVisit1Click);
    btnEmail1 = new QPushButton(QStringLiteral("E-mail ") + Txt(tx::Support), this);
    btnEmail1->setObjectName(QStringLiteral("btnEmail1"));
    btnEmail1->setGeometry(164, 212, 140, 25);
    btnEmail1->setVisible(!supportMail().isEmpty());
    connect(btnEmail1, &QPushButton::clicked, this, &TAboutForm1::btnEmail1Click);
    BitBtn1 = new QPushButton(QStringLiteral("Ok"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(330, 212, 80, 25);
    BitBtn1->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
}

void TAboutForm1::showEvent(QShowEvent* event) {
    FormActivate();
    if (QWidget* owner = parentWidget())
        move(owner->geometry().center() - rect().center());
    QDialog::showEvent(event);
}

void TAboutForm1::FormActivate() {
    CountLabel1->setText(QString::number(m_profileCount));
}

void TAboutForm1::btnVisit1Click() {
    if (const QUrl url = webSite(); !url.isEmpty())
        openWebLinkFor(this, url);
}

void TAboutForm1::btnEmail1Click() {
    if (const QUrl url = supportMail(); !url.isEmpty())
        openMailLinkFor(this, url);
}

} // namespace vantrel
