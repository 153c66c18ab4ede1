#pragma once
// The 30-day diagram of the main window: the curves (Image1 in the frame PanelImage1), the
// band strip under them (Image2 in Panel4), the day's state bars (ImageBars in StatePanel1,
// with the letters PLabel1, ELabel1, ILabel1 in StateFrame1), the dates under the week lines
// (DateLabel0 .. DateLabel3) and the hidden Select button. It owns the renderer and the
// pictures it draws with, the drag over the diagram (DiagramDrag), the arrow and page keys
// that move the date, and the sentence a screen reader hears of the selected day.
//
// Outside compare mode it follows the session by itself: the selected profile, the current
// date (while the diagram is dragged over only the bars follow the pointed day), the visible
// cycles and the settings in force. It draws only once its pictures are loaded. Each drawing
// is told by dayShown, for the views of the same day that draw in other places.

#include "Ugraph.h"

#include <QObject>

#include <array>
#include <cstdint>
#include <optional>

class QFrame;
class QLabel;
class QMenu;
class QPushButton;
class QWidget;

namespace vantrel {

class BaseSession;
class DiagramDrag;
class ImageControl;
class NavigationBar;

class DiagramPanel : public QObject {
    Q_OBJECT
public:
    // The controls go onto the diagram area at their design places.
    DiagramPanel(BaseSession& session, QWidget* diagramArea, QObject* owner);

    ImageControl* diagram() const { return Image1; }
    ImageControl* band() const { return Image2; }
    ImageControl* bars() const { return ImageBars; }
    QFrame* frame() const { return PanelImage1; }
    QFrame* statePanel() const { return StatePanel1; }
    // What compare mode hides: the dates under the week lines.
    QList<QWidget*> hiddenInCompareMode() const;
    const DiagramRenderer& renderer() const { return m_renderer; }
    const DiagramPictures& pictures() const { return m_pictures; }
    int pixelRatio() const { return m_renderer.devicePixelRatio(); }

    // The drag over the diagram: it steps no date while the navigation steps, and the right
    // button opens the band menu.
    void followDrag(NavigationBar& navigation, QMenu* bandMenu);
    // The pictures at the pixel ratio in force; false with the missing picture's message.
    bool loadPictures(QString* missing);
    // For a screen of another pixel density: true when the ratio changed (the pictures are
    // loaded again and the renderer's buffers shown).
    bool setDevicePixelRatio(qreal ratio);
    // The renderer's buffers in the three pictures (compare mode shows others).
    void showOwnBuffers();
    // The full drawing of the current date (empty with no profile selected).
    void draw();
    void retranslate();

signals:
    // The day of day count t was drawn at the pixel ratio.
    void dayShown(int32_t t, int pixelRatio);
    // The hidden Select button was pressed.
    void selectPressed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildStateBars(QWidget* area);
    void dateChanged();
    bool drawing() const;
    DiagramInput input(int32_t t0) const;
    // The day of day count t on the current date, written long.
    void describeDay(int32_t t, const QString& longDate);
    QString daySentence(int32_t t, const QString& longDate) const;
    bool diagramKey(QEvent* event);
    void applySettings();

    BaseSession& m_session;
    std::array<QLabel*, 4> DateLabels{};
    QFrame* StateFrame1 = nullptr;
    QFrame* StatePanel1 = nullptr;
    ImageControl* ImageBars = nullptr;
    std::array<QLabel*, 3> m_cycleLetters{}; // PLabel1, ELabel1, ILabel1 under the bars
    QFrame* PanelImage1 = nullptr;
    ImageControl* Image1 = nullptr;
    QPushButton* Select = nullptr;
    QFrame* Panel4 = nullptr;
    ImageControl* Image2 = nullptr;
    DiagramDrag* m_drag = nullptr;
    DiagramRenderer m_renderer;
    DiagramPictures m_pictures;
    bool m_picturesLoaded = false;
    // What the buffers, the week dates and the hint show now; a change of the session that
    // leaves it the same (a profile chosen again, the date it already had) draws nothing.
    std::optional<DiagramInput> m_drawn;
};

} // namespace vantrel
