#pragma once
// The splash window shown while the program starts: the splash picture with a progress bar
// whose bead changes its hue from bluish to greenish as it advances.

#include "ImageControl.h"

#include <QWidget>

namespace vantrel {

class TSplash1 : public QWidget {
    Q_OBJECT
public:
    static constexpr int kPositions = 232;

    explicit TSplash1(QWidget* parent = nullptr);
    // Draws the positions from..to, taking about `delay` milliseconds for the run.
    void SplashProgress(int delay, int from, int to);
    // Recolours the bead for the position and draws it on the bar.
    void SplashStep(int position);

    const QImage& bar() const { return m_bar; }
    const QImage& bead() const { return m_bead; }

private:
    ImageControl* m_picture = nullptr;
    ImageControl* m_progress = nullptr;
    QImage m_original; // the bead's pixels as created; every step recolours from these
    QImage m_bead;
    QImage m_bar;
};

} // namespace vantrel
