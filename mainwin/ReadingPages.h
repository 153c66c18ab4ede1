#pragma once
// The description pages of the main window's readings: the viewer (HReadings1) that unrolls
// over the diagram, opened by a click on a sign, a moon, the hexagram or a cycle name and
// rolled up by a second click. A change of language, of compare mode or of the partner closes
// it at once, as the session and the language tell.

#include <QImage>
#include <QList>
#include <QObject>

class QWidget;

namespace vantrel {

class BaseSession;
class ImageControl;
class THReadings1;

class ReadingPages : public QObject {
    Q_OBJECT
public:
    // The viewer stands over `over`; it is a window of its own, owned by `window`.
    ReadingPages(BaseSession& session, QWidget* over, QWidget* window);

    // The pictures whose click opens their page; the moons open theirs only while the lunar
    // horoscope is on, and are Tab stops only then.
    void follow(const QList<ImageControl*>& pictures, const QList<ImageControl*>& moons);
    THReadings1* viewer() const { return HReadings1; }
    // Closes the viewer at once.
    void hide();
    // A click on a reading picture, or (cycles) on a cycle name.
    void clicked(QWidget* control, bool cycles = false);
    // A picture of the window with the viewer unrolled over it on the page.
    QImage grabWithPage(const QString& page);

private:
    void followLunarHoroscope();

    QWidget* m_window;
    THReadings1* HReadings1 = nullptr;
    QList<ImageControl*> m_moons;
};

} // namespace vantrel
