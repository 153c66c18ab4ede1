#include "ProfileLinkButtons.h"

#include "BaseSession.h"
#include "DesktopOpen.h"
#include "ImageControl.h"
#include "ProfileLinks.h"

#include <QEvent>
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
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_onShow;
};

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
            b->hide();
            connect(b, &QToolButton::clicked, this, [this, panel, photo] { open(panel, photo); });
            b->installEventFilter(new ShowWatcher(b, [this, panel] { showLinks(panel); }));
            m_buttons[size_t(indexOf(panel, photo))] = b;
        }
    }
    connect(&m_session, &BaseSession::profileChanged, this, [this] { showLinks(1); });
    connect(&m_session, &BaseSession::partnerChanged, this, [this] { showLinks(2); });
    connect(&m_session, &BaseSession::baseNameChanged, this, [this] { showLinks(); });
}

Profile ProfileLinkButtons::profileOf(int panel) const {
    return panel == 1 ? m_session.profile() : m_session.partner();
}

void ProfileLinkButtons::showLinks(int panel) {
    if (panel == 0) {
        showLinks(1);
        showLinks(2);
        return;
    }
    const ProfileLinks links =
        profileLinksOf(profileOf(panel), m_session.baseName(), memberSiteOfBuild());
    // Hints never show the members' access parameter.
    SetHint(m_buttons[size_t(indexOf(panel, true))], links.photoHint);
    SetHint(m_buttons[size_t(indexOf(panel, false))], links.descriptionHint);
}

void ProfileLinkButtons::open(int panel, bool photo) {
    const ProfileLinks links =
        profileLinksOf(profileOf(panel), m_session.baseName(), memberSiteOfBuild());
    // Only http and https links are handed to the desktop.
    openWebLinkFor(m_buttons[0]->window(), QUrl(photo ? links.photo : links.description));
}

} // namespace vantrel
