/*
 * Keeps two link buttons for each of two profiles and opens their links. Session and language
 * signals, and each showing of a button, lead to showLinks, which works out hints and accessible
 * names from the profile and the base's name. A click works the links out again from the session,
 * so it does not depend on what the hint last said.
 */
#include "ProfileLinkButtons.h"

#include "BaseSession.h"
#include "DesktopOpen.h"
#include "ImageControl.h"
#include "Languages.h"
#include "ProfileLinks.h"
#include "Uconstants.h"

#include <QAccessible>
#include <QEvent>
#include <QPainter>
#include <QToolButton>
#include <QUrl>

#include <functional>

namespace vantrel {

namespace {

// Runs a function whenever the watched widget is shown.
class ShowWatcher : public QObject {
public:
    ShowWatcher(QObject* parent, std::function<void()> onShow)
        : QObject(parent), m_onShow(std::move(onShow)) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show)
            m_onShow();
        // The base class's filter returns false, so the show event still reaches the button.
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_onShow;
};

// The photo button's picture: a framed landscape; the description button's: a written page.
QIcon linkIcon(bool photo, qreal ratio) {
    // The image has 20 x 20 units times the ratio in pixels, 30 x 30 at 1.5. With the ratio set on
    // it, the drawing below keeps to the 20-unit coordinates on every screen.
    QImage image(QSize(20, 20) * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 40, 40), 1));
    if (photo) {
        p.setBrush(QColor(150, 200, 255));
        p.drawRect(QRectF(2.5, 4.5, 15, 11));
        p.setBrush(QColor(60, 150, 60));
        p.drawPolygon(QPolygonF({{3, 15}, {8, 9}, {11, 12}, {13, 10}, {17, 15}}));
        p.setBrush(QColor(255, 210, 0));
        p.drawEllipse(QPointF(14, 7.5), 1.5, 1.5);
    } else {
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4.5, 2.5, 11, 15));
        // Gives three lines of writing, at 6.5, 9.5 and 12.5; the half units put a one-unit pen on
        // whole pixels at ratio 1.
        for (int y = 6; y <= 14; y += 3)
            p.drawLine(QPointF(6.5, y + 0.5), QPointF(13.5, y + 0.5));
    }
    p.end();
    return QIcon(QPixmap::fromImage(image));
}

} // namespace

ProfileLinkButtons::ProfileLinkButtons(BaseSession& session, QWidget* firstGroup,
                                       QWidget* secondGroup, QObject* owner)
    : QObject(owner), m_session(session) {
    for (int panel = 1; panel <= 2; ++panel) {
        for (bool photo : {true, false}) {
            auto* b = new QToolButton(panel == 1 ? firstGroup : secondGroup);
            b->setObjectName(
                QString::fromLatin1(photo ? "btnFoto%1" : "btnProfDescr%1").arg(panel));
            b->setGeometry(photo ? 6 : 34, 128, 26, 26);
            b->setIconSize(QSize(20, 20));
            b->setIcon(linkIcon(photo, b->devicePixelRatioF()));
            // The buttons start hidden; whoever switches the mode shows them.
            b->hide();
            connect(b, &QToolButton::clicked, this, [this, panel, photo] { open(panel, photo); });
            // The watcher is a child of its button and goes with it. Refreshing on show brings
            // hint and name up to date whenever the button appears.
            b->installEventFilter(new ShowWatcher(b, [this, panel] { showLinks(panel); }));
            // indexOf puts panel 1 at 0 and 1 and panel 2 at 2 and 3, the photo first; showLinks
            // and the users of buttons() rely on this order.
            m_buttons[size_t(indexOf(panel, photo))] = b;
        }
    }
    // A change of profile or partner touches one panel only; the base's name and the language
    // enter the texts of both.
    connect(&m_session, &BaseSession::profileChanged, this, [this] { showLinks(1); });
    connect(&m_session, &BaseSession::partnerChanged, this, [this] { showLinks(2); });
    connect(&m_session, &BaseSession::baseNameChanged, this, [this] { showLinks(); });
    connect(&languageEvents(), &LanguageEvents::languageChanged, this, [this] { showLinks(); });
}

Profile ProfileLinkButtons::profileOf(int panel) const {
    // Any panel but 1 means the partner, so 0 must be split into 1 and 2 before this is called, as
    // showLinks does.
    return panel == 1 ? m_session.profile() : m_session.partner();
}

void ProfileLinkButtons::showLinks(int panel) {
    if (panel == 0) {
        showLinks(1);
        showLinks(2);
        return;
    }
    QToolButton* photo = m_buttons[size_t(indexOf(panel, true))];
    QToolButton* description = m_buttons[size_t(indexOf(panel, false))];
    const Profile profile = profileOf(panel);
    if (profile.name.isEmpty()) { // nobody chosen yet: no links to name
        for (QToolButton* b : {photo, description}) {
            // Old texts are cleared, or the buttons would go on naming the profile chosen before.
            SetHint(b, QString());
            b->setAccessibleName(QString());
        }
        return;
    }
    const ProfileLinks links = profileLinksOf(profile, m_session.baseName(), memberSiteOfBuild());
    // Hints never show the members' access parameter.
    SetHint(photo, links.photoHint);
    SetHint(description, links.descriptionHint);
    // A screen reader says what a button does, not its address; a name set anew is announced,
    // where a changed hint is not (a reader kept the hint it read first).
    photo->setAccessibleName(
        Txt(links.memberPage ? tx::MemberPageOfProfile : tx::PicturesOfProfile).arg(profile.name));
    description->setAccessibleName(
        Txt(links.memberPage ? tx::MemberPageOfProfile : tx::WebPagesOfProfile).arg(profile.name));
    for (QToolButton* b : {photo, description}) {
        // Sent after both names are set, so a reader that asks on the event gets the new one.
        QAccessibleEvent renamed(b, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&renamed);
    }
}

void ProfileLinkButtons::open(int panel, bool photo) {
    // The links are built anew because the hint leaves out the access parameter and cannot serve
    // as the address.
    const ProfileLinks links =
        profileLinksOf(profileOf(panel), m_session.baseName(), memberSiteOfBuild());
    // Only http and https links are handed to the desktop.
    openWebLinkFor(m_buttons[0]->window(), QUrl(photo ? links.photo : links.description));
}

} // namespace vantrel
