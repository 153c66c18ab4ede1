#pragma once
// The description viewer: a small frameless window that unrolls downward over the top-left
// corner of the main window's diagram panel and shows the description page of a reading (a
// sign, the moon, the hexagram, the cycles). It is made once and hidden between uses.
//
//   ShowDescriptionPage(name) --> page loaded, placed at the panel's corner, height 0
//     --unroll (timer steps, paint runs between them)--> 130 --grip--> any height
//   CloseDescriptionViewer --roll up--> 0, hidden;  HideDescriptionViewer --> 0, hidden at once
//
// While shown it follows the panel when the main window moves (checked every 50 ms). Links in a
// page open other pages of the Text folder in the viewer and web addresses in the desktop's
// browser; nothing else is opened.

#include <QUrl>
#include <QWidget>

#include <vector>

class QLabel;
class QFrame;
class QTextBrowser;
class QTimer;

namespace vantrel {

class THReadings1 : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 402;
    static constexpr int kUnrolledHeight = 130;
    static constexpr int kGripHeight = 9;

    // anchor: the panel whose top-left corner the viewer covers; parent: its window.
    THReadings1(QWidget* anchor, QWidget* parent);

    // Loads the page of the current language (sLanguage) and unrolls the viewer over it.
    void ShowDescriptionPage(const QString& name);
    // Rolls the viewer up and hides it.
    void CloseDescriptionViewer();
    // Closes it at once.
    void HideDescriptionViewer();
    // Open while shown with a height above 0 or while unrolling.
    bool isOpen() const;
    bool isAnimating() const { return m_nextStep < m_steps.size(); }
    // The height the viewer has, 0 while closed.
    int viewerHeight() const { return m_height; }
    // The page shown (its file), empty for a missing page.
    QUrl source() const;
    // Runs a running animation to its end at once (scripted pictures).
    void finishAnimation();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    struct Step {
        int height;
        int pauseMs;
    };
    void placeControls();
    void setViewerHeight(int height);
    void runSteps(std::vector<Step> steps, bool closing);
    void nextStep();
    void followAnchor();
    void Timer1Timer();
    void linkClicked(const QUrl& link);

    QWidget* m_anchor;
    QTextBrowser* CppWebBrowser1 = nullptr;
    QFrame* Panel1 = nullptr;
    QLabel* Image1 = nullptr;
    QTimer* Timer1 = nullptr;
    QTimer* m_stepTimer = nullptr;
    std::vector<Step> m_steps; // the animation's steps, empty when none runs
    size_t m_nextStep = 0;
    bool m_closing = false;
    int m_height = 0;
    bool m_shownOnce = false;
    bool m_anchorMoved = false;
    int m_gripY0 = 0;
};

} // namespace vantrel
