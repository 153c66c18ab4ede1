#pragma once
// The photo and description buttons of both profile panels (btnFoto1, btnProfDescr1 in the
// profile's group, btnFoto2, btnProfDescr2 in the partner's), shown in compare mode. Their
// hints name the profile's links and follow the session (the profile, the partner, the base's
// name); a click opens the link in the browser. Their icons are drawn here: a framed landscape
// for the photo, a written page for the description.

#include <QObject>

#include <array>

class QToolButton;
class QWidget;

namespace vantrel {

class BaseSession;
struct Profile;

class ProfileLinkButtons : public QObject {
    Q_OBJECT
public:
    // The buttons go onto the first and the second profile's groups at their design places.
    ProfileLinkButtons(BaseSession& session, QWidget* firstGroup, QWidget* secondGroup,
                       QObject* owner);

    // btnFoto1, btnProfDescr1, btnFoto2, btnProfDescr2.
    const std::array<QToolButton*, 4>& buttons() const { return m_buttons; }
    // The hints of panel 1 or 2 (0: both).
    void showLinks(int panel = 0);

private:
    static int indexOf(int panel, bool photo) { return (panel - 1) * 2 + (photo ? 0 : 1); }
    Profile profileOf(int panel) const;
    void open(int panel, bool photo);

    BaseSession& m_session;
    std::array<QToolButton*, 4> m_buttons{};
};

} // namespace vantrel
